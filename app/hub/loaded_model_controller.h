// The last downloaded model and its property sheet. SetLoadedModel keeps the model's record, asks the
// service for its property sheet (kept without showing it; a service error shows on the error line) and
// hands the avatar to the shell. Its conditions of use and its property sheet can be shown again.
#pragma once

#include <functional>
#include <string>

#include "app/hub/api_controller.h"
#include "app/hub/screen_models.h"
#include "platform/vrm/loaded_avatar.h"

namespace kelvaro {

// Where a built avatar goes: the shell's hand-off (with the Hub model's id).
using AvatarHandOver = std::function<void(const std::string& modelId, const vrm::LoadedAvatar& avatar)>;

class PropertySheetController {
public:
    explicit PropertySheetController(ApiController& api) : api_(api) {}
    const CharacterPropertyModel& model() const { return model_; }

    void GetCharacterModelProperty(const hub::CharacterModel& characterModel, const HubResponse& onResponse);
    void ShowCharacterModelProperty(const HubResponse& onResponse);
    void HideCharacterModelProperty(const HubResponse& onResponse);

private:
    ApiController& api_;
    CharacterPropertyModel model_;
};

class LoadedModelController {
public:
    LoadedModelController(PropertySheetController& property, AvatarHandOver handOver);
    const LoadedCharacterModel& model() const { return model_; }

    void SetLoadedModel(const hub::CharacterModel& characterModel, const vrm::LoadedAvatar& avatar,
                        const HubResponse& onResponse);
    void ShowLoadedCharacterModel(const HubResponse& onResponse);
    void HideLoadedCharacterModel(const HubResponse& onResponse);

private:
    PropertySheetController& property_;
    AvatarHandOver handOver_;
    LoadedCharacterModel model_;
};

}  // namespace kelvaro
