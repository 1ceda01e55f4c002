// Poses that travel between avatars and programs as VRM Animation files (".vrma", platform/vrma).
//
// - ExportCurrentPose: the current model's pose as it stands (the editor's working pose while editing).
// - ExportStoredPose: the original pose in the store's target slot (the default pose for an empty one).
// - ImportIntoTarget: a chosen file's pose goes into the store's target slot, is stored and loaded.
// Poses cross through muscle space: the current model's skeleton turns muscles into bone turns and back,
// so a file made from an avatar of other proportions poses this one the same way. Exports ask for the
// file to write (offering "pose.vrma" or "original-NN.vrma"), the import for the file to read. Every
// outcome is one line on the status text: the written or read file's name, or what went wrong. With no
// avatar in the current slot nothing happens but that message. `poseStored` is raised after an import
// has stored its pose.
#pragma once

#include <string>

#include "app/posing/original_pose_store.h"
#include "app/posing/pose_editor.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/os/file_picker.h"
#include "platform/ui/event.h"
#include "platform/ui/text.h"
#include "platform/vrma/vrma_pose.h"

namespace kelvaro {

inline constexpr const char* kNoAvatarForPoseText = "No avatar in this slot to take the pose.";

class PoseFileTransfer : public Component {
public:
    struct Dependencies {
        FilePicker& filePicker;  // must outlive the component
        Ref<PoseEditor> editor;
        Ref<OriginalPoseStore> store;
        Ref<ui::Text> status;
    };

    explicit PoseFileTransfer(const Dependencies& dependencies);

    void ExportCurrentPose();
    void ExportStoredPose();
    void ImportIntoTarget();

    ui::Event<> poseStored;

private:
    const Avatar* CurrentAvatar();
    void Export(const HumanPose& pose, const std::string& suggestedName);
    void ShowStatus(std::string text);

    FilePicker& filePicker_;
    Ref<PoseEditor> editor_;
    Ref<OriginalPoseStore> store_;
    Ref<ui::Text> status_;
};

}  // namespace kelvaro
