// Scenarios: the format's errors, and whole runs of kelvaro-render's scenario mode that act on the
// application by control names and check the pictures it writes.
#include "app/scenario/scenario.h"

#include <gtest/gtest.h>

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

TEST(ScenarioFormat, ReadsEveryStepWithItsDefaultsAndPathsBesideTheFile) {
    const SceneResult<Scenario> parsed = ParseScenario(R"({
        "size": [360, 640], "seed": 3, "frameStep": 0.05,
        "steps": [
            {"do": "click", "control": "PlayButton"},
            {"do": "setSlider", "control": "MixSlider", "value": 0.25},
            {"do": "drag", "from": [10, 20], "to": [30, 40]},
            {"do": "pickFile", "path": "avatars/a.vrm"},
            {"do": "cancelPicker"},
            {"do": "wait", "seconds": 0.5},
            {"do": "capture", "file": "/tmp/x.png"},
            {"do": "wait", "seconds": 1e-9}
        ]})",
                                                       "/work/run");
    ASSERT_TRUE(parsed.has_value()) << parsed.error().message;
    const Scenario& scenario = parsed.value();
    EXPECT_EQ(scenario.size, glm::ivec2(360, 640));
    EXPECT_EQ(scenario.seed, 3u);
    ASSERT_EQ(scenario.steps.size(), 8u);
    EXPECT_EQ(scenario.steps[0].description, "click PlayButton");
    EXPECT_EQ(std::get<scenario::SetSlider>(scenario.steps[1].action).value, 0.25f);
    EXPECT_EQ(std::get<scenario::Drag>(scenario.steps[2].action).frames, 10);
    EXPECT_EQ(std::get<scenario::PickFile>(scenario.steps[3].action).path, "/work/run/avatars/a.vrm");
    EXPECT_FALSE(std::get<scenario::PickFile>(scenario.steps[4].action).path.has_value());
    EXPECT_EQ(std::get<scenario::Wait>(scenario.steps[5].action).frames, 10);
    EXPECT_EQ(std::get<scenario::Capture>(scenario.steps[6].action).file, "/tmp/x.png");
    EXPECT_EQ(std::get<scenario::Wait>(scenario.steps[7].action).frames, 1) << "a wait lasts a frame or more";
}

TEST(ScenarioFormat, APictureBesideAScenarioInTheWorkingFolderIsInsideIt) {
    const SceneResult<Scenario> parsed =
        ParseScenario(R"({"steps": [{"do": "capture", "file": "not-yet-written.png"}]})", "");
    ASSERT_TRUE(parsed.has_value()) << parsed.error().message;
    EXPECT_EQ(std::get<scenario::Capture>(parsed.value().steps[0].action).file, "not-yet-written.png");
}

TEST(ScenarioFormat, RefusesWhatItCannotRunWithAMessageNamingTheStep) {
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {"{\"steps\": [" + std::string(20000, '[') + "]}", "nested deeper than the limit of 128 levels"},
        {"{\"steps\": [{\"do\": \"capture\", \"file\": \"../out.png\"}]}",
         "step 1 \"../out.png\" leads outside the scenario's folder"},
        {"{\"steps\": [{\"do\": \"pickFile\", \"path\": \"a/../../b.vrm\"}]}",
         "step 1 \"a/../../b.vrm\" leads outside the scenario's folder"},
        {"{\"steps\": [", "not JSON"},
        {"{\"steps\": [], \"sizes\": [1, 2]}", "unknown member \"sizes\""},
        {"{\"size\": [8, 8], \"steps\": []}", "\"size\" must be [width, height], each from 16 to 8192"},
        {"{\"steps\": [{\"do\": \"jump\"}]}", "step 1 does \"jump\", which is no step"},
        {"{\"steps\": [{\"do\": \"wait\", \"frames\": 1}, {\"do\": \"click\"}]}", "step 2 needs \"control\""},
        {"{\"steps\": [{\"do\": \"click\", \"contrl\": \"A\"}]}", "step 1 has an unknown member \"contrl\""},
        {"{\"steps\": [{\"do\": \"tap\", \"at\": [2000, 10]}]}",
         "step 1 \"at\" lies outside the 1080 × 1920 screen"},
        {"{\"steps\": [{\"do\": \"wait\", \"frames\": 2, \"seconds\": 1}]}",
         "needs either \"frames\" or \"seconds\""},
        {"{\"steps\": [{\"do\": \"wait\", \"frames\": 0}]}", "\"frames\" must be a whole number from 1"},
        {"{\"steps\": [{\"do\": \"wait\", \"seconds\": 1e10}]}", "\"seconds\" must be more than 0"},
        {"{\"steps\": [{\"do\": \"hold\", \"control\": \"A\", \"frames\": 0}]}",
         "\"frames\" must be a whole number from 1"},
    };
    for (const auto& c : cases) {
        const SceneResult<Scenario> parsed = ParseScenario(c.text, ".");
        ASSERT_FALSE(parsed.has_value()) << c.text;
        EXPECT_NE(parsed.error().message.find(c.expected), std::string::npos)
            << c.text << " → " << parsed.error().message;
    }
}

