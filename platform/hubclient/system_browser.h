// Opening an address in the user's browser: the first command of $BROWSER when it is set (a list
// separated by ':'; "%s" in it stands for the address, else the address is added as the last argument),
// else xdg-open. The command is started directly, never through a shell, and not waited for.
#pragma once

#include <string>

#include "platform/hubclient/hub_error.h"
#include "platform/os/environment.h"

namespace kelvaro::hub {

HubResult<void> OpenInBrowser(const std::string& url, const Environment& environment);

}  // namespace kelvaro::hub
