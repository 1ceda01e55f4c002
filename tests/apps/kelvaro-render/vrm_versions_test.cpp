// The built-in avatar written as VRM 0.x and as VRM 1.0 (kelvaro-avatar write --vrm1), staged and posed
// with the same clip as kelvaro-render does it: the two pictures are the same, within a small tolerance
// for rounding (the VRM 1.0 file stores colours linear and its toon shading in MToon 1.0's form).
//
// Set KELVARO_TEST_PICTURES to a folder to have both pictures written there as PNGs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/kelvaro-render/avatar_staging.h"
#include "apps/kelvaro-render/studio.h"
#include "platform/engine/job_pool.h"
#include "platform/render/png_writer.h"
#include "platform/render/scene_renderer.h"
#include "tests/apps/kelvaro-render/headless_renderer_suite.h"
#include "tests/support/temp_folder.h"
#include "tools/avatar/avatar_file.h"

namespace kelvaro::render_app {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
const Color kBackground{0.894f, 0.906f, 0.925f, 1.0f};
// Mean difference per channel (0–255) and share of pixels off by more than a tenth, at most.
constexpr double kMeanTolerance = 0.1;
constexpr double kOffPixelTolerance = 0.0005;

struct Difference {
    double mean = 0.0;
    double offPixels = 0.0;
};

Difference Compare(const render::Texture& a, const render::Texture& b) {
    Difference d;
    size_t off = 0;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int step = std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            d.mean += step;
            largest = std::max(largest, step);
        }
        off += largest > 25 ? 1 : 0;
    }
    const double pixels = double(a.width) * double(a.height);
    d.mean /= 3.0 * pixels;
    d.offPixels = double(off) / pixels;
    return d;
}

class VrmVersions : public HeadlessRendererSuite {
protected:
    // The avatar file posed by the clip, photographed as kelvaro-render photographs it.
    render::Texture Photograph(const std::string& path, const std::string& clip, const std::string& label) {
        Scene scene;
        render::Camera& camera = BuildStudio(scene, kBackground);
        std::vector<StagedAvatar> staged(1);
        EXPECT_EQ(LoadAvatar(scene, jobs_, path, staged[0]), "");
        StagePose pose;
        EXPECT_EQ(ReadPose(clip, pose), "");
        EXPECT_TRUE(ApplyPose(staged[0], pose));
        const render::Bounds row = StandInRow(staged);
        PlaceFloorUnder(scene, staged, row);
        FrameBounds(camera, row, 1.0f);
        EXPECT_TRUE(renderer_->Render(scene, camera, kWidth, kHeight).has_value());
        auto frame = renderer_->ReadFrame();
        EXPECT_TRUE(frame.has_value());
        if (!frame) return {};
        if (const char* folder = std::getenv("KELVARO_TEST_PICTURES")) {
            if (auto png = render::EncodePng(frame.value())) {
                std::ofstream file(std::filesystem::path(folder) / ("vrm-versions-" + label + ".png"),
                                   std::ios::binary);
                file.write(reinterpret_cast<const char*>(png.value().data()),
                           std::streamsize(png.value().size()));
            }
        }
        return std::move(frame).value();
    }

    JobPool jobs_;

private:
};

TEST_F(VrmVersions, TheSameClipGivesTheSamePictureOnBothVersionsOfTheBuiltInAvatar) {
    testing::TempFolder folder;
    const std::string vrm0 = (folder.path() / "vrm0.vrm").string();
    const std::string vrm1 = (folder.path() / "vrm1.vrm").string();
    avatar::AvatarOptions asVrm1;
    asVrm1.vrm1 = true;
    ASSERT_EQ(avatar::WriteAvatarFile(jobs_, vrm0, {}), "");
    ASSERT_EQ(avatar::WriteAvatarFile(jobs_, vrm1, asVrm1), "");
    const std::filesystem::path poses = std::filesystem::path(KELVARO_SOURCE_DIR) / "assets" / "poses";
    for (const char* clip : {"gymnastic/02.json", "jump/01.json"}) {
        SCOPED_TRACE(clip);
        const std::string label = std::filesystem::path(clip).parent_path().string();
        const render::Texture picture0 = Photograph(vrm0, (poses / clip).string(), label + "-vrm0");
        const render::Texture picture1 = Photograph(vrm1, (poses / clip).string(), label + "-vrm1");
        ASSERT_TRUE(picture0.IsValid() && picture1.IsValid());
        const Difference d = Compare(picture0, picture1);
        EXPECT_LT(d.mean, kMeanTolerance);
        EXPECT_LT(d.offPixels, kOffPixelTolerance);
    }
}

}  // namespace
}  // namespace kelvaro::render_app
