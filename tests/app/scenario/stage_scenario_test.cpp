// The stage as a user sees it, through kelvaro-render's scenario mode: avatars side by side, the camera's
// orbit, zoom and pan, and the simulated AR device's drag placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/scenario_command.h"
#include "platform/vrm/image_decoder.h"
#include "tests/app/scene/scene_assets.h"

namespace kelvaro::testing {
namespace {

// A quarter of the reference screen. The stage lies between the slot bar and the mix bar.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
constexpr int kStageTop = 72;
constexpr int kStageBottom = 380;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

bool Differs(const std::uint8_t* p, const std::uint8_t* q, int tolerance = 40) {
    for (int channel = 0; channel < 3; ++channel) {
        if (std::abs(int(p[channel]) - int(q[channel])) > tolerance) return true;
    }
    return false;
}

// Where the stage differs from `background`: the pixels' count, their mean column and their lowest row.
struct Figure {
    int pixels = 0;
    double centreX = -1.0;
    int lowestRow = -1;
};

Figure FigureAgainst(const Picture& picture, const Picture& background, int fromRow = kStageTop,
                     int toRow = kStageBottom) {
    Figure figure;
    double sum = 0.0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!Differs(picture.At(x, y), background.At(x, y))) continue;
            ++figure.pixels;
            sum += x;
            figure.lowestRow = y;
        }
    }
    if (figure.pixels > 0) figure.centreX = sum / figure.pixels;
    return figure;
}

// Figures side by side: runs of at least kMinWidth columns in which some pixel between the rows differs
// from the background, where gaps of up to kMaxGap columns (between an arm and the body) do not part a run.
int FigureColumns(const Picture& picture, const Picture& background, int fromRow, int toRow) {
    constexpr int kMinWidth = 10;
    constexpr int kMaxGap = 6;
    int runs = 0;
    int width = 0;
    int gap = 0;
    for (int x = 0; x <= picture.width; ++x) {
        bool filled = false;
        for (int y = fromRow; x < picture.width && y < toRow && !filled; ++y) {
            filled = Differs(picture.At(x, y), background.At(x, y));
        }
        if (filled) {
            width += gap + 1;
            gap = 0;
        } else if (width > 0 && ++gap > kMaxGap) {
            if (width >= kMinWidth) ++runs;
            width = gap = 0;
        }
    }
    return runs + (width >= kMinWidth ? 1 : 0);
}

class StageScenarioTest : public ::testing::Test {
protected:
    // Runs the steps as kelvaro-render does, with the given extra top-level members ("ar": …).
    void Run(const std::string& steps, const std::string& members = "") {
        const std::string text = "{\"size\": [" + std::to_string(kWidth) + ", " + std::to_string(kHeight) +
                                 "], \"seed\": 11, " + members + "\"steps\": [" + steps + "]}";
        const std::filesystem::path file = assets.Write("run/scenario.json", text);
        std::ostringstream errors;
        const int status =
            RunScenarioCommand({"--scenario", file.string(), "--assets", assets.folder().string()}, errors);
        ASSERT_EQ(status, 0) << errors.str();
    }

    Picture Read(const std::string& name) const {
        std::ifstream in(assets.folder() / "run" / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto decoded = vrm::DecodeImage(bytes, 4096);
        if (!decoded.has_value()) {
            ADD_FAILURE() << name << " cannot be read";
            return {kWidth, kHeight, std::vector<std::uint8_t>(size_t(kWidth) * kHeight * 4)};
        }
        return {decoded.value().width, decoded.value().height, std::move(decoded.value().rgba)};
    }

    std::string LoadInto(int slot) const {
        const std::string avatar = (assets.folder() / "avatars/builtin.vrm").string();
        return R"({"do": "click", "control": "LoadButton)" + std::to_string(slot) +
               R"("}, {"do": "pickFile", "path": ")" + avatar +
               R"("}, {"do": "waitUntilHidden", "control": "LoadingPanel"}, {"do": "wait", "frames": 40},)";
    }

    SceneAssets assets;
};

