// The Hub screens' texts in English and Japanese (the sign-in panel, the detail and property sheets),
// and the current language of the screens. A key the screens' table lacks is looked up in the client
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
