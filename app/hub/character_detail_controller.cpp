#include "app/hub/character_detail_controller.h"

#include "app/hub/screen_renderers.h"

namespace kelvaro {

CharacterDetailController::CharacterDetailController(Dependencies dependencies)
    : d_(std::move(dependencies)) {}

void CharacterDetailController::ShowCharacterModel(const hub::CharacterModel& characterModel,
                                                   const HubResponse& onResponse) {
    model_.characterModel = characterModel;
    if (d_.api.GetLoggedInUserId() == characterModel.publisher.id) {
        d_.download.OpenWithoutAccept(characterModel, onResponse);
        return;
    }
    model_.isLicenseAccepted = false;
    model_.active = true;
    onResponse(CharacterDetailRenderer(model_));
}

void CharacterDetailController::CheckAccept(bool accepted, const HubResponse& onResponse) {
    model_.isLicenseAccepted = accepted;
    onResponse(CharacterDetailRenderer(model_));
}

void CharacterDetailController::HideCharacterModel(const HubResponse& onResponse) {
    model_.characterModel.reset();
    model_.active = false;
    onResponse(CharacterDetailRenderer(model_));
}

void CharacterDetailController::ShowError(const std::string& message, const HubResponse& onResponse) {
    model_.apiError = message;
    onResponse(ApiErrorRenderer(message));
}

void CharacterDetailController::UseCharacterModel(const HubResponse& onResponse) {
    d_.api.CheckLogin(onResponse, [this, onResponse](const hub::HubUser&) {
        if (!model_.characterModel || d_.loader.IsLoading()) return;
        const hub::CharacterModel record = *model_.characterModel;
        d_.download.Open(record, onResponse);
        model_.active = false;
        onResponse(CharacterDetailRenderer(model_));
        Download(record, onResponse);
    });
}

void CharacterDetailController::Download(const hub::CharacterModel& record, const HubResponse& onResponse) {
    AvatarLoadCallbacks callbacks;
    callbacks.progress = [this, onResponse](float progress) { d_.download.SeekTo(progress, onResponse); };
    callbacks.room = d_.makeRoom;
    callbacks.noRoom = [this, onResponse] {
        d_.download.Close(onResponse);
        ShowError(std::string(d_.texts.Get(hub_keys::kSlotsFull)), onResponse);
    };
    callbacks.loaded = [this, record, onResponse](const vrm::LoadedAvatar& avatar) {
        d_.download.Close(onResponse);
        d_.loaded.SetLoadedModel(record, avatar, onResponse);
        d_.list.HideCharacterModels(onResponse);
        model_.characterModel.reset();
    };
    callbacks.failed = [this, onResponse](const std::string& message) {
        ShowError(message, onResponse);
        d_.download.Close(onResponse);
    };
    d_.loader.Load(record, std::move(callbacks));
}

}  // namespace kelvaro
