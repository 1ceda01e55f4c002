// The Hub screens' views: passive interface objects that renderers write to. The root holds the error
// line, the sign-in panel, the character list, the overlay behind the sheets, and the detail, download
// and property sheets. Built by the panels (login_panel.h, hub_panels.h).
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/hubclient/license_class.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace kelvaro {

struct LoginView {
    Ref<GameObject> panel;
    Ref<GameObject> codeField;  // the labelled code input
    Ref<ui::Text> codeFieldLabel;
    Ref<ui::InputField> codeInput;
    Ref<GameObject> accountInfo;  // the account's name (and, with the image loader, its icon)
    Ref<ui::Text> accountName;
    Ref<ui::Button> loginButton;  // sends the typed code
    Ref<ui::Button> logoutButton;
    Ref<ui::Button> loginConnectButton;  // starts the sign-in
    Ref<ui::Button> closeButton;
    Ref<ui::Text> connectionFailureMessage;
    Ref<ui::Text> loginFailureMessage;
};

// One entry of a list the renderers rebuild: a button over a picture, or a line of text.
struct ThumbnailView {
    Ref<ui::Button> button;
    Ref<ui::RawImage> picture;
};

inline constexpr std::size_t kCharacterListTabCount = 3;

struct CharacterListView {
    Ref<GameObject> panel;
    std::array<Ref<ui::Button>, kCharacterListTabCount> tabs;
    std::array<Ref<GameObject>, kCharacterListTabCount> activeMarks;  // shown under the active tab
    Ref<ui::RawImage> userIcon;
    Ref<GameObject> thumbnails;  // the scroll list's content; its children are the entries
    // Makes the entry at `index` (from 0) under `thumbnails`.
    std::function<ThumbnailView(std::size_t index)> makeThumbnail;
    Ref<ui::Button> seeMoreButton;
    Ref<ui::Button> loadedLicenseButton;   // the last downloaded model's conditions of use
    Ref<ui::Button> loadedPropertyButton;  // its property sheet
    Ref<ui::Button> logoutButton;
    Ref<ui::Button> closeButton;
};

// The character's portrait and names, on the detail and the download sheets.
struct CharacterHeader {
    Ref<ui::RawImage> portrait;
    Ref<ui::Text> characterName;
    Ref<ui::Text> modelName;
    Ref<ui::Text> publisherName;
};

struct CharacterDetailView {
    Ref<GameObject> panel;
    CharacterHeader header;
    Ref<ui::Text> useConditionsHeading;
    std::array<Ref<ui::Text>, hub::kLicenseConditionCount> conditions;  // in LicenseCondition order
    Ref<ui::Button> acceptButton;
    Ref<ui::Button> cancelButton;
    Ref<GameObject> agreement;  // the agreement box with its label
    Ref<ui::Toggle> agreementToggle;
    Ref<ui::Text> agreementLabel;
};

struct CharacterDownloadView {
    Ref<GameObject> panel;
    CharacterHeader header;
    Ref<ui::Slider> progress;
    Ref<ui::Text> loadingMessage;
    Ref<GameObject> buttonGroup;
    Ref<ui::Button> acceptButton;
    Ref<ui::Button> cancelButton;
};

inline constexpr std::size_t kPropertyLineCount = 10;

struct CharacterPropertyView {
    Ref<GameObject> panel;
    Ref<ui::Text> heading;
    // Model id, VRM version, exporter version, then the triangle, mesh, sub-mesh, morph, texture, joint
    // and material counts.
    std::array<Ref<ui::Text>, kPropertyLineCount> lines;
    Ref<GameObject> materials;  // the list's content; its children are the lines
    std::function<Ref<ui::Text>(std::size_t index)> makeMaterialLine;
    Ref<ui::Button> closeButton;
};

struct HubRootView {
    Ref<GameObject> apiErrorLine;  // shown and hidden as one
    Ref<ui::Text> apiErrorMessage;
    LoginView login;
    CharacterListView characterList;
    Ref<GameObject> overlay;  // covers the screen behind the sheets
    CharacterDetailView detail;
    CharacterDownloadView download;
    CharacterPropertyView property;
};

}  // namespace kelvaro
