// Opening a web address in the desktop's browser: `xdg-open ADDRESS`, started directly with a fixed
// argument vector (never through a shell) and not waited for; the child is reaped when it ends.
//
// Only absolute http and https addresses with a host are opened, and none that holds a space, a control
// character or a quote: an address from a setting or a record can never become an option, a file or a
// command. A refused or unstartable address is logged and answers false; nothing is retried.
// The web build opens it in a new browsing context of the page instead (web/web_address_opener_web.cpp).
#pragma once

#include <string>
#include <string_view>

namespace kelvaro {

// "http://host…" or "https://host…" (scheme in any case), printable ASCII without spaces or quotes.
bool IsWebAddress(std::string_view address);

// `program` is the opener to start; tests name a stand-in.
bool OpenWebAddress(const std::string& address, const std::string& program = "xdg-open");

}  // namespace kelvaro