// A small screen: a quarter of the reference screen, so runs stay quick.
constexpr int kWidth = 270;
constexpr int kHeight = 480;
// The stage between the slot bar and the mix bar, where the avatar stands.
constexpr int kStageTop = 72;
constexpr int kStageBottom = 370;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// A rectangle of the picture, in pixels from the top-left corner; the end row and column are left out.
struct Box {
    int left, top, right, bottom;
};

// Pixels of the box whose colour differs in some channel by more than `tolerance`.
int ChangedPixels(const Picture& a, const Picture& b, const Box& box, int tolerance = 40) {
    int changed = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(int(p[channel]) - int(q[channel])) > tolerance) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

int ChangedStagePixels(const Picture& a, const Picture& b, int tolerance = 40) {
    return ChangedPixels(a, b, {0, kStageTop, a.width, kStageBottom}, tolerance);
}

// The mean column of the stage pixels that differ from the studio background (the avatar and its shadow).
double AvatarCentreX(const Picture& picture) {
    const std::uint8_t* background = picture.At(2, kStageTop + 2);
    double sum = 0.0;
    int count = 0;
    for (int y = kStageTop; y < kStageBottom; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(int(p[channel]) - int(background[channel])) > 40) {
                    sum += x;
                    ++count;
                    break;
                }
            }
        }
    }
    return count > 0 ? sum / count : -1.0;
}

class ScenarioRunTest : public ::testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string errors;
    };

    // Writes the steps into a scenario beside the pictures and runs it as kelvaro-render does.
    Outcome Run(const std::string& steps) {
        const std::string text = "{\"size\": [" + std::to_string(kWidth) + ", " + std::to_string(kHeight) +
                                 "], \"seed\": 11, \"steps\": [" + steps + "]}";
        const std::filesystem::path file = assets.Write("run/scenario.json", text);
        std::ostringstream errors;
        const int status =
            RunScenarioCommand({"--scenario", file.string(), "--assets", assets.folder().string()}, errors);
        return {status, errors.str()};
    }

    Picture Read(const std::string& name) const {
        std::ifstream in(assets.folder() / "run" / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto decoded = vrm::DecodeImage(bytes, 4096);
        if (!decoded.has_value()) {
            ADD_FAILURE() << name << " cannot be read";
            return {};
        }
        EXPECT_EQ(decoded.value().width, kWidth);
        EXPECT_EQ(decoded.value().height, kHeight);
        return {decoded.value().width, decoded.value().height, std::move(decoded.value().rgba)};
    }

    SceneAssets assets;
};

TEST_F(ScenarioRunTest, AnAvatarLoadedIntoSlotTwoAppearsOnTheStage) {
    const std::string avatar = (assets.folder() / "avatars/builtin.vrm").string();
    const Outcome outcome = Run(R"(
        {"do": "click", "control": "DeleteButton"},
        {"do": "wait", "frames": 2},
        {"do": "capture", "file": "empty.png"},
        {"do": "click", "control": "LoadButton2"},
        {"do": "pickFile", "path": ")" +
                                avatar + R"("},
        {"do": "waitUntilHidden", "control": "LoadingPanel"},
        {"do": "wait", "frames": 2},
        {"do": "capture", "file": "loaded.png"},
        {"do": "click", "control": "DeleteButton"},
        {"do": "wait", "frames": 2},
        {"do": "capture", "file": "deleted.png"})");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Picture empty = Read("empty.png");
    const Picture loaded = Read("loaded.png");
    const Picture deleted = Read("deleted.png");
    EXPECT_GT(ChangedStagePixels(empty, loaded), 4000) << "the avatar stands where the stage was empty";
    EXPECT_LT(ChangedStagePixels(empty, deleted), 50) << "deleting slot 2's avatar empties the stage again";
}

