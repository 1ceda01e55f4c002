// The one-shot listener that receives the browser's redirect at the end of a sign-in (RFC 8252): it
// listens on 127.0.0.1 only, on a port of its own chosen by the system, waits for one request carrying
// `code` or `error` (other requests, such as the browser asking for an icon, get 404), answers the
// browser with a short page saying the user may go back to the application, and stops.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/hubclient/hub_error.h"

namespace kelvaro::hub {

struct RedirectAnswer {
    std::string code;
    std::string state;
    std::string error;  // the OAuth error ("access_denied"), empty with a code
};

class LoopbackReceiver {
public:
    // Listening when it returns; fails when no port can be had.
    static HubResult<std::unique_ptr<LoopbackReceiver>> Start();
    ~LoopbackReceiver();

    int Port() const;
    std::string RedirectUri() const;  // "http://127.0.0.1:PORT"
    // The first answer, or nullopt when none came in time or `cancelled` (asked now and then, may be
    // empty) said so. Stops listening either way.
    std::optional<RedirectAnswer> Wait(std::chrono::seconds timeout, const std::function<bool()>& cancelled);

    struct State;

private:
    explicit LoopbackReceiver(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace kelvaro::hub
