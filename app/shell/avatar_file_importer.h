// The file import: the user picks an avatar file, and it is loaded into the current slot.
//
// ChooseAndLoad (the import control) tells the hand-off that the next avatar comes from a file, shows
// the loading panel and, 0.01 s later so that the panel is drawn before the picker covers the screen,
// opens the picker for the picker's "vrm" type, "glb", "gltf" and "zip"; if a picker is already open,
// the request is dropped and the open picker's answer ends the import. A cancel hides the panel; a chosen
// path goes to LoadFile.
//
// LoadFile(path) looks at the extension in lower case: ".vrm" loads as VRM (1.0 or 0.x), and a file that
// turns out to be neither is built as plain glTF from the data already parsed; ".gltf", ".glb" and ".zip"
// load as VRM 1.0 when they carry VRMC_vrm and as plain glTF otherwise; any other extension ends the import
// without a message. The load runs as a routine of this component: the file is read and parsed on the job
// pool while frames go on (the loading panel shown), then the avatar is built on the main thread; with
// `buildOverFrames` the loader builds one piece per frame and the interface keeps running. The import reads
// no slot: the hand-off files the avatar in the slot that is current when the load completes.
//
// Messages on the error text, in the device language (the English ones below, or their Japanese ones from
// the language tables); a later error replaces an earlier one, and a message is cleared after
// kErrorShownSeconds or as soon as an avatar is loaded:
//   an empty path                                    "The path does not exist."
//   no file at the path                              "The file does not exist."
//   the file does not parse, or cannot be built      "Conversion error" (the loader's reason is logged)
//   a plain glTF (no VRM data), so no humanoid       "This glTF model has no humanoid bones ..." (names the
//   files that work) a VRM whose humanoid bones are not usable        "This model has no humanoid bones and
//   cannot be posed."
// Plain glTF files are offered and loaded, but they carry no humanoid description, so they cannot be
// posed: such an avatar is destroyed before the hand-off and the slot stays empty.
//
// A finished avatar: its spring bones go to the fast spring-bone system (`useFastSpringBones`), its
// meshes keep updating off screen and are shown, the panel is hidden, then the hand-off's OnModelLoaded
// with no model id. Every way out of the import hides the loading panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/avatar_hand_off.h"
#include "app/ui/interface_texts.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/job_pool.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/os/file_picker.h"
#include "platform/ui/text.h"
#include "platform/vrm/await_strategy.h"
#include "platform/vrm/fast_spring_bone_system.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/loaded_avatar.h"
#include "platform/vrm/vrm_document.h"

namespace kelvaro {

inline constexpr float kErrorShownSeconds = 5.0f;

class AvatarFileImporter : public Component {
public:
    struct Settings {
        bool buildOverFrames = false;
        bool useFastSpringBones = true;
    };
    struct Dependencies {
        FilePicker& filePicker;  // must outlive the component
        JobPool& jobs;           // must outlive the component
        Ref<AvatarHandOff> handOff;
        Ref<vrm::FastSpringBoneSystem> fastSpringBones;  // the scene's fast spring-bone system
        Ref<GameObject> loadingPanel;
        Ref<ui::Text> errorText;
    };

    AvatarFileImporter(const Dependencies& dependencies, Settings settings);

    void ChooseAndLoad();
    void LoadFile(const std::string& path);

    static vrm::AwaitStrategy AwaitStrategyFor(bool overFrames) {
        return overFrames ? vrm::AwaitStrategy::SpreadOverFrames : vrm::AwaitStrategy::Immediate;
    }

protected:
    void Start() override;

private:
    void RequestFile();
    void OnPicked(std::optional<std::string> path);
    Routine Load(std::string path, bool asVrm);
    Task<vrm::LoadResult<vrm::LoadedAvatar>> Build(vrm::ParsedModelPtr parsed,
                                                   std::optional<vrm::VrmDocument> vrm);
    void FinishAvatar(const vrm::LoadedAvatar& avatar, GameObject& root);
    void ShowError(InterfaceText message);
    void ClearError();
    void HideLoadingPanel();

    FilePicker& filePicker_;
    JobPool& jobs_;
    Ref<AvatarHandOff> handOff_;
    Ref<vrm::FastSpringBoneSystem> fastSpringBones_;
    Ref<GameObject> loadingPanel_;
    Ref<ui::Text> errorText_;
    Settings settings_;
    std::string vrmFileType_;  // the picker's type for "vrm", asked when the component starts
};

}  // namespace kelvaro