TEST_F(ScenarioRunTest, TheMixSliderShowsTheLeftPoseAtZeroAndTheRightPoseAtOne) {
    const Outcome outcome = Run(R"(
        {"do": "click", "control": "LeftPoseButton"},
        {"do": "click", "control": "PoseButton01"},
        {"do": "click", "control": "RightPoseButton"},
        {"do": "click", "control": "PoseButton02"},
        {"do": "click", "control": "RightPoseButton"},
        {"do": "setSlider", "control": "MixSlider", "value": 0},
        {"do": "wait", "frames": 30},
        {"do": "capture", "file": "left.png"},
        {"do": "setSlider", "control": "MixSlider", "value": 1},
        {"do": "wait", "frames": 30},
        {"do": "capture", "file": "right.png"},
        {"do": "setSlider", "control": "MixSlider", "value": 0},
        {"do": "wait", "frames": 30},
        {"do": "capture", "file": "left-again.png"})");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Picture left = Read("left.png");
    const Picture right = Read("right.png");
    const Picture leftAgain = Read("left-again.png");
    EXPECT_GT(ChangedStagePixels(left, right), 1500) << "arms down and arms raised are different poses";
    EXPECT_LT(ChangedStagePixels(left, leftAgain), 60) << "0 shows the same left pose each time";
}

TEST_F(ScenarioRunTest, HeldArrowMovesTheAvatarAndOnlyDragsOnTheStageTurnTheCamera) {
    const Outcome outcome = Run(R"(
        {"do": "wait", "frames": 2},
        {"do": "capture", "file": "start.png"},
        {"do": "click", "control": "PlacementButton"},
        {"do": "hold", "control": "MoveRightButton", "frames": 40},
        {"do": "click", "control": "PlacementButton"},
        {"do": "wait", "frames": 60},
        {"do": "capture", "file": "moved.png"},
        {"do": "drag", "from": [70, 420], "to": [200, 420], "frames": 20},
        {"do": "wait", "frames": 2},
        {"do": "capture", "file": "after-slider.png"},
        {"do": "drag", "from": [60, 200], "to": [200, 200], "frames": 20},
        {"do": "wait", "frames": 2},
        {"do": "capture", "file": "orbited.png"})");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Picture start = Read("start.png");
    const Picture moved = Read("moved.png");
    const Picture afterSlider = Read("after-slider.png");
    const Picture orbited = Read("orbited.png");
    // 40 frames of 0.01 units is 0.4 units, about 66 pixels on this screen. The wait after the move lets
    // the hair come to rest, so that only the camera could change the stage afterwards.
    EXPECT_GT(AvatarCentreX(moved) - AvatarCentreX(start), 40.0) << "the held arrow moves the avatar right";
    EXPECT_LT(ChangedStagePixels(moved, afterSlider), 60) << "dragging the speed slider leaves the camera";
    EXPECT_GT(ChangedStagePixels(afterSlider, orbited), 1500) << "a drag on the stage turns the camera";
}

// Brings the camera close to the built-in avatar's face: one finger stays while the other spreads (a
// zoom), then both move down together (a pan).
constexpr const char* kCloseToTheFace = R"(
    {"do": "pinch", "from": [[10, 330], [20, 330]], "to": [[10, 330], [260, 330]], "frames": 20},
    {"do": "pinch", "from": [[10, 330], [20, 330]], "to": [[10, 330], [260, 330]], "frames": 20},
    {"do": "pinch", "from": [[10, 330], [20, 330]], "to": [[10, 330], [210, 330]], "frames": 20},
    {"do": "pinch", "from": [[120, 80], [150, 80]], "to": [[120, 370], [150, 370]], "frames": 20},
    {"do": "pinch", "from": [[120, 80], [150, 80]], "to": [[120, 370], [150, 370]], "frames": 20},
    {"do": "pinch", "from": [[120, 80], [150, 80]], "to": [[120, 170], [150, 170]], "frames": 20},
    {"do": "wait", "frames": 30},)";
