#include "app/posing/pose_editor.h"

#include <gtest/gtest.h>

#include "app/posing/pose_mirror.h"
#include "platform/input/sphere_collider.h"
#include "tests/app/posing/editor_scene.h"

namespace kelvaro::testing {
namespace {

constexpr int kArmDownUp = MuscleIndex(Muscle_TYPE::LeftArmDownUp);

bool Shown(const ui::Slider* slider) {
    return slider->gameObject().activeSelf();
}

TEST(PoseEditor, SpheresSitOnEveryBoneFingersWithoutSizeAndScaleWithTheModel) {
    EditorScene s({});
    PosedModel& model = s.posing.AddModel(0);
    model.avatar.root->transform().SetLocalScale(glm::vec3(2.0f));
    s.EnterEditMode();
    ASSERT_TRUE(s.editor->hasTakenPose());

    int bones = 0;
    for (int bone = 0; bone < kHumanBoneCount; ++bone) {
        if (model.animator->GetBoneTransform(BoneAt(bone)) != nullptr) ++bones;
    }
    EXPECT_EQ(s.editor->spheres().size(), static_cast<size_t>(bones));
    GameObject* arm = s.Sphere(HumanBodyBones::LeftUpperArm);
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->transform().parent(), model.animator->GetBoneTransform(HumanBodyBones::LeftUpperArm));
    EXPECT_NEAR(glm::distance(arm->transform().position(), arm->transform().parent()->position()), 0.0f,
                1e-5f);
    // Twice the template's size on a model scaled by 2.
    EXPECT_NEAR(arm->GetComponent<SphereCollider>()->worldRadius(), 0.1f, 1e-4f);
    GameObject* finger = s.Sphere(HumanBodyBones::LeftIndexProximal);
    ASSERT_NE(finger, nullptr);
    EXPECT_NEAR(finger->GetComponent<SphereCollider>()->worldRadius(), 0.0f, 1e-6f);

