#include "app/scene/avatar_title.h"

#include "platform/vrm/vrm_meta.h"

namespace kelvaro {

std::string CurrentAvatarName(const MainScene& scene) {
    const GameObject* avatar = scene.placement->CurrentAvatar();
    if (avatar == nullptr) return {};
    if (const auto* meta = avatar->GetComponent<vrm::VrmMeta>(); meta != nullptr && !meta->title.empty())
        return meta->title;
    return scene.handOff->record(scene.slots->current()).characterName;
}

std::string WindowTitle(const std::string& avatarName) {
    return avatarName.empty() ? "Kelvaro" : "Kelvaro — " + avatarName;
}

}  // namespace kelvaro
