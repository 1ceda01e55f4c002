// A user's whole round with the pose editor: edit the built-in avatar's pose, save it into an original
// slot, restart the application over the same settings file and load the slot again.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/app_runtime.h"
#include "platform/input/camera_geometry.h"
#include "platform/vrm/image_decoder.h"
#include "tests/app/scenario/scenario_app_test.h"

namespace kelvaro::testing {
namespace {

// The stage between the slot bar and the editor's panels, where the avatar's upper body stands.
constexpr int kBandTop = 150;
constexpr int kBandBottom = 420;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

int ChangedBandPixels(const Picture& a, const Picture& b) {
    int changed = 0;
    for (int y = kBandTop; y < kBandBottom; ++y) {
        for (int x = 0; x < a.width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])) > 40) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

class PoseEditorScenarioTest : public ScenarioAppTest {
protected:
    // The pose buttons' pictures are made and kept beside the settings.
    void Configure(AppRuntimeOptions& options) const override {
        options.scene.posePictureCache = data_.path() / kPosePictureFolderName;
        options.posePictures = true;
    }

    // Where the object's origin lands on the screen, in the scenario's pixels (from the top-left corner).
    glm::vec2 ScreenPointOf(const std::string& name) {
        GameObject* object = runtime_->scene().Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << "no " << name;
            return {};
        }
        const render::Camera& camera = *runtime_->mainScene().camera;
        const CameraGeometry geometry{camera.ViewMatrix(),
                                      camera.ProjectionMatrix(float(kWidth) / kHeight),
                                      {0.0f, 0.0f, float(kWidth), float(kHeight)}};
        const glm::vec3 point = geometry.WorldToScreenPoint(object->transform().position());
        return {point.x, float(kHeight) - point.y};
    }

    // The picture on a pose button, or none.
    render::TexturePtr ButtonPicture(const std::string& button) const {
        GameObject* object = runtime_->scene().Find(button + "Picture");
        const ui::Image* image = object != nullptr ? object->GetComponent<ui::Image>() : nullptr;
        return image != nullptr ? image->sprite : nullptr;
    }

    Picture Read(const std::string& name) const {
        std::ifstream in(files_.path() / name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto decoded = vrm::DecodeImage(bytes, 4096);
        if (!decoded.has_value()) {
            ADD_FAILURE() << name << " cannot be read";
            return {};
        }
        return {decoded.value().width, decoded.value().height, std::move(decoded.value().rgba)};
    }
};

// Breathing off first, so that pictures taken at other moments show the same pose alike.
constexpr const char* kOpenOriginalSlotThree = R"(
    {"do": "click", "control": "FaceButton"},
    {"do": "setToggle", "control": "BreathToggle", "on": false},
    {"do": "click", "control": "FaceButton"},
    {"do": "click", "control": "LeftPoseButton"},
    {"do": "click", "control": "CategoryButtonOriginal"},
    {"do": "click", "control": "PoseButton03"},
    {"do": "click", "control": "LeftPoseButton"},
    {"do": "wait", "frames": 60})";

TEST_F(PoseEditorScenarioTest, APoseSavedIntoOriginalSlotThreeLoadsTheSameAfterARestart) {
    Start();
    Play(std::string(kOpenOriginalSlotThree) + R"(,
        {"do": "capture", "file": "default.png"},
        {"do": "click", "control": "PoseEditStartButton"},
        {"do": "wait", "frames": 2})");
    const Ref<PoseEditor> editor = runtime_->mainScene().poseEditor;
    ASSERT_TRUE(editor->hasTakenPose());

    const glm::vec2 arm = ScreenPointOf("LeftUpperArmBoneSphere");
    Play(R"({"do": "tap", "at": [)" + std::to_string(arm.x) + ", " + std::to_string(arm.y) + R"(]},
        {"do": "wait", "frames": 1})");
    EXPECT_EQ(editor->selectedSphere(), "LeftUpperArmBoneSphere") << "the tap reaches the sphere";
    Play(R"(
        {"do": "setSlider", "control": "MuscleSliderDownUp", "value": 1.1},
        {"do": "setSlider", "control": "MuscleSliderLeftRight", "value": -0.8},
        {"do": "setSlider", "control": "MuscleSliderTwist", "value": 0.6},
        {"do": "capture", "file": "editing.png"},
        {"do": "click", "control": "OriginalSaveButton"},
        {"do": "click", "control": "PoseEditCompleteYesButton"},
        {"do": "click", "control": "PoseEditEndButton"},
        {"do": "wait", "frames": 60},
        {"do": "capture", "file": "edited.png"})");
    EXPECT_NEAR(editor->workingPose().muscles[MuscleIndex(Muscle_TYPE::LeftArmDownUp)], 1.1f, 0.05f);
    // The saved slot's button shows the new pose; its neighbours still show the default one.
    Play(R"({"do": "click", "control": "LeftPoseButton"})");
    const render::TexturePtr saved = ButtonPicture("PoseButton03");
    const render::TexturePtr empty = ButtonPicture("PoseButton02");
    ASSERT_TRUE(saved && empty);
    EXPECT_EQ(ButtonPicture("PoseButton04")->rgba, empty->rgba);
    EXPECT_NE(saved->rgba, empty->rgba);

    Start();
    Play(std::string(kOpenOriginalSlotThree) + R"(,
        {"do": "capture", "file": "loaded.png"})");

    const Picture standard = Read("default.png");
    const Picture edited = Read("edited.png");
    const Picture loaded = Read("loaded.png");
    EXPECT_GT(ChangedBandPixels(standard, edited), 800) << "the raised, turned arm is another pose";
    EXPECT_LT(ChangedBandPixels(edited, loaded), 60) << "slot 3 shows the saved pose after the restart";
    Play(R"({"do": "click", "control": "LeftPoseButton"}, {"do": "wait", "frames": 2})");
    const render::TexturePtr afterRestart = ButtonPicture("PoseButton03");
    ASSERT_TRUE(afterRestart);
    EXPECT_EQ(afterRestart->rgba, saved->rgba) << "read back from the data folder";
}

}  // namespace
}  // namespace kelvaro::testing
