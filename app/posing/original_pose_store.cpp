#include "app/posing/original_pose_store.h"

#include "platform/engine/log.h"
#include "platform/humanoid/human_pose_handler.h"

namespace kelvaro {
namespace {

// The neutral pose written before a stored one: every muscle 0, at the root, upright.
HumanPose NeutralPose() {
    return HumanPose{};
}

std::string SlotButtonLabel(const std::string& categoryLabel, size_t button) {
    const size_t number = button + 1;
    return categoryLabel + (number < 10 ? "-0" : "-") + std::to_string(number);
}

}  // namespace

OriginalPoseStore::OriginalPoseStore(Dependencies dependencies)
    : modelSlots_(RequireRef(dependencies.slots, "the model slots")),
      posing_(RequireRef(dependencies.posing, "the pose library")),
      editor_(RequireRef(dependencies.editor, "the pose editor")),
      language_(RequireRef(dependencies.language, "the button language")),
      poseButtons_(dependencies.poseButtons),
      randomButton_(RequireRef(dependencies.randomButton, "the random button")),
      catalogueButton_(RequireRef(dependencies.catalogueButton, "the pose-catalogue button")),
      settings_(dependencies.settings) {
    for (const Ref<ui::Button>& button : poseButtons_) RequireRef(button, "a pose button");
    ReadStoredTable();
    modelSlots_->currentChanged.AddPersistentListener([this](Slot) { UseRememberedSlot(); }, this);
}

void OriginalPoseStore::ReadStoredTable() {
    if (settings_ == nullptr || !settings_->HasKey(kOriginalPoseKey)) return;
    const std::string text = settings_->GetString(kOriginalPoseKey);
    auto read = OriginalPoseTable::FromJson(text);
    if (read) {
        table_ = std::move(read.value());
        return;
    }
    // The user's poses must not be lost to a damaged text: keep it aside and start empty.
    std::string backupKey = kUnreadableBackupKey;
    for (int n = 2; settings_->HasKey(backupKey); ++n) backupKey = kUnreadableBackupKey + std::to_string(n);
    // Once kept aside, the damaged text no longer stands in the key, so it is not kept twice.
    const bool kept = settings_->SetString(backupKey, text) && settings_->DeleteKey(kOriginalPoseKey);
    LogWarning(std::string("The stored original poses cannot be read (") + read.error() + "); " +
               (kept ? "the text is kept under \"" + backupKey + "\"" : "the text stays where it is") +
               " and the poses start empty");
}

void OriginalPoseStore::ShowOriginalCategory() {
    randomButton_->gameObject().SetActive(false);
    catalogueButton_->gameObject().SetActive(false);
    const std::string label = language_->button(LabelledButton::OriginalCategory)->label;
    for (size_t k = 0; k < poseButtons_.size(); ++k) {
        const Ref<ui::Button>& button = poseButtons_[k];
        button->gameObject().SetActive(false);
        button->label = SlotButtonLabel(label, k);
        button->Refresh();
    }
    for (size_t k = 0; k < kOriginalPoseButtonCount; ++k) {
        const Ref<ui::Button>& button = poseButtons_[k];
        button->gameObject().SetActive(true);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, k] { Load(k); }, this);
        button->onClick.AddListener([this] { posing_->ShowOriginalInterface(); }, this);
        button->onClick.AddListener([this, k] { RememberForCurrentModel(k); }, this);
        button->Refresh();
    }
}

void OriginalPoseStore::Load(size_t slot) {
    KELVARO_CHECK(slot < kOriginalPoseSlotCount, "an original-pose slot");
    Animator* model = editor_->CurrentModel();
    if (model == nullptr || model->avatar() == nullptr) return;
    // The slot's clips must no longer move the model.
    model->SetEnabled(false);
    HumanPoseHandler handler(model->avatar(), model->gameObject());
    handler.SetHumanPose(NeutralPose());
    const HumanPose stored = table_.PoseOf(slot);
    handler.SetHumanPose(stored);
    // Without this the editor would write its pose over the loaded one, and cancel would undo nothing.
    editor_->TakeLoadedPose(stored);
    saveTarget_ = slot;
}

void OriginalPoseStore::SaveWorkingPose() {
    table_.Store(saveTarget_, editor_->workingPose());
    WriteStoredTable();
}

void OriginalPoseStore::StorePose(size_t slot, const HumanPose& pose) {
    KELVARO_CHECK(slot < kOriginalPoseSlotCount, "an original-pose slot");
    table_.Store(slot, pose);
    WriteStoredTable();
    Load(slot);
}

void OriginalPoseStore::WriteStoredTable() {
    if (settings_ == nullptr) return;
    if (auto status = settings_->SetString(kOriginalPoseKey, table_.ToJson()); !status) {
        LogWarning("The original poses cannot be saved: " + status.error().message);
    }
}

void OriginalPoseStore::CopyCurrentPose() {
    if (editor_->TakeCurrentModelPose()) copied_ = true;
}

void OriginalPoseStore::PasteCopiedPose() {
    if (!copied_) {
        LogDebug(kNothingCopiedMessage);
        return;
    }
    if (!editor_->PutWorkingPoseOnCurrentModel()) return;
    SaveWorkingPose();
}

void OriginalPoseStore::RememberForCurrentModel(size_t slot) {
    remembered_[modelSlots_->current()] = slot;
}

void OriginalPoseStore::UseRememberedSlot() {
    saveTarget_ = remembered_[modelSlots_->current()];
}

}  // namespace kelvaro
