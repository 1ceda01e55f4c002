// The web build's link opener: the address opens in a new browsing context of the page, with no opener
// and no referrer, so the opened page cannot reach back into the application. With "noopener" the
// browser says nothing of whether it opened (a pop-up blocker may stop it), so an accepted address
// answers true.
#include <emscripten/emscripten.h>

#include "platform/engine/log.h"
#include "platform/os/web_address.h"

namespace kelvaro {
namespace {

// clang-format off
EM_JS(void, OpenInNewContext, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});
// clang-format on

}  // namespace

bool OpenWebAddress(const std::string& address, const std::string& /*program: none in a browser*/) {
    if (!IsWebAddress(address)) {
        LogWarning("Web link: not an http or https address, not opened: '" + address + "'");
        return false;
    }
    OpenInNewContext(address.c_str());
    return true;
}

}  // namespace kelvaro
