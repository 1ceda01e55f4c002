// The download sheet: opened asking (use and cancel, for the user's own models) or downloading (the
// progress, then "Loading now"), moved along by progress reports, and closed.
#pragma once

#include "app/hub/hub_renderers.h"
#include "app/hub/screen_models.h"

namespace kelvaro {

class DownloadSheetController {
public:
    const CharacterDownloadModel& model() const { return model_; }

    void Open(const hub::CharacterModel& characterModel, const HubResponse& onResponse);
    void OpenWithoutAccept(const hub::CharacterModel& characterModel, const HubResponse& onResponse);
    void SeekTo(float progress, const HubResponse& onResponse);
    void Close(const HubResponse& onResponse);

private:
    void Opened(const hub::CharacterModel& characterModel, bool accepted, const HubResponse& onResponse);

    CharacterDownloadModel model_;
};

}  // namespace kelvaro
