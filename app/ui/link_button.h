// A link button: a button holding one web address, or none. Press opens the address through `open` (the
// system browser) and then tells `opened` which address it was, for the usage events; without an
// address a press does nothing. Whoever fills the address decides whether the button is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"

namespace kelvaro {

// Opens an address; false when it was refused or could not be opened.
using WebAddressOpener = std::function<bool(const std::string& address)>;

class LinkButton : public Component {
public:
    // `opened` may be empty.
    LinkButton(WebAddressOpener open, std::function<void(const std::string& address)> opened);

    void SetAddress(std::optional<std::string> address) { address_ = std::move(address); }
    const std::optional<std::string>& address() const { return address_; }

    void Press() const;

private:
    WebAddressOpener open_;
    std::function<void(const std::string&)> opened_;
    std::optional<std::string> address_;
};

}  // namespace kelvaro
