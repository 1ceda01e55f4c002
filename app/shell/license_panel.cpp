#include "app/shell/license_panel.h"

#include <optional>
#include <utility>

#include "app/shell/license_terms.h"
#include "platform/engine/check.h"
#include "platform/vrm/vrm_meta.h"

namespace kelvaro {

FeaturedCharacter ReadFeaturedCharacter(const SettingsStore& settings) {
    return {settings.GetString(kFeaturedNameKey), settings.GetString(kFeaturedProfileKey),
            settings.GetString(kFeaturedHomePageKey)};
}

LicensePanel::LicensePanel(Controls controls, std::function<const SlotRecord&(Slot)> records,
                           std::function<const GameObject*(Slot)> avatars, FeaturedCharacter featured)
    : controls_(std::move(controls)),
      records_(std::move(records)),
      avatars_(std::move(avatars)),
      featured_(std::move(featured)) {
    RequireRef(controls_.panel, "the licence panel");
    RequireRef(controls_.portrait, "the licence panel's portrait");
    RequireRef(controls_.characterName, "the licence panel's character name");
    RequireRef(controls_.publisherName, "the licence panel's publisher name");
    RequireRef(controls_.profileLink, "the creator's profile link");
    RequireRef(controls_.homePageLink, "the creator's home-page link");
    RequireRef(controls_.terms, "the licence panel's terms");
    RequireRef(controls_.licensePage, "the licence page link");
    for (const Ref<ui::RawImage>& picture : controls_.slotPictures) RequireRef(picture, "a slot's picture");
    KELVARO_CHECK(static_cast<bool>(records_), "the slots' records");
    KELVARO_CHECK(static_cast<bool>(avatars_), "the slots' avatars");
}

void LicensePanel::ShowTerms(Slot slot) {
    const GameObject* avatar = avatars_(slot);
    const vrm::VrmMeta* meta = avatar != nullptr ? avatar->GetComponent<vrm::VrmMeta>() : nullptr;
    LicenseTerms terms = DescribeLicense(meta, scene().language());
    controls_.terms->text = JoinLines(terms.lines);
    controls_.licensePage->gameObject().SetActive(terms.page.has_value());
    controls_.licensePage->SetAddress(std::move(terms.page));
}

void LicensePanel::ShowSlot(Slot slot) {
    const SlotRecord& record = records_(slot);
    controls_.portrait->texture = record.portrait ? record.portrait : controls_.slotPictures[slot]->texture;
    const auto shown = [this](const std::string& text) { return text.empty() ? controls_.noName : text; };
    controls_.characterName->text = shown(record.characterName);
    controls_.publisherName->text = shown(record.publisherName);
    ShowTerms(slot);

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
