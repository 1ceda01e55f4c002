// Requests to the service's own origin: every one carries X-Api-Version 11 and Accept: application/json
// and has a time limit; answers are sorted into success (2xx and 3xx) and the library's errors (4xx,
// 429, 5xx) with a clear message, the service's own error message where it gives one.
//
// After a 429 the connection honours Retry-After (60 seconds when the answer names no time): until then
// every request fails at once with the same RateLimited error, without reaching the service.
//
// Requests go only to the base URL's origin; callers pass targets ("/api/account?count=10"). Safe to
// share between threads.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/hubclient/http_client.h"
#include "platform/hubclient/url.h"

namespace kelvaro::hub {

using Clock = std::function<std::int64_t()>;  // Unix seconds
Clock SystemClock();

struct ServiceRequest {
    std::string method = "GET";
    std::string target;  // path and query on the service's origin
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType;  // with a body
};

ServiceRequest GetRequest(std::string target);
ServiceRequest DeleteRequest(std::string target);
// A POST with an x-www-form-urlencoded body.
ServiceRequest FormRequest(std::string target, const Parameters& form);

class ServiceConnection {
public:
    ServiceConnection(Url base, int timeoutSeconds, Clock clock);

    const Url& Base() const { return base_; }
    std::string Name() const;  // "the Hub (https://hub.vroid.com)", for messages
    std::int64_t Now() const { return clock_(); }

    // The answer, whatever its status; fails only when there is none (or while rate-limited).
    HubResult<HttpResponse> Exchange(const ServiceRequest& request);
    // An error for any status outside 2xx and 3xx, else the answer.
    HubResult<HttpResponse> Send(const ServiceRequest& request);
    // The error an answer of this status stands for.
    HubError ErrorFor(const HttpResponse& response);

private:
    Url base_;
    int timeoutSeconds_;
    Clock clock_;
    std::mutex mutex_;
    std::int64_t blockedUntil_ = 0;
};

}  // namespace kelvaro::hub
