#include "app/hub/license_lines.h"

namespace kelvaro {

std::string DecorateBoldColoured(std::string_view text, std::string_view colour) {
    return "<b><color=" + std::string(colour) + ">" + std::string(text) + "</color></b>";
}

std::string DecoratedLicenseValue(hub::LicenseClass value, const HubTranslator& texts) {
    return DecorateBoldColoured(texts.Get(hub::LicenseClassKey(value)), hub::LicenseClassColour(value));
}

std::string LicenseLine(const std::optional<hub::LicenseRecord>& license, hub::LicenseCondition condition,
                        const HubTranslator& texts) {
    const hub::LicenseClass value = license ? hub::Classify(*license, condition) : hub::LicenseClass::NotSet;
    return std::string(texts.Get(hub::LicenseConditionKey(condition))) + "：" +
           DecoratedLicenseValue(value, texts);
}

}  // namespace kelvaro
