// The renderers of the character screens (snapshots, as in hub_renderers.h):
//   CharacterListRenderer      hides the error line; shows the list (or hides it and stops), marks the
//                              active tab, loads the account's icon, rebuilds the entries from every page
//                              fetched so far (a tap opens the model), and shows "see more" exactly when
//                              there is a next page; the buttons of the last downloaded model show once
//                              there is one;
//   CharacterDetailRenderer    shows or hides the overlay and the detail sheet: portrait, names, the
//                              heading and the eight decorated condition lines, and the agreement box
//                              and the use button (reacting only while the box is ticked) — those two
//                              hidden for the last downloaded model's terms;
//   CharacterDownloadRenderer  shows or hides the overlay and the download sheet: portrait and names when
//                              asked, then either use and cancel (an own model) or the progress, which
//                              gives way to "Loading now" at 1;
//   CharacterPropertyRenderer  shows or hides the overlay and the property sheet with its lines and the
//                              materials (a material with KHR_materials_unlit says so).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/hub/hub_renderers.h"
#include "app/hub/screen_models.h"

namespace kelvaro {

class CharacterListRenderer : public HubRenderer {
public:
    CharacterListRenderer(const CharacterListModel& model, bool hasLoadedModel);
    void Rendering(const HubRootView& root, const HubRenderContext& context) const override;

private:
    bool active_;
    CharacterListTab activeTab_;
    std::optional<hub::HubUser> currentUser_;
    std::vector<hub::CharacterModel> characterModels_;
    bool hasNext_;
    bool hasLoadedModel_;
};

class CharacterDetailRenderer : public HubRenderer {
public:
    explicit CharacterDetailRenderer(const CharacterDetailModel& model);
    // The last downloaded model's conditions, without the agreement box and the use button.
    explicit CharacterDetailRenderer(const LoadedCharacterModel& model);
    void Rendering(const HubRootView& root, const HubRenderContext& context) const override;

private:
    bool active_;
    std::optional<hub::CharacterModel> characterModel_;
    bool licenseAccepted_;
    bool isLoaded_;
};

class CharacterDownloadRenderer : public HubRenderer {
public:
    explicit CharacterDownloadRenderer(const CharacterDownloadModel& model);
    void Rendering(const HubRootView& root, const HubRenderContext& context) const override;

private:
    bool active_;
    bool isAccepted_;
    bool thumbnailLoad_;
    std::optional<hub::CharacterModel> characterModel_;
    float progress_;
};

class CharacterPropertyRenderer : public HubRenderer {
public:
    explicit CharacterPropertyRenderer(const CharacterPropertyModel& model);
    void Rendering(const HubRootView& root, const HubRenderContext& context) const override;

private:
    bool active_;
    std::optional<hub::ModelProperty> property_;
};

// A material's line on the property sheet: its name decorated, and the unlit extension when it has it.
std::string MaterialLine(const hub::MaterialRecord& material);

}  // namespace kelvaro