TEST_F(StageScenarioTest, ThreeLoadedAvatarsStandAsThreeSeparateFigures) {
    // The middle avatar framed, then zoomed out: the first finger stays put while the second closes in, so
    // that nothing pans.
    const std::string zoomOut =
        R"({"do": "pinch", "from": [[30, 250], [260, 250]], "to": [[30, 250], [40, 250]], "frames": 20},)";
    const std::string frameTheMiddle =
        R"({"do": "click", "control": "SlotButton1"}, {"do": "click", "control": "CameraResetButton"},
           {"do": "wait", "frames": 30},)";
    Run(R"({"do": "click", "control": "DeleteButton"}, {"do": "wait", "frames": 2},
           {"do": "capture", "file": "empty.png"},
           {"do": "click", "control": "SlotButton0"},)" +
        LoadInto(0) + LoadInto(1) + LoadInto(2) + frameTheMiddle + zoomOut + zoomOut + zoomOut +
        R"({"do": "wait", "frames": 10}, {"do": "capture", "file": "three.png"})");
    const Picture empty = Read("empty.png");
    const Picture three = Read("three.png");
    const Figure all = FigureAgainst(three, empty);
    ASSERT_GT(all.pixels, 3000);
    // Heads and bodies, above the feet and their shadows.
    const int bodyBottom = kStageTop + (all.lowestRow - kStageTop) * 2 / 3;
    EXPECT_EQ(FigureColumns(three, empty, kStageTop, bodyBottom), 3);
}

TEST_F(StageScenarioTest, OrbitZoomAndPanChangeThePictureAsTheFingersSay) {
    Run(R"({"do": "wait", "frames": 60}, {"do": "capture", "file": "start.png"},
           {"do": "click", "control": "DeleteButton"}, {"do": "wait", "frames": 2},
           {"do": "capture", "file": "empty.png"},
           {"do": "click", "control": "SlotButton0"},)" +
        LoadInto(0) + R"({"do": "wait", "frames": 30}, {"do": "capture", "file": "before.png"},
           {"do": "drag", "from": [60, 200], "to": [200, 200], "frames": 20},
           {"do": "wait", "frames": 2}, {"do": "capture", "file": "orbited.png"},
           {"do": "click", "control": "CameraResetButton"}, {"do": "wait", "frames": 30},
           {"do": "capture", "file": "reset.png"},
           {"do": "pinch", "from": [[20, 250], [40, 250]], "to": [[20, 250], [260, 250]], "frames": 20},
           {"do": "wait", "frames": 2}, {"do": "capture", "file": "zoomed.png"},
           {"do": "click", "control": "CameraResetButton"}, {"do": "wait", "frames": 30},
           {"do": "pinch", "from": [[10, 300], [50, 300]], "to": [[215, 300], [255, 300]], "frames": 20},
           {"do": "wait", "frames": 2}, {"do": "capture", "file": "panned.png"})");
    const Picture empty = Read("empty.png");
    const Figure before = FigureAgainst(Read("before.png"), empty);
    const Figure orbited = FigureAgainst(Read("orbited.png"), empty);
    const Figure reset = FigureAgainst(Read("reset.png"), empty);
    const Figure zoomed = FigureAgainst(Read("zoomed.png"), empty);
    const Figure panned = FigureAgainst(Read("panned.png"), empty);
    ASSERT_GT(before.pixels, 2000);
    EXPECT_NEAR(orbited.centreX, before.centreX, 25.0) << "the orbit turns around the avatar";
    EXPECT_NEAR(reset.centreX, kWidth / 2.0, 15.0) << "the reset frames the avatar in the middle";
    EXPECT_GT(zoomed.pixels, reset.pixels * 6 / 5) << "spreading the fingers brings the avatar nearer";
    EXPECT_GT(panned.centreX - reset.centreX, 12.0) << "the stage follows the fingers to the right";
    EXPECT_NEAR(panned.pixels, reset.pixels, reset.pixels * 0.2) << "a pan without spread does not zoom";
}