    s.editor->EndEditMode();
    EXPECT_TRUE(s.editor->spheres().empty());
    EXPECT_EQ(s.posing.scene.Find(BoneSphereName(HumanBodyBones::LeftUpperArm)), nullptr);
}

TEST(PoseEditor, ASelectionShowsItsRowsSlidersAtThePosesValues) {
    EditorScene s({});
    s.posing.AddModel(0);
    s.EnterEditMode();
    const HumanPose before = s.editor->workingPose();

    s.editor->SelectSphere("LeftLowerLegBoneSphere");
    s.posing.RunFrames(1);
    EXPECT_TRUE(Shown(s.sliders[0]));
    EXPECT_TRUE(Shown(s.sliders[1]));
    EXPECT_FALSE(Shown(s.sliders[2]));
    EXPECT_EQ(s.captions[0]->text, "LeftLowerLegStretch");
    EXPECT_EQ(s.captions[1]->text, "LeftLowerLegTwistInOut");

    s.editor->SelectSphere("RightLowerLegBoneSphere");
    s.posing.RunFrames(1);
    EXPECT_TRUE(Shown(s.sliders[0]));
    EXPECT_FALSE(Shown(s.sliders[1]));
    EXPECT_TRUE(Shown(s.sliders[2]));
    EXPECT_EQ(s.captions[2]->text, "RightLowerLegTwistInOut");

    s.editor->SelectSphere("LeftUpperArmBoneSphere");
    s.posing.RunFrames(1);
    for (const ui::Slider* slider : s.sliders) EXPECT_TRUE(Shown(slider));
    EXPECT_FLOAT_EQ(s.sliders[0]->value(), before.muscles[kArmDownUp]);
    // Nothing moved: the selections only read the pose.
    EXPECT_EQ(s.editor->workingPose().muscles, before.muscles);

    s.sliders[0]->SetValue(0.9f);
    s.posing.RunFrames(1);
    EXPECT_FLOAT_EQ(s.editor->workingPose().muscles[kArmDownUp], 0.9f);
    // The model shows the working pose, over its clips.
    EXPECT_NEAR(s.posing.models[0]->ShownPose().muscles[kArmDownUp], 0.9f, 1e-3f);
    s.posing.RunFrames(3);
    EXPECT_NEAR(s.posing.models[0]->ShownPose().muscles[kArmDownUp], 0.9f, 1e-3f);

    s.editor->SelectSphere("NoSuchBoneSphere");
    s.sliders[0]->SetValue(-0.4f);
    s.posing.RunFrames(1);
    EXPECT_FLOAT_EQ(s.editor->workingPose().muscles[kArmDownUp], 0.9f);
}

TEST(PoseEditor, AFingerSpotSelectsItsFingerAndTakesTheSelectedColour) {
    EditorScene s({});
    s.posing.AddModel(0);
    s.EnterEditMode();
    s.editor->SelectFinger(3);  // left index proximal
    s.posing.RunFrames(1);
    EXPECT_EQ(s.editor->selectedSphere(), "LeftIndexProximalBoneSphere");
    EXPECT_EQ(s.captions[0]->text, "LeftIndex1Stretched");
    EXPECT_EQ(s.captions[1]->text, "LeftIndexSpread");
    EXPECT_FALSE(Shown(s.sliders[2]));
    EXPECT_EQ(s.spots[3]->color, PoseEditor::kSelectedSpotColor);
    s.editor->SelectSphere("HeadBoneSphere");
    EXPECT_EQ(s.spots[3]->color, PoseEditor::kSpotColor);
}

TEST(PoseEditor, TheChangeHandButtonCyclesThePictures) {
    EditorScene s({});
    s.posing.AddModel(0);
    struct Step {
        const char* label;
        bool right;
        bool left;
    };
    for (const Step& step : {Step{"Hand_R", true, false}, Step{"Hand_L", false, true},
                             Step{"Hand", false, false}, Step{"Hand_R", true, false}}) {
        s.editor->CycleHandPicture();
        EXPECT_EQ(s.changeHandButton->label, step.label);
        EXPECT_EQ(s.changeHandButton->labelText->text, step.label);
        EXPECT_EQ(s.rightHand->activeSelf(), step.right) << step.label;
        EXPECT_EQ(s.leftHand->activeSelf(), step.left) << step.label;
    }
    s.editor->ResetHandPicture();
    EXPECT_EQ(s.editor->handPicture(), HandPicture::Off);
    EXPECT_EQ(s.changeHandButton->label, "Hand");
}

TEST(PoseEditor, UndoReturnsBeforeThreeDragsAndRedoBringsThemBack) {
    EditorScene s({});
    s.posing.AddModel(0);
    s.EnterEditMode();
    s.editor->SelectSphere("LeftUpperArmBoneSphere");
    s.posing.RunFrames(1);
    const HumanPose start = s.editor->workingPose();

    s.DragSlider(MuscleSlider::DownUp, 0.8f);
    s.DragSlider(MuscleSlider::LeftRight, -0.6f);
    s.DragSlider(MuscleSlider::Twist, 0.4f);
    const HumanPose dragged = s.editor->workingPose();
    ASSERT_FLOAT_EQ(dragged.muscles[MuscleIndex(Muscle_TYPE::LeftArmTwistInOut)], 0.4f);

    for (int i = 0; i < 3; ++i) s.editor->Undo();
    s.posing.RunFrames(2);
    EXPECT_EQ(s.editor->workingPose().muscles, start.muscles);
    // The sliders follow the restored pose instead of writing theirs back.
    EXPECT_FLOAT_EQ(s.sliders[0]->value(), start.muscles[kArmDownUp]);
    EXPECT_NEAR(s.posing.models[0]->ShownPose().muscles[kArmDownUp], start.muscles[kArmDownUp], 1e-3f);

    s.editor->Undo();  // nothing older
    EXPECT_EQ(s.editor->workingPose().muscles, start.muscles);
    for (int i = 0; i < 3; ++i) s.editor->Redo();
    s.posing.RunFrames(1);
    EXPECT_EQ(s.editor->workingPose().muscles, dragged.muscles);
}

TEST(PoseHistory, KeepsTheLastFiftySteps) {
    PoseHistory history;
    HumanPose pose;
    for (int i = 0; i < 60; ++i) {
        pose.muscles[0] = static_cast<float>(i);
        history.Record(pose);
    }
    pose.muscles[0] = 60.0f;
    int undone = 0;
    while (auto before = history.Undo(pose)) {
        pose = *before;
        ++undone;
    }
    EXPECT_EQ(undone, 50);
    EXPECT_FLOAT_EQ(pose.muscles[0], 10.0f);
    history.Record(pose);
    EXPECT_FALSE(history.CanRedo());  // a new change forgets what was undone
}

TEST(PoseMirror, SwapsTheSidesAndMirroringTwiceIsThePose) {
    HumanPose pose;
    for (int m = 0; m < kMuscleCount; ++m)
        pose.muscles[static_cast<size_t>(m)] = 0.01f * static_cast<float>(m + 1);
    pose.bodyPosition = {0.2f, 0.9f, -0.1f};
    pose.bodyRotation = glm::normalize(glm::quat(0.9f, 0.1f, 0.2f, 0.3f));
    const HumanPose mirrored = MirrorPose(pose);
    auto muscle = [](const HumanPose& p, Muscle_TYPE m) { return p.muscles[MuscleIndex(m)]; };
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::RightArmDownUp), muscle(pose, Muscle_TYPE::LeftArmDownUp));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::LeftToesUpDown), muscle(pose, Muscle_TYPE::RightToesUpDown));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::LeftLittle3Stretched),
              muscle(pose, Muscle_TYPE::RightLittle3Stretched));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::RightEyeInOut), muscle(pose, Muscle_TYPE::LeftEyeInOut));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::HeadTurnLeftRight),
              -muscle(pose, Muscle_TYPE::HeadTurnLeftRight));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::JawLeftRight), -muscle(pose, Muscle_TYPE::JawLeftRight));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::SpineFrontBack), muscle(pose, Muscle_TYPE::SpineFrontBack));
    EXPECT_EQ(muscle(mirrored, Muscle_TYPE::JawClose), muscle(pose, Muscle_TYPE::JawClose));
    EXPECT_EQ(mirrored.bodyPosition, glm::vec3(-0.2f, 0.9f, -0.1f));
    EXPECT_EQ(mirrored.bodyRotation, glm::quat(pose.bodyRotation.w, pose.bodyRotation.x, -pose.bodyRotation.y,
                                               -pose.bodyRotation.z));

    const HumanPose twice = MirrorPose(mirrored);
    EXPECT_EQ(twice.muscles, pose.muscles);
    EXPECT_EQ(twice.bodyPosition, pose.bodyPosition);
    EXPECT_EQ(twice.bodyRotation, pose.bodyRotation);
}

