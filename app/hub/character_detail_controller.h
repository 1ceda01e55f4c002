// A character's detail sheet and the road from it to an avatar in a slot. Opening a model shows its
// conditions of use with the agreement box unticked, or, for the user's own model, goes straight to the
// download sheet's use and cancel. Using it (after the login check) closes the sheet, opens the download
// sheet with its progress and loads the avatar; once loaded, the download sheet and the list close and
// the avatar goes to the shell. A failure closes the download sheet and shows its message on the error
// line; when all five slots hold an avatar, nothing is built (the file stays in the model cache) and the
// error line says so.
#pragma once

#include <functional>

#include "app/hub/api_controller.h"
#include "app/hub/avatar_loader.h"
#include "app/hub/character_list_controller.h"
#include "app/hub/download_sheet_controller.h"
#include "app/hub/hub_texts.h"
#include "app/hub/loaded_model_controller.h"
#include "app/hub/screen_models.h"

namespace kelvaro {

class CharacterDetailController {
public:
    struct Dependencies {
        ApiController& api;
        CharacterListController& list;
        DownloadSheetController& download;
        LoadedModelController& loaded;
        HubAvatarLoader& loader;
        const HubTranslator& texts;
        // Makes the current slot one that can take the avatar; false when all five are filled. Empty:
        // there is always room.
        std::function<bool()> makeRoom;
    };

    explicit CharacterDetailController(Dependencies dependencies);
    const CharacterDetailModel& model() const { return model_; }

    void ShowCharacterModel(const hub::CharacterModel& characterModel, const HubResponse& onResponse);
    void CheckAccept(bool accepted, const HubResponse& onResponse);
    void UseCharacterModel(const HubResponse& onResponse);
    void HideCharacterModel(const HubResponse& onResponse);

private:
    void Download(const hub::CharacterModel& record, const HubResponse& onResponse);
    void ShowError(const std::string& message, const HubResponse& onResponse);

    Dependencies d_;
    CharacterDetailModel model_;
};

}  // namespace kelvaro
