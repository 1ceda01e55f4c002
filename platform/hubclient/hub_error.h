// The one error type of the Hub client library: what kind of failure it was (so callers can react, e.g.
// sign in again or wait) and a one-line message fit to show the user. Messages never carry tokens, codes,
// secrets or the bodies of token answers.
#pragma once

#include <string>

#include "platform/engine/result.h"

namespace kelvaro::hub {

enum class HubErrorKind {
    Configuration,   // credential.json missing or unreadable, a bad base URL
    NotSignedIn,     // no stored sign-in for this service
    SignInRequired,  // the stored sign-in was refused (revoked or expired beyond refresh); it is released
    SignInRefused,   // the browser step failed: wrong state, an error answer, cancelled, timed out
    Network,         // no connection, TLS failure, timeout
    RateLimited,     // 429; retryAfterSeconds says how long to wait
    ClientError,     // any other 4xx
    ServerError,     // 5xx
    BadAnswer,       // an answer that does not parse or breaks the protocol (foreign links, bad redirects)
    Download,        // a file that is too large, truncated or not a model file
    Storage,         // the token store or the model cache cannot be written
};

struct HubError {
    HubErrorKind kind = HubErrorKind::BadAnswer;
    std::string message;
    int status = 0;             // the HTTP status when the service answered
    int retryAfterSeconds = 0;  // for RateLimited
};

template <class T>
using HubResult = Result<T, HubError>;

inline HubError MakeHubError(HubErrorKind kind, std::string message, int status = 0) {
    return HubError{kind, std::move(message), status, 0};
}

}  // namespace kelvaro::hub
