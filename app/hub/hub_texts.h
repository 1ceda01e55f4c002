// The Hub screens' texts in English and Japanese (the sign-in panel, the list, the detail and property
// sheets), and the current language of the screens. A key the screens' table lacks is looked up in the client
// library's dictionary of the same language (the licence texts); a key in neither gives an empty text.
// The screens speak Japanese until the language is first set.
#pragma once

#include <string_view>

#include "platform/hubclient/hub_dictionary.h"

namespace kelvaro {

namespace hub_keys {
inline constexpr std::string_view kAuthorizationCode = "view.login.authorization_code";
inline constexpr std::string_view kLoginConnect = "view.login.login_connect";
inline constexpr std::string_view kLogin = "view.login.login";
inline constexpr std::string_view kLogout = "view.login.logout";
inline constexpr std::string_view kConnectionFailureMessage = "view.login.connection_failure_message";
inline constexpr std::string_view kLoginFailureMessage = "view.login.login_failure_message";
inline constexpr std::string_view kAcceptLicense = "view.character_model_detail.accept_license";
inline constexpr std::string_view kModelUse = "view.character_model_detail.model_use";
inline constexpr std::string_view kModelUseCancel = "view.character_model_detail.model_use_cancel";
inline constexpr std::string_view kLoading = "view.character_model_detail.loading";
inline constexpr std::string_view kSlotsFull = "view.character_model_detail.slots_full";
inline constexpr std::string_view kPropertyTitle = "view.character_model_property.title";
inline constexpr std::string_view kPropertyCloseButton = "view.character_model_property.close_button";
// The property sheet's line labels, in the order of its lines (CharacterPropertyView::lines).
inline constexpr std::string_view kPropertyLineLabels[] = {
    "view.character_model_property.model_id",
    "view.character_model_property.vrm_version",
    "view.character_model_property.exporter_version",
    "view.character_model_property.triangle_count",
    "view.character_model_property.mesh_count",
    "view.character_model_property.mesh_primitive_count",
    "view.character_model_property.mesh_primitive_morph_count",
    "view.character_model_property.texture_count",
    "view.character_model_property.joint_count",
    "view.character_model_property.material_count",
};
// The list's tabs, in the order of the tab bar, and its see-more button.
inline constexpr std::string_view kListTabs[] = {
    "view.character_models.tab_yours", "view.character_models.tab_like", "view.character_models.tab_pickup"};
inline constexpr std::string_view kSeeMore = "view.character_models.see_more";
}  // namespace hub_keys

class HubTranslator {
public:
    hub::HubLocale locale() const { return locale_; }
    void ChangeTo(hub::HubLocale locale) { locale_ = locale; }
    std::string_view Get(std::string_view key) const;

private:
    hub::HubLocale locale_ = hub::HubLocale::Japanese;
};

}  // namespace kelvaro
