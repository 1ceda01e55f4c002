// The character list: the user's own models, the hearted ones and the staff picks, ten a page. Showing
// the list or changing the tab (after the login check) asks for the tab's first page, which replaces the
// list; "see more" appends the next page while there is one. Only the answer to the latest request of
// the list counts, so switching tabs quickly never mixes two tabs. A service error shows on the error
// line and leaves the list as it was.
#pragma once

#include "app/hub/api_controller.h"
#include "app/hub/screen_models.h"
#include "app/hub/screen_renderers.h"

namespace kelvaro {

inline constexpr int kCharacterListPageSize = 10;

class CharacterListController {
public:
    // `loaded` tells whether a model has been downloaded (the list then offers its terms and property).
    CharacterListController(ApiController& api, const LoadedCharacterModel& loaded);

    const CharacterListModel& model() const { return model_; }

    void ShowCharacterModels(const HubResponse& onResponse);
    void ChangeTab(CharacterListTab tab, const HubResponse& onResponse);
    void ShowNextCharacterModels(const HubResponse& onResponse);
    void HideCharacterModels(const HubResponse& onResponse);

private:
    void TabRequest(CharacterListTab tab, const HubResponse& onResponse);
    void ShowError(const HubResponse& onResponse, const hub::HubError& error);
    CharacterListRenderer Renderer() const;

    ApiController& api_;
    const LoadedCharacterModel& loaded_;
    CharacterListModel model_;
    std::uint64_t latestRequest_ = 0;
};

}  // namespace kelvaro
