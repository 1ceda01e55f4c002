#include "app/posing/pose_file_transfer.h"

#include <filesystem>

#include "platform/engine/log.h"
#include "platform/humanoid/animator.h"
#include "platform/humanoid/human_pose_handler.h"
#include "platform/vrma/vrma_reader.h"
#include "platform/vrma/vrma_retarget.h"
#include "platform/vrma/vrma_writer.h"

namespace kelvaro {
namespace {

constexpr const char* kFileType = "vrma";

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string TwoDigits(size_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

PoseFileTransfer::PoseFileTransfer(const Dependencies& dependencies)
    : filePicker_(dependencies.filePicker),
      editor_(RequireRef(dependencies.editor, "the pose editor")),
      store_(RequireRef(dependencies.store, "the original-pose store")),
      status_(RequireRef(dependencies.status, "the pose file status text")) {}

const Avatar* PoseFileTransfer::CurrentAvatar() {
    Animator* model = editor_->CurrentModel();
    if (model == nullptr || model->avatar() == nullptr) {
        ShowStatus(kNoAvatarForPoseText);
        return nullptr;
    }
    return model->avatar().get();
}

void PoseFileTransfer::ExportCurrentPose() {
    if (CurrentAvatar() == nullptr) return;
    Animator* model = editor_->CurrentModel();
    HumanPoseHandler handler(model->avatar(), model->gameObject());
    HumanPose pose;
    handler.GetHumanPose(pose);
    Export(pose, "pose.vrma");
}

void PoseFileTransfer::ExportStoredPose() {
    const size_t slot = store_->saveTarget();
    Export(store_->table().PoseOf(slot), "original-" + TwoDigits(slot + 1) + ".vrma");
}

void PoseFileTransfer::Export(const HumanPose& pose, const std::string& suggestedName) {
    const Avatar* avatar = CurrentAvatar();
    if (avatar == nullptr) return;
    // Taken now: the avatar may be gone by the time the picker answers.
    const vrma::VrmaPose file = vrma::VrmaPoseFromHumanPose(avatar->skeleton(), pose);
    filePicker_.PickSaveFile(
        [self = Ref<PoseFileTransfer>(this), file](std::optional<std::string> path) {
            if (!self || !path) return;
            auto written = vrma::WriteVrmaFile(*path, file);
            self->ShowStatus(written ? "Pose written to " + FileName(*path) : written.error().message);
        },
        suggestedName, {filePicker_.ConvertExtensionToFileType(kFileType)});
}

void PoseFileTransfer::ImportIntoTarget() {
    if (CurrentAvatar() == nullptr) return;
    filePicker_.PickFile(
        [self = Ref<PoseFileTransfer>(this)](std::optional<std::string> path) {
            if (!self || !path) return;
            auto read = vrma::ReadVrmaFile(*path);
            if (!read) {
                self->ShowStatus(read.error().message);
                return;
            }
            const Avatar* avatar = self->CurrentAvatar();
            if (avatar == nullptr) return;
            const size_t slot = self->store_->saveTarget();
            self->store_->StorePose(slot, vrma::HumanPoseFromVrmaPose(avatar->skeleton(), read.value()));
            self->ShowStatus(FileName(*path) + " stored as original pose " + TwoDigits(slot + 1));
            self->poseStored.Invoke();
        },
        {filePicker_.ConvertExtensionToFileType(kFileType)});
}

void PoseFileTransfer::ShowStatus(std::string text) {
    LogInfo("pose file: " + text);
    status_->text = std::move(text);
}

}  // namespace kelvaro
