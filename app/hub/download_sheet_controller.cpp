#include "app/hub/download_sheet_controller.h"

#include "app/hub/screen_renderers.h"

namespace kelvaro {

void DownloadSheetController::Opened(const hub::CharacterModel& characterModel, bool accepted,
                                     const HubResponse& onResponse) {
    model_.characterModel = characterModel;
    model_.active = true;
    model_.thumbnailLoad = true;
    model_.isAccepted = accepted;
    model_.progress = 0.0f;
    onResponse(CharacterDownloadRenderer(model_));
}

void DownloadSheetController::Open(const hub::CharacterModel& characterModel, const HubResponse& onResponse) {
    Opened(characterModel, true, onResponse);
}

void DownloadSheetController::OpenWithoutAccept(const hub::CharacterModel& characterModel,
                                                const HubResponse& onResponse) {
    Opened(characterModel, false, onResponse);
}

void DownloadSheetController::SeekTo(float progress, const HubResponse& onResponse) {
    model_.progress = progress;
    model_.thumbnailLoad = false;
    onResponse(CharacterDownloadRenderer(model_));
}

void DownloadSheetController::Close(const HubResponse& onResponse) {
    model_.characterModel.reset();
    model_.active = false;
    model_.thumbnailLoad = false;
    onResponse(CharacterDownloadRenderer(model_));
}

}  // namespace kelvaro