// The built-in avatar's face, once the camera is close.
constexpr Box kFace{80, 130, 190, 240};

// Opens the face panel, runs the steps and closes it again, so that the panel covers nothing captured.
std::string InFacePanel(const std::string& steps) {
    // An open face panel moves the view aside; closed, the view glides back within a second.
    return R"({"do": "click", "control": "FaceButton"},)" + steps +
           R"(, {"do": "click", "control": "FaceButton"}, {"do": "wait", "frames": 60},)";
}

// Pink: much more red than green.
int PinkPixels(const Picture& picture, const Box& box) {
    int pink = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            if (p[0] > 200 && int(p[0]) - int(p[1]) > 45 && int(p[2]) - int(p[1]) > 0) ++pink;
        }
    }
    return pink;
}

// The gaze on or left off, while the camera turns round the avatar to the left, then to the right, then
// up over it; a capture at each of the three camera places.
std::string GazeRound(const std::string& prefix, bool gazeOn) {
    std::string steps =
        gazeOn ? InFacePanel(R"({"do": "setToggle", "control": "LookAtToggle", "on": true})") : std::string();
    return steps + R"(
        {"do": "drag", "from": [60, 300], "to": [190, 300], "frames": 10}, {"do": "wait", "frames": 30},
        {"do": "capture", "file": ")" +
           prefix + R"(left.png"},
        {"do": "drag", "from": [240, 300], "to": [20, 300], "frames": 10}, {"do": "wait", "frames": 30},
        {"do": "capture", "file": ")" +
           prefix + R"(right.png"},
        {"do": "drag", "from": [135, 200], "to": [135, 300], "frames": 10}, {"do": "wait", "frames": 30},
        {"do": "capture", "file": ")" +
           prefix + R"(above.png"})";
}

// Breathing and blinking off, so that only the face changes between captures.
const std::string kStillAvatar =
    InFacePanel(R"({"do": "setToggle", "control": "AutoBlinkToggle", "on": false},
                   {"do": "setToggle", "control": "BreathToggle", "on": false})") +
    R"({"do": "wait", "frames": 60},)";

TEST_F(ScenarioRunTest, TheBuiltInAvatarSmilesBlinksBlushesAndLooksAtTheCamera) {
    auto run = [&](bool gazeOn) {
        return Run(R"({"do": "wait", "frames": 30},)" + std::string(kCloseToTheFace) + kStillAvatar +
                   R"({"do": "capture", "file": "neutral.png"},)" +
                   InFacePanel(R"({"do": "setSlider", "control": "BlendSlider_Joy", "value": 100})") +
                   R"({"do": "capture", "file": "joy.png"},)" +
                   InFacePanel(R"({"do": "setSlider", "control": "BlendSlider_Joy", "value": 0},
                                  {"do": "setSlider", "control": "BlendSlider_Blink", "value": 100})") +
                   R"({"do": "capture", "file": "blink.png"},)" +
                   InFacePanel(R"({"do": "setSlider", "control": "BlendSlider_Blink", "value": 0},
                                  {"do": "setSlider", "control": "BlendSlider_Cheeks", "value": 100})") +
                   R"({"do": "capture", "file": "blush.png"},)" +
                   InFacePanel(R"({"do": "setSlider", "control": "BlendSlider_Joy", "value": 100})") +
                   R"({"do": "capture", "file": "joy-blush.png"},)" +
                   InFacePanel(R"({"do": "setSlider", "control": "BlendSlider_Joy", "value": 0},
                                  {"do": "setSlider", "control": "BlendSlider_Cheeks", "value": 0})") +
                   GazeRound(gazeOn ? "on-" : "off-", gazeOn));
    };
    const Outcome withGaze = run(true);
    ASSERT_EQ(withGaze.status, 0) << withGaze.errors;
    const Outcome withoutGaze = run(false);
    ASSERT_EQ(withoutGaze.status, 0) << withoutGaze.errors;

    const Picture neutral = Read("neutral.png");
    EXPECT_GT(ChangedPixels(neutral, Read("joy.png"), kFace), 150) << "Joy 100 smiles";
    EXPECT_GT(ChangedPixels(neutral, Read("blink.png"), kFace), 100) << "Blink 100 closes the eyes";
    EXPECT_GT(PinkPixels(Read("blush.png"), kFace), PinkPixels(neutral, kFace) + 20) << "the blush shows";
    EXPECT_GT(PinkPixels(Read("joy-blush.png"), kFace), PinkPixels(Read("joy.png"), kFace) + 20)
        << "and shows with the smile";
    for (const char* place : {"left", "right", "above"}) {
        const std::string file = std::string(place) + ".png";
        EXPECT_GT(ChangedPixels(Read("on-" + file), Read("off-" + file), kFace), 15)
            << "from the " << place << " the eyes turn to the camera";
    }
}

