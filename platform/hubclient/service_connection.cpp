#include "platform/hubclient/service_connection.h"

#include "platform/hubclient/hub_json.h"

namespace kelvaro::hub {
namespace {

constexpr int kDefaultRetryAfterSeconds = 60;
constexpr int kMaxRetryAfterSeconds = 24 * 60 * 60;

int RetryAfterSeconds(const std::string& header) {
    if (header.empty() || header.size() > 9) return kDefaultRetryAfterSeconds;
    int seconds = 0;
    for (char c : header) {
        if (c < '0' || c > '9') return kDefaultRetryAfterSeconds;  // an HTTP date: use the default
        seconds = seconds * 10 + (c - '0');
    }
    return std::min(seconds, kMaxRetryAfterSeconds);
}

HubError RateLimited(const std::string& name, int seconds) {
    HubError error = MakeHubError(
        HubErrorKind::RateLimited,
        name + " is limiting requests (429); try again in " + std::to_string(seconds) + " seconds", 429);
    error.retryAfterSeconds = seconds;
    return error;
}

}  // namespace

ServiceRequest GetRequest(std::string target) {
    ServiceRequest request;
    request.target = std::move(target);
    return request;
}

ServiceRequest DeleteRequest(std::string target) {
    ServiceRequest request = GetRequest(std::move(target));
    request.method = "DELETE";
    return request;
}

ServiceRequest FormRequest(std::string target, const Parameters& form) {
    ServiceRequest request = GetRequest(std::move(target));
    request.method = "POST";
    request.body = EncodeParameters(form);
    request.contentType = "application/x-www-form-urlencoded";
    return request;
}

ServiceConnection::ServiceConnection(Url base, int timeoutSeconds, Clock clock)
    : base_(std::move(base)), timeoutSeconds_(timeoutSeconds), clock_(std::move(clock)) {}

std::string ServiceConnection::Name() const {
    return "the Hub (" + base_.Origin() + ")";
}

HubResult<HttpResponse> ServiceConnection::Exchange(const ServiceRequest& request) {
    {
        std::lock_guard lock(mutex_);
        const std::int64_t now = clock_();
        if (now < blockedUntil_) return RateLimited(Name(), static_cast<int>(blockedUntil_ - now));
    }
    HttpRequest http;
    http.method = request.method;
    http.url = base_.Origin() + request.target;
    http.headers = {{"X-Api-Version", "11"}, {"Accept", "application/json"}};
    if (!request.contentType.empty()) http.headers.emplace_back("Content-Type", request.contentType);
    http.headers.insert(http.headers.end(), request.headers.begin(), request.headers.end());
    http.body = request.body;
    http.timeoutSeconds = timeoutSeconds_;
    KELVARO_TRY(HttpResponse response, SendHttp(http, Name()));
    if (response.status == 429) {
        const int seconds = RetryAfterSeconds(response.Header("retry-after"));
        std::lock_guard lock(mutex_);
        blockedUntil_ = clock_() + seconds;
    }
    return response;
}

HubResult<HttpResponse> ServiceConnection::Send(const ServiceRequest& request) {
    KELVARO_TRY(HttpResponse response, Exchange(request));
    if (response.status >= 200 && response.status < 400) return response;
    return ErrorFor(response);
}

HubError ServiceConnection::ErrorFor(const HttpResponse& response) {
    const int status = response.status;
    if (status == 429) return RateLimited(Name(), RetryAfterSeconds(response.Header("retry-after")));
    const ServiceErrorRecord record = ReadServiceError(response.body);
    std::string message = Name() + " answered " + std::to_string(status);
    if (!record.message.empty()) message += ": " + record.message;
    if (status >= 500)
        return MakeHubError(HubErrorKind::ServerError, message + " (a fault of the service)", status);
    return MakeHubError(HubErrorKind::ClientError, message, status);
}

}  // namespace kelvaro::hub
