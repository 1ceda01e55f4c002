// The conditions of use as the detail sheet writes them: each condition's label, the full-width colon
// "：" and its value decorated in the value's colour and bold ("<b><color=#B1CC29>YES</color></b>"), in
// the current language. A model without conditions shows every value as not set.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/hub/hub_texts.h"
#include "platform/hubclient/license_class.h"

namespace kelvaro {

// The text wrapped in a colour ("#RRGGBB"), then in bold.
std::string DecorateBoldColoured(std::string_view text, std::string_view colour);
std::string DecoratedLicenseValue(hub::LicenseClass value, const HubTranslator& texts);
std::string LicenseLine(const std::optional<hub::LicenseRecord>& license, hub::LicenseCondition condition,
                        const HubTranslator& texts);

}  // namespace kelvaro
