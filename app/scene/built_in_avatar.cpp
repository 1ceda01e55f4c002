#include "app/scene/built_in_avatar.h"

#include <optional>

#include "app/shell/humanoid_animator.h"
#include "platform/engine/log.h"
#include "platform/vrm/avatar_importer.h"
#include "platform/vrm/gltf_parser.h"
#include "platform/vrm/vrm_document.h"

namespace kelvaro {

SceneResult<vrm::LoadedAvatar> LoadBuiltInAvatar(Scene& scene, JobPool& jobs,
                                                 const std::filesystem::path& file) {
    const std::string failure = "cannot load the built-in avatar " + file.string() + ": ";
    vrm::LoadResult<vrm::ParsedModelPtr> parsed = vrm::ParseModelFile(file.string());
    if (!parsed) return SceneError{failure + parsed.error().message};
    vrm::LoadResult<vrm::VrmDocument> vrmData = vrm::ReadVrm(*parsed.value());
    if (!vrmData) return SceneError{failure + vrmData.error().message};
    vrm::LoadResult<vrm::LoadedAvatar> built =
        vrm::AvatarImporter(scene, jobs, parsed.value(), std::move(vrmData.value())).LoadNow();
    if (!built) return SceneError{failure + built.error().message};
    GameObject* root = built.value().root();
    if (root == nullptr || FindHumanoidAnimator(*root) == nullptr) {
        if (root != nullptr) scene.Destroy(*root);
        return SceneError{failure + "it has no humanoid bones to pose"};
    }
    return std::move(built.value());
}

void BuiltInAvatar::Start() {
    GameObject* root = avatar_.root();
    if (root == nullptr) {
        LogError("the built-in avatar was destroyed before it could be handed to the shell");
        return;
    }
    avatar_.ReplaceSpringBonesWithFastSystem(*springs_);
    avatar_.EnableUpdateWhenOffscreen();
    avatar_.ShowMeshes();
    handOff_->SetSource(AvatarSource::File);
    handOff_->OnModelLoaded(std::nullopt, *root);
}

}  // namespace kelvaro