TEST_F(ScenarioRunTest, BreathingMovesTheAvatarBetweenTwoCapturesHalfABreathApart) {
    const Outcome outcome =
        Run(R"({"do": "wait", "frames": 30},)" + std::string(kCloseToTheFace) +
            InFacePanel(R"({"do": "setToggle", "control": "AutoBlinkToggle", "on": false})") +
            R"({"do": "wait", "frames": 60},
        {"do": "capture", "file": "breathing-a.png"}, {"do": "wait", "seconds": 1.9},
        {"do": "capture", "file": "breathing-b.png"},)" +
            InFacePanel(R"({"do": "setToggle", "control": "BreathToggle", "on": false})") +
            R"({"do": "wait", "frames": 60},
        {"do": "capture", "file": "still-a.png"}, {"do": "wait", "seconds": 1.9},
        {"do": "capture", "file": "still-b.png"})");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    // The bend is gentle: a low tolerance sees it, and sees nothing once the switch stops it.
    constexpr int kTolerance = 10;
    EXPECT_GT(ChangedStagePixels(Read("breathing-a.png"), Read("breathing-b.png"), kTolerance), 200);
    EXPECT_LT(ChangedStagePixels(Read("still-a.png"), Read("still-b.png"), kTolerance), 10)
        << "the switch stops it";
}

TEST_F(ScenarioRunTest, DraggingASliderOfTheFacePanelLeavesTheCamera) {
    // BlendSlider_A's track, the first row of the panel's list, over the stage: the same drag with the panel
    // closed turns the camera.
    const Outcome outcome = Run(
        R"({"do": "wait", "frames": 30},)" + kStillAvatar + R"({"do": "capture", "file": "before.png"},)" +
        InFacePanel(R"({"do": "drag", "from": [195, 230], "to": [250, 230], "frames": 10})") +
        R"({"do": "wait", "frames": 2}, {"do": "capture", "file": "after.png"})");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    // Below the face: the mouth opens, the body and the floor stay.
    EXPECT_LT(ChangedPixels(Read("before.png"), Read("after.png"), {0, 150, kWidth, kStageBottom}), 30);
}

