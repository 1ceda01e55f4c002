#include "app/shell/license_panel.h"

#include <optional>
#include <utility>

#include "platform/engine/check.h"

namespace kelvaro {

FeaturedCharacter ReadFeaturedCharacter(const SettingsStore& settings) {
    return {settings.GetString(kFeaturedNameKey), settings.GetString(kFeaturedProfileKey),
            settings.GetString(kFeaturedHomePageKey)};
}

LicensePanel::LicensePanel(Controls controls, std::function<const SlotRecord&(Slot)> records,
                           FeaturedCharacter featured)
    : controls_(std::move(controls)), records_(std::move(records)), featured_(std::move(featured)) {
    RequireRef(controls_.panel, "the licence panel");
    RequireRef(controls_.portrait, "the licence panel's portrait");
    RequireRef(controls_.characterName, "the licence panel's character name");
    RequireRef(controls_.publisherName, "the licence panel's publisher name");
    RequireRef(controls_.profileLink, "the creator's profile link");
    RequireRef(controls_.homePageLink, "the creator's home-page link");
    for (const Ref<ui::RawImage>& picture : controls_.slotPictures) RequireRef(picture, "a slot's picture");
    KELVARO_CHECK(static_cast<bool>(records_), "the slots' records");
}

void LicensePanel::ShowSlot(Slot slot) {
    const SlotRecord& record = records_(slot);
    controls_.portrait->texture = record.portrait ? record.portrait : controls_.slotPictures[slot]->texture;
    const auto shown = [this](const std::string& text) { return text.empty() ? controls_.noName : text; };
    controls_.characterName->text = shown(record.characterName);
    controls_.publisherName->text = shown(record.publisherName);

    const bool featured = !featured_.name.empty() && record.characterName == featured_.name;
    const auto address = [featured](const std::string& configured) {
        return featured ? std::optional<std::string>(configured) : std::nullopt;
    };
    controls_.profileLink->SetAddress(address(featured_.profileAddress));
    controls_.homePageLink->SetAddress(address(featured_.homePageAddress));
    controls_.profileLink->gameObject().SetActive(featured);
    controls_.homePageLink->gameObject().SetActive(featured);
    controls_.panel->SetActive(true);
}

}  // namespace kelvaro
