#include "platform/hubclient/http_client.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace kelvaro::hub {
namespace {

struct Exchange {
    const HttpRequest* request = nullptr;
    HttpResponse response;
    bool tooLarge = false;
};

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const size_t bytes = size * count;
    if (exchange.response.body.size() + bytes > exchange.request->maxBodyBytes) {
        exchange.tooLarge = true;
        return 0;  // aborts the transfer
    }
    exchange.response.body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& exchange = *static_cast<Exchange*>(user);
    const std::string line(data, size * count);
    if (line.starts_with("HTTP/")) exchange.response.headers.clear();  // a new answer (after 100 Continue)
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        size_t begin = colon + 1;
        size_t end = line.size();
        while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
        while (end > begin && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
        exchange.response.headers[name] = line.substr(begin, end - begin);
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& exchange = *static_cast<Exchange*>(user);
    if (total > 0 && static_cast<std::uint64_t>(total) > exchange.request->maxBodyBytes) {
        exchange.tooLarge = true;
        return 1;  // announced larger than allowed: stop before receiving it
    }
    if (exchange.request->progress)
        exchange.request->progress(static_cast<std::uint64_t>(received), static_cast<std::uint64_t>(total));
    return 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

std::string HttpResponse::Header(const std::string& lowerName) const {
    const auto found = headers.find(lowerName);
    return found == headers.end() ? std::string() : found->second;
}

HubResult<HttpResponse> SendHttp(const HttpRequest& request, const std::string& serviceName) {
    InitialiseCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return MakeHubError(HubErrorKind::Network, "cannot start an HTTP request");
    Exchange exchange;
    exchange.request = &request;

    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    // curl adds "Expect: 100-continue" to larger POSTs; the service has no use for it.
    headers.reset(curl_slist_append(headers.release(), "Expect:"));

    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");  // loopback never goes through a proxy
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(std::min(request.timeoutSeconds, 15)));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");  // gzip and deflate, decoded by curl
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    if (request.method == "POST") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (!request.body.empty()) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        }
    }

    const CURLcode code = curl_easy_perform(handle);
    if (exchange.tooLarge) {
        return MakeHubError(HubErrorKind::Download, "the answer from " + serviceName + " is larger than " +
                                                        std::to_string(request.maxBodyBytes) + " bytes");
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return MakeHubError(HubErrorKind::Network, serviceName + " did not answer within " +
                                                       std::to_string(request.timeoutSeconds) + " seconds");
    }
    if (code != CURLE_OK) {
        return MakeHubError(HubErrorKind::Network,
                            "cannot reach " + serviceName + ": " + curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    exchange.response.status = static_cast<int>(status);
    return std::move(exchange.response);
}

}  // namespace kelvaro::hub
