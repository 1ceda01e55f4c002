#include "app/posing/original_pose_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "tests/app/posing/editor_scene.h"
#include "tests/support/log_capture.h"

namespace kelvaro::testing {
namespace {

constexpr int kArmDownUp = MuscleIndex(Muscle_TYPE::LeftArmDownUp);

bool Logged(const LogCapture& log, std::string_view part) {
    for (const std::string& message : log.messages) {
        if (message.find(part) != std::string::npos) return true;
    }
    return false;
}

void ExpectSamePose(const HumanPose& actual, const HumanPose& expected, float tolerance) {
    for (int m = 0; m < kMuscleCount; ++m) {
        EXPECT_NEAR(actual.muscles[static_cast<size_t>(m)], expected.muscles[static_cast<size_t>(m)],
                    tolerance)
            << MuscleName(static_cast<Muscle_TYPE>(m));
    }
}

TEST(OriginalPoseStore, TheFirstSaveWritesEveryTableSlot) {
    SettingsFile file;
    EditorScene s(file.path());
    s.posing.AddModel(0);
    EXPECT_FALSE(s.settings.HasKey(kOriginalPoseKey));
    s.EnterEditMode();
    s.store->SaveWorkingPose();

    const std::string text = s.settings.GetString(kOriginalPoseKey);
    EXPECT_EQ(text.rfind("{\"musleValues\":[[", 0), 0u);
    auto table = OriginalPoseTable::FromJson(text);
    ASSERT_TRUE(table.has_value()) << table.error();
    int empty = 0;
    for (size_t slot = 0; slot < kOriginalPoseSlotCount; ++slot) empty += table.value().IsEmpty(slot) ? 1 : 0;
    EXPECT_EQ(empty, 99);
    EXPECT_FALSE(table.value().IsEmpty(0));
}

TEST(OriginalPoseStore, AnEmptySlotLoadsTheDefaultPoseAndStopsTheAnimation) {
    EditorScene s({});
    PosedModel& model = s.posing.AddModel(0);
    s.store->Load(12);
    EXPECT_FALSE(model.animator->enabled());
    EXPECT_EQ(s.store->saveTarget(), 12u);
    ExpectSamePose(model.ShownPose(), DefaultOriginalPose(), 2e-3f);
    s.posing.RunFrames(3);  // the stopped animation does not move it back
    ExpectSamePose(model.ShownPose(), DefaultOriginalPose(), 2e-3f);
}

TEST(OriginalPoseStore, ASavedPoseSurvivesARestartToTheBit) {
    SettingsFile file;
    HumanPose saved;
    {
        EditorScene s(file.path());
        s.posing.AddModel(0);
        s.store->Load(6);
        s.EnterEditMode();
        s.editor->SelectSphere("LeftUpperArmBoneSphere");
        s.posing.RunFrames(1);
        s.DragSlider(MuscleSlider::DownUp, 0.83f);
        s.editor->SelectSphere("HipsBoneSphere");
        s.posing.RunFrames(1);
        s.DragSlider(MuscleSlider::LeftRight, 0.2f);
        s.store->SaveWorkingPose();
        saved = s.editor->workingPose();
    }
    EditorScene restarted(file.path());
    restarted.posing.AddModel(0);
    EXPECT_FALSE(restarted.store->table().IsEmpty(6));
    const HumanPose stored = restarted.store->table().PoseOf(6);
    EXPECT_EQ(stored.muscles, saved.muscles);
    EXPECT_EQ(stored.bodyPosition, saved.bodyPosition);
    EXPECT_EQ(stored.bodyRotation, saved.bodyRotation);
    EXPECT_FLOAT_EQ(stored.muscles[kArmDownUp], 0.83f);

    restarted.store->Load(6);
    // The model shows the stored pose (as far as writing and reading muscles keeps them).
    EXPECT_NEAR(restarted.posing.models[0]->ShownPose().muscles[kArmDownUp], 0.83f, 2e-3f);
}

TEST(OriginalPoseStore, OriginalSlotFiveLoadsTableSlotFourAndBecomesTheSaveTarget) {
    EditorScene s({});
    PosedModel& model = s.posing.AddModel(0);
    s.store->ShowOriginalCategory();
    EXPECT_EQ(s.posing.poseButtons[4]->label, "Original-05");
    EXPECT_EQ(s.posing.poseButtons[59]->label, "Original-60");
    EXPECT_TRUE(s.posing.poseButtons[59]->gameObject().activeSelf());
    EXPECT_FALSE(s.posing.randomButton->gameObject().activeSelf());
    EXPECT_FALSE(s.posing.catalogueButton->gameObject().activeSelf());

    s.posing.poseButtons[4]->onClick.Invoke();
    EXPECT_EQ(s.store->saveTarget(), 4u);
    EXPECT_FALSE(model.animator->enabled());
    EXPECT_TRUE(s.posing.posing->showsOriginalInterface(Slot::At(0)));

    // Another model slot has its own remembered slot; coming back makes 4 the target again.
    s.posing.AddModel(1);
    EXPECT_EQ(s.store->saveTarget(), 0u);
    s.posing.slots->Select(Slot::At(0));
    EXPECT_EQ(s.store->saveTarget(), 4u);
}

TEST(OriginalPoseStore, CancelInEditModeReturnsToTheStoredPose) {
    EditorScene s({});
    PosedModel& model = s.posing.AddModel(0);
    s.store->Load(2);
    s.EnterEditMode();
    s.editor->SelectSphere("LeftUpperArmBoneSphere");
    s.posing.RunFrames(1);
    s.DragSlider(MuscleSlider::DownUp, -0.9f);
    ASSERT_NEAR(model.ShownPose().muscles[kArmDownUp], -0.9f, 2e-3f);

    s.store->CancelEdit();
    s.posing.RunFrames(2);
    EXPECT_EQ(s.editor->workingPose().muscles, DefaultOriginalPose().muscles);
    ExpectSamePose(model.ShownPose(), DefaultOriginalPose(), 2e-3f);
    EXPECT_FLOAT_EQ(s.sliders[0]->value(), DefaultOriginalPose().muscles[kArmDownUp]);
    s.editor->Undo();  // the cancel is one step
    s.posing.RunFrames(1);
    EXPECT_NEAR(model.ShownPose().muscles[kArmDownUp], -0.9f, 2e-3f);
}

TEST(OriginalPoseStore, PasteWithNothingCopiedChangesNothing) {
    SettingsFile file;
    EditorScene s(file.path());
    PosedModel& model = s.posing.AddModel(0);
    s.posing.RunFrames(1);
    const HumanPose shown = model.ShownPose();
    SetLogLevel(LogLevel::Debug);
    LogCapture log({LogLevel::Debug});
    s.store->PasteCopiedPose();
    SetLogLevel(LogLevel::Info);
    EXPECT_TRUE(Logged(log, kNothingCopiedMessage));
    EXPECT_FALSE(s.settings.HasKey(kOriginalPoseKey));
    EXPECT_EQ(model.ShownPose().muscles, shown.muscles);
}

TEST(OriginalPoseStore, CopyThenPasteStoresTheCopiedPoseInTheTarget) {
    EditorScene s({});
    PosedModel& model = s.posing.AddModel(0);
    s.posing.RunFrames(1);
    const HumanPose shown = model.ShownPose();
    s.store->CopyCurrentPose();
    EXPECT_TRUE(s.store->hasCopy());
    s.store->Load(9);  // the model now shows the default pose; 9 is the target
    s.store->PasteCopiedPose();
    ExpectSamePose(s.store->table().PoseOf(9), shown, 2e-3f);
    ExpectSamePose(model.ShownPose(), shown, 2e-3f);
}

TEST(OriginalPoseStore, AnUnreadableTextIsKeptAsideAndTheTableStartsEmpty) {
    SettingsFile file;
    {
        SettingsStore settings;
        ASSERT_TRUE(settings.Open(file.path()).has_value());
        ASSERT_TRUE(settings.SetString(kOriginalPoseKey, "{\"musleValues\":[[0.5,").has_value());
    }
    LogCapture log({LogLevel::Warning});
    {
        EditorScene s(file.path());
        for (size_t slot = 0; slot < kOriginalPoseSlotCount; ++slot)
            EXPECT_TRUE(s.store->table().IsEmpty(slot));
        EXPECT_EQ(s.settings.GetString(kUnreadableBackupKey), "{\"musleValues\":[[0.5,");
        EXPECT_FALSE(s.settings.HasKey(kOriginalPoseKey));
        EXPECT_TRUE(Logged(log, kUnreadableBackupKey));
        s.posing.AddModel(0);
        s.EnterEditMode();
        s.store->SaveWorkingPose();
    }
    // A later damaged text does not replace the first one kept.
    {
        SettingsStore settings;
        ASSERT_TRUE(settings.Open(file.path()).has_value());
        ASSERT_TRUE(settings.SetString(kOriginalPoseKey, "garbage").has_value());
    }
    EditorScene again(file.path());
    EXPECT_EQ(again.settings.GetString(kUnreadableBackupKey), "{\"musleValues\":[[0.5,");
    EXPECT_EQ(again.settings.GetString(std::string(kUnreadableBackupKey) + "2"), "garbage");
}

}  // namespace
}  // namespace kelvaro::testing
