// The licence panel: the portrait, character name and publisher name recorded for a slot's avatar when
// it was handed off (AvatarHandOff::record), so the user can see whose character is on stage; each slot's
// licence button opens it for its slot (ShowSlot).
//
// For one featured character, named in the settings, the panel also offers two link buttons to its
// creator's pages (a social-media profile, a home page). They are shown, with the configured addresses,
// only when the recorded name equals the featured name exactly (letter case and spacing count); else
// both are hidden and hold no address. No featured name (the default) shows them for no one.
// A slot without a recorded portrait shows its slot button's picture (a VRM file's thumbnail), and an
// empty name or publisher shows `noName` in its place (a file loaded before the Hub was used).
//
// Below the names the panel lists the licence terms of the slot's avatar from its VRM meta, in the
// scene's language (license_terms.h), and a link button opens the avatar's licence page; it is shown,
// holding the address, only when the meta names a web address.
#pragma once

#include <functional>
#include <string>

#include "app/shell/avatar_hand_off.h"
#include "app/slots/per_slot.h"
#include "app/ui/link_button.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace kelvaro {

// Settings keys of the featured character.
inline constexpr const char* kFeaturedNameKey = "FeaturedCharacterName";
inline constexpr const char* kFeaturedProfileKey = "FeaturedCharacterProfileURL";
inline constexpr const char* kFeaturedHomePageKey = "FeaturedCharacterHomePageURL";

struct FeaturedCharacter {
    std::string name;
    std::string profileAddress;
    std::string homePageAddress;
};

// Missing keys read as empty.
FeaturedCharacter ReadFeaturedCharacter(const SettingsStore& settings);

class LicensePanel : public Component {
public:
    struct Controls {
        Ref<GameObject> panel;
        Ref<ui::RawImage> portrait;
        Ref<ui::Text> characterName;
        Ref<ui::Text> publisherName;
        Ref<LinkButton> profileLink;
        Ref<LinkButton> homePageLink;
        Ref<ui::Text> terms;
        Ref<LinkButton> licensePage;
        PerSlot<Ref<ui::RawImage>> slotPictures;
        std::string noName;
    };

    // avatars: the avatar filed in a slot, or null.
    LicensePanel(Controls controls, std::function<const SlotRecord&(Slot)> records,
                 std::function<const GameObject*(Slot)> avatars, FeaturedCharacter featured);

    // Fills the panel with the slot's record and shows it.
    void ShowSlot(Slot slot);

private:
    Controls controls_;
    void ShowTerms(Slot slot);

    std::function<const SlotRecord&(Slot)> records_;
    std::function<const GameObject*(Slot)> avatars_;
    FeaturedCharacter featured_;
};

}  // namespace kelvaro
