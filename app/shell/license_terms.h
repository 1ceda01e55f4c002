// What the licence panel says of an avatar's licence, read from its VRM meta: a few short lines in the
// device's language, "Caption: value" each, and the licence page to offer.
//
// A VRM 1.0 avatar (VrmMeta::vrm1) shows its avatar permission, commercial use, credit, redistribution and
// modification terms and its licence URL; a VRM 0.x one its allowed users, commercial use, licence name and
// the URL of an "Other" licence. An avatar without meta gets one line saying it carries no terms. The page
// is offered only when the URL is a web address the link opener accepts (IsWebAddress); a URL that is not
// is still shown, as text. Long URLs are cut for display, never for opening.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/language.h"
#include "platform/vrm/vrm_meta.h"

namespace kelvaro {

struct LicenseTerms {
    std::vector<std::string> lines;
    std::optional<std::string> page;  // the licence URL, when it can be opened
};

// meta: the avatar's, or null when it has none.
LicenseTerms DescribeLicense(const vrm::VrmMeta* meta, const DeviceLanguage& language);

// The lines joined by line breaks, for one text.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace kelvaro
