// One HTTP exchange over libcurl: the request as given, never following redirects, with a time limit for
// the whole exchange, a cap on the body size, an optional progress report, and only http and https.
// The caller decides which headers go out, so a presigned download can be sent without any credentials.
// Certificates are verified against the system's store. Bodies arriving gzip-encoded are decoded.
//
// Blocking; safe to use from any thread, one exchange per call.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/hubclient/hub_error.h"

namespace kelvaro::hub {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // sent for POST and DELETE when not empty
    int timeoutSeconds = 30;
    std::uint64_t maxBodyBytes = 16 * 1024 * 1024;
    // Bytes received so far and the announced total (0 when unknown); called on the requesting thread.
    std::function<void(std::uint64_t received, std::uint64_t total)> progress;
};

struct HttpResponse {
    int status = 0;
    std::map<std::string, std::string>
        headers;  // names in lower case; a repeated header keeps its last value
    std::string body;

    std::string Header(const std::string& lowerName) const;
};

// Network-level failures only (no connection, timeout, TLS, body over the cap): any HTTP status is an
// answer. `serviceName` names the other end in messages.
HubResult<HttpResponse> SendHttp(const HttpRequest& request, const std::string& serviceName);

}  // namespace kelvaro::hub
