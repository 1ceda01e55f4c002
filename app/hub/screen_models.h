// The state of the Hub's character screens, one struct per screen: the list (its tab, the account, the
// models of every page fetched so far and the link to the next page), the detail sheet, the download
// sheet, the last downloaded model and its property sheet. `active` means the screen is shown; `apiError`
// is the message of the service's last error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/hubclient/hub_records.h"

namespace kelvaro {

// The tabs of the list, in the order of the tab bar.
enum class CharacterListTab : std::int32_t { Yours = 0, Like = 1, Pickup = 2 };

struct CharacterListModel {
    bool active = false;
    std::string apiError;
    CharacterListTab activeTab = CharacterListTab::Yours;
    std::optional<hub::HubUser> currentUser;
    std::vector<hub::CharacterModel> characterModels;
    std::string nextHref;  // empty: the last page

    void MergeCharacterModels(const std::vector<hub::CharacterModel>& page) {
        characterModels.insert(characterModels.end(), page.begin(), page.end());
    }
};

struct CharacterDetailModel {
    bool active = false;
    std::string apiError;
    std::optional<hub::CharacterModel> characterModel;
    bool isLicenseAccepted = false;
};

struct CharacterDownloadModel {
    bool active = false;
    float progress = 0.0f;
    bool thumbnailLoad = false;  // the next rendering shows the portrait and the names again
    bool isAccepted = false;     // downloading (false: asking with use and cancel)
    std::optional<hub::CharacterModel> characterModel;
};

struct LoadedCharacterModel {
    bool active = false;  // its conditions of use are shown
    std::optional<hub::CharacterModel> characterModel;
};

struct CharacterPropertyModel {
    bool active = false;
    std::string apiError;
    std::optional<hub::ModelProperty> property;
};

}  // namespace kelvaro