TEST_F(StageScenarioTest, InTheSimulatedArModeADragPutsTheAvatarOnTheFloorPlane) {
    const std::string device = R"("ar": {"camera": {"position": [0, 0, 0], "rotation": [25, 180, 0]},
        "planes": [{"center": [0, -0.85, -2.5], "size": [3, 3]}]}, )";
    Run(R"({"do": "wait", "frames": 10}, {"do": "capture", "file": "ar.png"},
           {"do": "drag", "from": [135, 350], "to": [200, 330], "frames": 15},
           {"do": "wait", "frames": 5}, {"do": "capture", "file": "placed.png"},
           {"do": "click", "control": "DeleteButton"}, {"do": "wait", "frames": 2},
           {"do": "capture", "file": "room.png"},
           {"do": "click", "control": "ModeChangeButton"}, {"do": "wait", "frames": 2},
           {"do": "capture", "file": "viewer.png"})",
        device);
    const Picture room = Read("room.png");
    const Figure atStart = FigureAgainst(Read("ar.png"), room);
    const Figure placed = FigureAgainst(Read("placed.png"), room);
    ASSERT_GT(atStart.pixels, 2000) << "the avatar stands in the room";
    EXPECT_GT(placed.centreX - atStart.centreX, 30.0) << "it went right with the finger";
    EXPECT_NEAR(placed.lowestRow, 330, 25) << "its feet stand where the finger lifted";
    const Picture viewer = Read("viewer.png");
    EXPECT_GT(FigureAgainst(viewer, room).pixels, kWidth * (kStageBottom - kStageTop) / 3)
        << "the viewer mode shows its studio, not the device camera";
}

TEST_F(StageScenarioTest, AnOpenPlacementPanelMovesTheAvatarIntoTheStageItLeavesFree) {
    Run(R"({"do": "click", "control": "DeleteButton"}, {"do": "wait", "frames": 2},
           {"do": "capture", "file": "empty.png"},
           {"do": "click", "control": "PlacementButton"}, {"do": "wait", "frames": 2},
           {"do": "capture", "file": "empty-panel.png"},
           {"do": "click", "control": "PlacementButton"},
           {"do": "click", "control": "SlotButton0"},)" +
        LoadInto(0) + R"({"do": "wait", "frames": 30}, {"do": "capture", "file": "closed.png"},
           {"do": "click", "control": "PlacementButton"}, {"do": "wait", "frames": 30},
           {"do": "capture", "file": "open.png"},
           {"do": "click", "control": "PlacementButton"}, {"do": "wait", "frames": 30},
           {"do": "capture", "file": "closed-again.png"})");
    const Picture empty = Read("empty.png");
    const Picture emptyWithPanel = Read("empty-panel.png");
    const Figure closed = FigureAgainst(Read("closed.png"), empty);
    const Figure open = FigureAgainst(Read("open.png"), emptyWithPanel);
    const Figure closedAgain = FigureAgainst(Read("closed-again.png"), empty);
    ASSERT_GT(closed.pixels, 2000);
    EXPECT_GT(open.pixels, closed.pixels / 3) << "the avatar stays in sight above the panel";
    EXPECT_LT(open.lowestRow, closed.lowestRow - 40) << "it moved up, out from under the panel";
    EXPECT_NEAR(closedAgain.lowestRow, closed.lowestRow, 3) << "closing the panel brings the view back";
}

TEST_F(StageScenarioTest, InALandscapeWindowThePanelsDockAtTheSidesOfTheStage) {
    const std::string landscape = R"("size": [480, 270], )";
    const std::string text = "{" + landscape + R"("seed": 11, "steps": [
           {"do": "wait", "frames": 30}, {"do": "capture", "file": "closed.png"},
           {"do": "click", "control": "PlacementButton"}, {"do": "click", "control": "FaceButton"},
           {"do": "wait", "frames": 30}, {"do": "capture", "file": "open.png"}]})";
    const std::filesystem::path file = assets.Write("run/scenario.json", text);
    std::ostringstream errors;
    ASSERT_EQ(RunScenarioCommand({"--scenario", file.string(), "--assets", assets.folder().string()}, errors),
              0)
        << errors.str();
    const Picture closed = Read("closed.png");
    const Picture open = Read("open.png");
    // The middle third, where the avatar stands, between the slot bar and the mix bar.
    int changed = 0;
    for (int y = 50; y < 200; ++y) {
        for (int x = 160; x < 320; ++x) changed += Differs(closed.At(x, y), open.At(x, y)) ? 1 : 0;
    }
    EXPECT_LT(changed, 150) << "neither panel lies over the middle of the stage";
}

}  // namespace
}  // namespace kelvaro::testing
