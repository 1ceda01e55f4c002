#include "app/shell/license_terms.h"

#include <array>
#include <cstddef>
#include <utility>

#include "app/ui/interface_texts.h"
#include "platform/os/web_address.h"

namespace kelvaro {
namespace {

using enum InterfaceText;
using vrm::VrmMeta;

// A URL longer than this is shown cut, with an ellipsis; the panel's line holds about this much.
constexpr size_t kShownUrlLength = 56;

std::string ShownUrl(const std::string& url) {
    if (url.size() <= kShownUrlLength) return url;
    size_t cut = kShownUrlLength;
    while (cut > 0 && (static_cast<unsigned char>(url[cut]) & 0xC0) == 0x80) --cut;  // not inside a letter
    return url.substr(0, cut) + "…";
}

class LineWriter {
public:
    explicit LineWriter(const DeviceLanguage& language) : language_(language) {}

    void Add(InterfaceText caption, InterfaceText value) {
        Add(caption, std::string(TextIn(language_, value)));
    }
    void Add(InterfaceText caption, const std::string& value) {
        terms_.lines.push_back(std::string(TextIn(language_, caption)) + value);
    }
    void AddUrl(InterfaceText caption, const std::string& url) {
        if (url.empty()) return;
        Add(caption, ShownUrl(url));
        if (IsWebAddress(url)) terms_.page = url;
    }
    LicenseTerms Take() { return std::move(terms_); }

private:
    const DeviceLanguage& language_;
    LicenseTerms terms_;
};

InterfaceText Allowed(bool allowed) {
    return allowed ? LicenceAllowed : LicenceNotAllowed;
}

void DescribeVrm1(const vrm::Vrm1Licence& licence, LineWriter& lines) {
    constexpr std::array kPermissions{AvatarUseAuthorOnly, AvatarUseLicensedPersons, AvatarUseEveryone};
    constexpr std::array kCommercial{CommercialNonProfit, CommercialProfit, CommercialCorporation};
    constexpr std::array kModification{LicenceNotAllowed, LicenceAllowed, ModificationAndRedistribution};
    lines.Add(LicenceAvatarUse, kPermissions[static_cast<size_t>(licence.avatarPermission)]);
    lines.Add(LicenceCommercialUse, kCommercial[static_cast<size_t>(licence.commercialUsage)]);
    lines.Add(LicenceCredit,
              licence.creditNotation == vrm::CreditNotation::Required ? CreditRequired : CreditUnnecessary);
    lines.Add(LicenceRedistribution, Allowed(licence.allowRedistribution));
    lines.Add(LicenceModification, kModification[static_cast<size_t>(licence.modification)]);
    lines.AddUrl(LicenceUrl, licence.licenseUrl);
}

std::string LicenseName(vrm::LicenseType license, const DeviceLanguage& language) {
    using vrm::LicenseType;
    switch (license) {
        case LicenseType::Redistribution_Prohibited:
            return std::string(TextIn(language, LicenceRedistributionProhibited));
        case LicenseType::CC0:
            return "CC0";
        case LicenseType::CC_BY:
            return "CC BY";
        case LicenseType::CC_BY_NC:
            return "CC BY-NC";
        case LicenseType::CC_BY_SA:
            return "CC BY-SA";
        case LicenseType::CC_BY_NC_SA:
            return "CC BY-NC-SA";
        case LicenseType::CC_BY_ND:
            return "CC BY-ND";
        case LicenseType::CC_BY_NC_ND:
            return "CC BY-NC-ND";
        case LicenseType::Other:
            break;
    }
    return std::string(TextIn(language, LicenceOther));
}

void DescribeVrm0(const VrmMeta& meta, const DeviceLanguage& language, LineWriter& lines) {
    constexpr std::array kUsers{AvatarUseAuthorOnly, AvatarUseLicensedPersons, AvatarUseEveryone};
    lines.Add(LicenceAvatarUse, kUsers[static_cast<size_t>(meta.allowedUser)]);
    lines.Add(LicenceCommercialUse, Allowed(meta.commercialUsage == vrm::UsagePermission::Allow));
    lines.Add(LicenceName, LicenseName(meta.license, language));
    lines.AddUrl(LicenceUrl, meta.otherLicenseUrl);
}

}  // namespace

LicenseTerms DescribeLicense(const VrmMeta* meta, const DeviceLanguage& language) {
    LineWriter lines(language);
    if (meta == nullptr) {
        lines.Add(NoLicenceTerms, "");
    } else if (meta->vrm1) {
        DescribeVrm1(*meta->vrm1, lines);
    } else {
        DescribeVrm0(*meta, language, lines);
    }
    return lines.Take();
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

}  // namespace kelvaro
