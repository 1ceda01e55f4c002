// The posing component's store of original poses: the user's own poses, kept in the settings store under
// "OriginalHumanPose" (original_pose_table.h gives the text) and read once when the component is made.
//
// - The original category of the pose menu: pose buttons "<original label>-01" … "-60", each loading its
//   table slot onto the current model, switching to the original-pose interface and remembering the slot
//   for the current model slot.
// - Loading stops the slot's animation, writes a neutral pose and then the stored pose (an empty slot, or
//   no stored table, gives the default pose), and makes the slot the target of save and cancel. In edit
//   mode the loaded pose also becomes the editor's working pose.
// - Saving puts the pose editor's working pose into the target slot and writes the whole table; cancel
//   loads the target slot again; copy reads the current model's pose into the working pose; paste writes
//   the copied pose onto the current model and saves it (with nothing copied it only logs).
// - StorePose puts a pose from elsewhere (a pose file) into a slot, writes the table and loads the slot.
// - Choosing a model slot makes the original slot remembered for it the target again.
// A stored text that cannot be read is kept under kUnreadableBackupKey (the first free of that key and
// "…2", "…3", …), a warning is logged and the table starts empty.
#pragma once

#include <string>

#include "app/posing/original_pose_table.h"
#include "app/posing/pose_editor.h"
#include "app/posing/pose_library.h"
#include "app/slots/model_slots.h"
#include "app/slots/per_slot.h"
#include "app/ui/button_language.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings_store.h"

namespace kelvaro {

inline constexpr const char* kOriginalPoseKey = "OriginalHumanPose";
inline constexpr const char* kUnreadableBackupKey = "OriginalHumanPoseUnreadable";
inline constexpr const char* kNothingCopiedMessage = "ポーズされたコピーはありません";
inline constexpr size_t kOriginalPoseButtonCount = kPoseButtonCount;

class OriginalPoseStore : public Component {
public:
    struct Dependencies {
        Ref<ModelSlots> slots;
        Ref<PoseLibrary> posing;
        Ref<PoseEditor> editor;
        Ref<ButtonLanguage> language;
        // The menu's buttons (the pose library's) and the two that only preset categories show.
        std::array<Ref<ui::Button>, kPoseButtonCount> poseButtons;
        Ref<ui::Button> randomButton;
        Ref<ui::Button> catalogueButton;
        // Outlives the component; none, the poses last for the run.
        SettingsStore* settings = nullptr;
    };

    explicit OriginalPoseStore(Dependencies dependencies);

    const OriginalPoseTable& table() const { return table_; }
    size_t saveTarget() const { return saveTarget_; }
    bool hasCopy() const { return copied_; }

    void ShowOriginalCategory();
    void Load(size_t slot);
    void SaveWorkingPose();
    void StorePose(size_t slot, const HumanPose& pose);
    void CancelEdit() { Load(saveTarget_); }
    void CopyCurrentPose();
    void PasteCopiedPose();
    void RememberForCurrentModel(size_t slot);
    void UseRememberedSlot();

private:
    void ReadStoredTable();
    void WriteStoredTable();

    Ref<ModelSlots> modelSlots_;
    Ref<PoseLibrary> posing_;
    Ref<PoseEditor> editor_;
    Ref<ButtonLanguage> language_;
    std::array<Ref<ui::Button>, kPoseButtonCount> poseButtons_;
    Ref<ui::Button> randomButton_;
    Ref<ui::Button> catalogueButton_;
    SettingsStore* settings_;

    OriginalPoseTable table_;
    size_t saveTarget_ = 0;
    PerSlot<size_t> remembered_{};
    bool copied_ = false;
};

}  // namespace kelvaro