TEST(PoseEditor, MirrorIsOneUndoStep) {
    EditorScene s({});
    s.posing.AddModel(0);
    s.EnterEditMode();
    s.editor->SelectSphere("LeftUpperArmBoneSphere");
    s.posing.RunFrames(1);
    s.DragSlider(MuscleSlider::DownUp, 1.2f);
    const HumanPose before = s.editor->workingPose();
    s.editor->MirrorWorkingPose();
    s.posing.RunFrames(1);
    EXPECT_FLOAT_EQ(s.editor->workingPose().muscles[MuscleIndex(Muscle_TYPE::RightArmDownUp)], 1.2f);
    s.editor->Undo();
    s.posing.RunFrames(1);
    EXPECT_EQ(s.editor->workingPose().muscles, before.muscles);
}

TEST(PoseEditor, HidingThePanelClosesTheEditor) {
    EditorScene s({});
    s.posing.AddModel(0);
    s.EnterEditMode();
    s.editor->SelectSphere("HeadBoneSphere");
    s.editor->CycleHandPicture();
    s.posing.RunFrames(1);
    ASSERT_TRUE(Shown(s.sliders[0]));
    s.panel->SetActive(false);  // the preset-pose interface
    s.posing.RunFrames(1);
    EXPECT_FALSE(s.editor->isEditing());
    EXPECT_TRUE(s.editor->spheres().empty());
    for (const ui::Slider* slider : s.sliders) EXPECT_FALSE(Shown(slider));
    EXPECT_EQ(s.captions[0]->text, "None");
    EXPECT_EQ(s.editor->handPicture(), HandPicture::Off);
}

TEST(PoseEditor, ChoosingAnotherSlotClosesTheEditor) {
    EditorScene s({});
    s.posing.AddModel(1);
    s.posing.AddModel(0);
    s.EnterEditMode();
    s.posing.slots->Select(Slot::At(0));  // the same slot again
    EXPECT_TRUE(s.editor->isEditing());
    s.posing.slots->Select(Slot::At(1));
    EXPECT_FALSE(s.editor->isEditing());
    EXPECT_TRUE(s.editor->spheres().empty());
}

TEST(PoseEditor, AModelArrivingInEditModeIsEditedOverItsAnimation) {
    EditorScene s({});
    s.EnterEditMode();
    PosedModel& model = s.posing.AddModel(0);
    s.posing.RunFrames(2);  // its animation starts after the editor's step was registered
    ASSERT_TRUE(s.editor->hasTakenPose());
    s.editor->SelectSphere("LeftUpperArmBoneSphere");
    s.posing.RunFrames(1);
    s.DragSlider(MuscleSlider::DownUp, 1.3f);
    s.posing.RunFrames(2);
    EXPECT_NEAR(model.ShownPose().muscles[kArmDownUp], 1.3f, 2e-3f);
}

TEST(PoseEditor, AnEmptySlotIsLeftAlone) {
    EditorScene s({});
    s.EnterEditMode();
    s.posing.RunFrames(2);
    EXPECT_FALSE(s.editor->hasTakenPose());
    EXPECT_TRUE(s.editor->spheres().empty());
    s.editor->MirrorWorkingPose();
    s.editor->Undo();
    EXPECT_FALSE(s.editor->TakeCurrentModelPose());
}

}  // namespace
}  // namespace kelvaro::testing
