// Pictures taken as a user takes them, through kelvaro-render's scenario mode: the camera button saves
// into the data folder and the album, and a transparent background gives a picture that is clear around
// the avatar and solid on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/scenario/scenario_command.h"
#include "tests/app/looks/capture_fixture.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class LooksScenarioTest : public ::testing::Test {
protected:
    // Each test runs in a process of its own, so the folders can be set through the environment that
    // the runtime reads.
    void SetUp() override {
        ::setenv("KELVARO_DATA_DIR", data.path().c_str(), 1);
        ::setenv("XDG_PICTURES_DIR", pictures.path().c_str(), 1);
    }

    int Run(const std::string& steps) {
        const std::string text = "{\"size\": [" + std::to_string(kWidth) + ", " + std::to_string(kHeight) +
                                 "], \"seed\": 5, \"steps\": [" + steps + "]}";
        const std::filesystem::path file = assets.Write("run/scenario.json", text);
        std::ostringstream errors;
        const int status =
            RunScenarioCommand({"--scenario", file.string(), "--assets", assets.folder().string()}, errors);
        EXPECT_EQ(errors.str(), "");
        return status;
    }

    SceneAssets assets;
    TempFolder data;
    TempFolder pictures;
};

TEST_F(LooksScenarioTest, TheCameraButtonSavesThePictureInTheDataFolderAndTheAlbum) {
    ASSERT_EQ(Run(R"({"do": "wait", "frames": 5},
                     {"do": "click", "control": "CameraButton"},
                     {"do": "wait", "seconds": 0.5},
                     {"do": "capture", "file": "preview.png"})"),
              0);
    const std::vector<std::string> saved = PngFileNames(data.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].size(), std::string("yyyyMMddHHmmss.png").size());
    EXPECT_EQ(PngFileNames(pictures.path() / "Kelvaro"), saved);

    const render::Texture picture = ReadPng(data.path() / saved[0]);
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    // The slot bar's white buttons are not in the picture: its top rows are the stage's background.
    const std::uint8_t* corner = &picture.rgba[(size_t(20) * kWidth + 20) * 4];
    EXPECT_LT(std::abs(int(corner[0]) - 0xE9), 6);
    EXPECT_EQ(corner[3], 255);
}

TEST_F(LooksScenarioTest, ALargerPictureSizeDrawsThePictureOffScreenAtThatSize) {
    ASSERT_EQ(Run(R"({"do": "click", "control": "LooksButton"},
                     {"do": "click", "control": "OptionsTab"},
                     {"do": "click", "control": "PictureSizeButton"},
                     {"do": "click", "control": "LooksButton"},
                     {"do": "click", "control": "CameraButton"},
                     {"do": "wait", "seconds": 0.5},
                     {"do": "capture", "file": "preview.png"})"),
              0);
    const std::vector<std::string> saved = PngFileNames(data.path());
    ASSERT_EQ(saved.size(), 1u);
    const render::Texture picture = ReadPng(data.path() / saved[0]);
    EXPECT_EQ(picture.width, 2 * kWidth);
    EXPECT_EQ(picture.height, 2 * kHeight);
    const render::Texture preview = ReadPng(assets.folder() / "run/preview.png");
    EXPECT_EQ(preview.width, kWidth) << "the screen keeps its own size";
}

TEST_F(LooksScenarioTest, ATransparentBackgroundIsClearAroundTheAvatarAndSolidOnIt) {
    // The same moment twice, opaque and then transparent.
    const std::string capture = R"({"do": "click", "control": "CameraButton"},
                                   {"do": "wait", "seconds": 0.5})";
    ASSERT_EQ(
        Run(R"({"do": "click", "control": "LooksButton"}, {"do": "click", "control": "LooksButton"}, )" +
            capture),
        0);
    ASSERT_EQ(PngFileNames(data.path()).size(), 1u);
    const render::Texture opaque = ReadPng(data.path() / PngFileNames(data.path())[0]);
    std::filesystem::remove(data.path() / PngFileNames(data.path())[0]);
    ASSERT_EQ(
        Run(R"({"do": "click", "control": "LooksButton"}, {"do": "click", "control": "AlphaButton"}, )" +
            capture),
        0);
    ASSERT_EQ(PngFileNames(data.path()).size(), 1u);
    const render::Texture clear = ReadPng(data.path() / PngFileNames(data.path())[0]);
    ASSERT_EQ(clear.width, kWidth);
    ASSERT_EQ(opaque.width, kWidth);

    // Around: every pixel that showed the background in the opaque picture (a pixel of the avatar may
    // match it by chance), and all of the top band and the side strips above the floor's shadow.
    // On the avatar: pixels far from the background, with all their neighbours so (not its soft edges),
    // above the knees and so clear of the shadow.
    const std::uint8_t* background = &opaque.rgba[(size_t(10) * kWidth + 10) * 4];
    const auto differs = [&](int x, int y) {
        const size_t i = (size_t(y) * kWidth + x) * 4;
        int difference = 0;
        for (int c = 0; c < 3; ++c)
            difference = std::max(difference, std::abs(int(opaque.rgba[i + c]) - background[c]));
        return difference;
    };
    int clearAround = 0, around = 0, solidOnAvatar = 0, onAvatar = 0, openInBands = 0;
    for (int y = 1; y < kHeight - 1; ++y) {
        for (int x = 1; x < kWidth - 1; ++x) {
            const std::uint8_t alpha = clear.rgba[(size_t(y) * kWidth + x) * 4 + 3];
            const bool inBands =
                y < kHeight / 5 || (y < kHeight * 3 / 5 && (x < kWidth / 5 || x >= kWidth * 4 / 5));
            if (inBands) openInBands += alpha != 0;
            if (differs(x, y) == 0) {
                ++around;
                clearAround += alpha == 0;
            }
            bool inside = y < kHeight * 3 / 5;
            for (int dy = -1; dy <= 1 && inside; ++dy) {
                for (int dx = -1; dx <= 1 && inside; ++dx) inside = differs(x + dx, y + dy) > 60;
            }
            if (inside) {
                ++onAvatar;
                solidOnAvatar += alpha == 255;
            }
        }
    }
    ASSERT_GT(onAvatar, 2000) << "the avatar stands in the picture";
    EXPECT_EQ(openInBands, 0);
    EXPECT_GT(clearAround, around - around / 1000) << "alpha 0 wherever the background shows";
    // A few hair tips are translucent in the avatar's own textures; a hole would be far more.
    EXPECT_GE(solidOnAvatar, onAvatar - onAvatar / 500) << "no holes in the avatar";
}

}  // namespace
}  // namespace kelvaro::testing
