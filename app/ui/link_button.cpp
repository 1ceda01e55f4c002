#include "app/ui/link_button.h"

#include <utility>

#include "platform/engine/check.h"

namespace kelvaro {

LinkButton::LinkButton(WebAddressOpener open, std::function<void(const std::string& address)> opened)
    : open_(std::move(open)), opened_(std::move(opened)) {
    KELVARO_CHECK(static_cast<bool>(open_), "a way to open web addresses");
}

void LinkButton::Press() const {
    if (!address_) return;
    if (open_(*address_) && opened_) opened_(*address_);
}

}  // namespace kelvaro
