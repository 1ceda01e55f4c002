// A user's round with VRM Animation pose files: import a file into an original-pose slot, export the
// avatar's pose and the stored pose, try a damaged file, and find the imported pose again after a
// restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/posing/original_pose_store.h"
#include "app/posing/pose_editor.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/vrma/vrma_reader.h"
#include "platform/vrma/vrma_retarget.h"
#include "platform/vrma/vrma_writer.h"
#include "tests/app/scenario/scenario_app_test.h"

namespace kelvaro::testing {
namespace {

class PoseFileScenarioTest : public ScenarioAppTest {
protected:
    Animator& Model() const { return *runtime_->mainScene().poseEditor->CurrentModel(); }
    const HumanSkeleton& Skeleton() const { return Model().avatar()->skeleton(); }

    HumanPose ModelPose() const {
        HumanPoseHandler handler(Model().avatar(), Model().gameObject());
        HumanPose pose;
        handler.GetHumanPose(pose);
        return pose;
    }

    HumanPose FilePose(const std::string& name) const {
        auto read = vrma::ReadVrmaFile(files_.path() / name);
        EXPECT_TRUE(read) << read.error().message;
        return read ? vrma::HumanPoseFromVrmaPose(Skeleton(), read.value()) : HumanPose{};
    }

    std::string Status() const {
        GameObject* object = runtime_->scene().Find("PoseFileStatus");
        const ui::Text* text = object != nullptr ? object->GetComponent<ui::Text>() : nullptr;
        return text != nullptr ? text->text : "(no status text)";
    }
};

void ExpectSameMuscles(const HumanPose& actual, const HumanPose& expected, const std::string& what) {
    for (int m = 0; m < kMuscleCount; ++m) {
        EXPECT_NEAR(actual.muscles[m], expected.muscles[m], 1e-4f)
            << what << ": " << MuscleName(static_cast<Muscle_TYPE>(m));
    }
}

HumanPose StoredMuscles(const StoredPose& stored) {
    HumanPose pose;
    for (int m = 0; m < kMuscleCount; ++m) pose.muscles[m] = static_cast<float>(stored.muscles[m]);
    return pose;
}

// Breathing off, so that only the poses move the bones; then original slot 3.
constexpr const char* kOpenOriginalSlotThree = R"(
    {"do": "click", "control": "FaceButton"},
    {"do": "setToggle", "control": "BreathToggle", "on": false},
    {"do": "click", "control": "FaceButton"},
    {"do": "click", "control": "LeftPoseButton"},
    {"do": "click", "control": "CategoryButtonOriginal"},
    {"do": "click", "control": "PoseButton03"},
    {"do": "click", "control": "LeftPoseButton"},
    {"do": "wait", "frames": 5})";

TEST_F(PoseFileScenarioTest, AnImportedPoseIsStoredShownExportedAndKept) {
    Start();
    Play(kOpenOriginalSlotThree);
    // A pose of the arms, legs, spine and fingers, written as another program would give it.
    HumanPose pose = DefaultOriginalPose();
    for (Muscle_TYPE muscle :
         {Muscle_TYPE::LeftArmDownUp, Muscle_TYPE::RightArmFrontBack, Muscle_TYPE::SpineFrontBack,
          Muscle_TYPE::HeadTurnLeftRight, Muscle_TYPE::LeftEyeInOut, Muscle_TYPE::LeftUpperLegFrontBack,
          Muscle_TYPE::RightForearmStretch, Muscle_TYPE::LeftIndex1Stretched}) {
        pose.muscles[MuscleIndex(muscle)] = -0.4f + 0.1f * static_cast<float>(MuscleIndex(muscle) % 9);
    }
    ASSERT_TRUE(
        vrma::WriteVrmaFile(files_.path() / "wave.vrma", vrma::VrmaPoseFromHumanPose(Skeleton(), pose)));

    Play(R"({"do": "click", "control": "ImportPoseButton"}, {"do": "pickFile", "path": "wave.vrma"},
            {"do": "wait", "frames": 2})");
    const Ref<OriginalPoseStore> store = runtime_->mainScene().originalPoses;
    EXPECT_EQ(Status(), "wave.vrma stored as original pose 03");
    ExpectSameMuscles(StoredMuscles(store->table().slot(2)), pose, "stored");
    ExpectSameMuscles(ModelPose(), pose, "shown");

    Play(R"({"do": "click", "control": "ExportPoseButton"}, {"do": "pickFile", "path": "current.vrma"},
            {"do": "click", "control": "ExportStoredPoseButton"}, {"do": "pickFile", "path": "stored.vrma"},
            {"do": "wait", "frames": 2})");
    EXPECT_EQ(Status(), "Pose written to stored.vrma");
    ExpectSameMuscles(FilePose("current.vrma"), pose, "current pose exported");
    ExpectSameMuscles(FilePose("stored.vrma"), pose, "stored pose exported");

    files_.Write("broken.vrma", std::string_view("glTF but not really"));
    Play(R"({"do": "click", "control": "ImportPoseButton"}, {"do": "pickFile", "path": "broken.vrma"},
            {"do": "wait", "frames": 2})");
    EXPECT_EQ(Status().rfind("broken.vrma: ", 0), 0u) << Status();
    ExpectSameMuscles(StoredMuscles(store->table().slot(2)), pose, "kept after a damaged file");

    Start();
    ExpectSameMuscles(StoredMuscles(runtime_->mainScene().originalPoses->table().slot(2)), pose,
                      "after a restart");
}

}  // namespace
}  // namespace kelvaro::testing