TEST_F(ScenarioRunTest, GodetteTakesHerOwnFacesBlinksBlushesBreathesAndLooksAtTheCamera) {
    const std::filesystem::path godette =
        std::filesystem::path(KELVARO_SHARED_DIR) / "models/Godette_vrm_v4.vrm";
    if (!std::filesystem::exists(godette)) GTEST_SKIP() << godette << " is not there";
    // Her head is large: a smaller zoom brings her face to where the built-in avatar's face is.
    const std::string setUp = R"({"do": "click", "control": "DeleteButton"},
        {"do": "click", "control": "LoadButton2"}, {"do": "pickFile", "path": ")" +
                              godette.string() + R"("},
        {"do": "waitUntilHidden", "control": "LoadingPanel"}, {"do": "wait", "frames": 30},
        {"do": "pinch", "from": [[10, 150], [20, 150]], "to": [[10, 150], [260, 150]], "frames": 20},
        {"do": "pinch", "from": [[120, 80], [150, 80]], "to": [[120, 220], [150, 220]], "frames": 20},)" +
                              kStillAvatar;
    auto run = [&](bool gazeOn) {
        return Run(setUp + R"({"do": "capture", "file": "neutral.png"},)" +
                   InFacePanel(R"({"do": "click", "control": "PresetJoy"})") +
                   R"({"do": "capture", "file": "joy.png"},)" +
                   InFacePanel(R"({"do": "click", "control": "PresetNeutral"},
                                  {"do": "setSlider", "control": "DetailSlider_blink_left", "value": 100},
                                  {"do": "setSlider", "control": "DetailSlider_blink_right", "value": 100})") +
                   R"({"do": "capture", "file": "blink.png"},)" +
                   InFacePanel(R"({"do": "setSlider", "control": "DetailSlider_blink_left", "value": 0},
                                  {"do": "setSlider", "control": "DetailSlider_blink_right", "value": 0},
                                  {"do": "click", "control": "PresetJoy"},
                                  {"do": "setSlider", "control": "BlendSlider_Cheeks", "value": 100})") +
                   R"({"do": "capture", "file": "joy-blush.png"},)" +
                   InFacePanel(R"({"do": "click", "control": "PresetNeutral"},
                                  {"do": "setSlider", "control": "BlendSlider_Cheeks", "value": 0},
                                  {"do": "setToggle", "control": "BreathToggle", "on": true})") +
                   R"({"do": "capture", "file": "breathing-a.png"}, {"do": "wait", "seconds": 1.9},
                      {"do": "capture", "file": "breathing-b.png"},)" +
                   InFacePanel(R"({"do": "setToggle", "control": "BreathToggle", "on": false})") +
                   R"({"do": "wait", "frames": 60},)" + GazeRound(gazeOn ? "on-" : "off-", gazeOn));
    };
    const Outcome withGaze = run(true);
    ASSERT_EQ(withGaze.status, 0) << withGaze.errors;
    const Outcome withoutGaze = run(false);
    ASSERT_EQ(withoutGaze.status, 0) << withoutGaze.errors;

    const Picture neutral = Read("neutral.png");
    EXPECT_GT(ChangedPixels(neutral, Read("joy.png"), kFace), 60) << "her file's joy";
    EXPECT_GT(ChangedPixels(neutral, Read("blink.png"), kFace), 250) << "both eyes closed by their shapes";
    EXPECT_GT(PinkPixels(Read("joy-blush.png"), kFace), PinkPixels(Read("joy.png"), kFace) + 40)
        << "the blush shows on her cheeks, over her joy";
    EXPECT_GT(ChangedStagePixels(Read("breathing-a.png"), Read("breathing-b.png"), 10), 200)
        << "she breathes";
    for (const char* place : {"left", "right", "above"}) {
        const std::string file = std::string(place) + ".png";
        EXPECT_GT(ChangedPixels(Read("on-" + file), Read("off-" + file), kFace), 100)
            << "from the " << place << " the eyes turn to the camera";
    }
}

TEST_F(ScenarioRunTest, AStepAUserCouldNotTakeFailsTheRunWithItsMessage) {
    const struct {
        const char* steps;
        const char* expected;
    } cases[] = {
        {R"({"do": "click", "control": "NoSuchButton"})",
         "step 1 (click NoSuchButton): there is no control named"},
        {R"({"do": "click", "control": "StopButton"})",
         "step 1 (click StopButton): \"StopButton\" is hidden"},
        {R"({"do": "click", "control": "LoadButton0"})", "\"LoadButton0\" is not interactable"},
        {R"({"do": "click", "control": "LoadButton1"}, {"do": "wait", "frames": 3},
            {"do": "click", "control": "SlotButton0"})",
         "step 3 (click SlotButton0): \"SlotButton0\" is covered by \"LoadingPanel\""},
        {R"({"do": "setSlider", "control": "MixSlider", "value": 2})",
         "the value 2 lies outside the range 0 … 1"},
        {R"({"do": "pickFile", "path": "a.vrm"})", "no file picker opened within 10 seconds"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.steps);
        EXPECT_EQ(outcome.status, 1) << c.steps;
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << c.steps << " → " << outcome.errors;
    }
}

}  // namespace
}  // namespace kelvaro::testing
