#include "app/hub/loaded_model_controller.h"

#include "app/hub/screen_renderers.h"

namespace kelvaro {

void PropertySheetController::GetCharacterModelProperty(const hub::CharacterModel& characterModel,
                                                        const HubResponse& onResponse) {
    api_.CheckLogin(onResponse, [this, id = characterModel.id, onResponse](const hub::HubUser&) {
        api_.Request<hub::ModelProperty>(
            [id](hub::HubClient& client) { return client.api().Property(id); },
            [this](hub::ModelProperty property) { model_.property = std::move(property); },
            [this, onResponse](const hub::HubError& error) {
                model_.apiError = error.message;
                onResponse(ApiErrorRenderer(error.message));
            });
    });
}

void PropertySheetController::ShowCharacterModelProperty(const HubResponse& onResponse) {
    model_.active = true;
    onResponse(CharacterPropertyRenderer(model_));
}

void PropertySheetController::HideCharacterModelProperty(const HubResponse& onResponse) {
    model_.active = false;
    onResponse(CharacterPropertyRenderer(model_));
}

LoadedModelController::LoadedModelController(PropertySheetController& property, AvatarHandOver handOver)
    : property_(property), handOver_(std::move(handOver)) {}

void LoadedModelController::SetLoadedModel(const hub::CharacterModel& characterModel,
                                           const vrm::LoadedAvatar& avatar, const HubResponse& onResponse) {
    model_.characterModel = characterModel;
    property_.GetCharacterModelProperty(characterModel, onResponse);
    if (handOver_) handOver_(characterModel.id, avatar);
}

void LoadedModelController::ShowLoadedCharacterModel(const HubResponse& onResponse) {
    model_.active = true;
    onResponse(CharacterDetailRenderer(model_));
}

void LoadedModelController::HideLoadedCharacterModel(const HubResponse& onResponse) {
    model_.active = false;
    onResponse(CharacterDetailRenderer(model_));
}

}  // namespace kelvaro
