// Small URL helpers for the Hub client: splitting an absolute http(s) URL into origin and target,
// resolving a service link against the base URL, and percent-encoding query and form values. Only what the
// Hub protocol needs: no user info, no IPv6 literals, no fragments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro::hub {

struct Url {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case
    int port = 0;        // the scheme's default when the URL names none
    std::string target;  // path and query, starting with '/'

    // "scheme://host:port", the unit that links and tokens are tied to.
    std::string Origin() const;
    std::string Text() const { return Origin() + target; }
    bool IsLoopback() const;
};

// Nullopt for anything that is not an absolute http or https URL with a host.
std::optional<Url> ParseUrl(std::string_view text);

// An https URL, or an http URL on the loopback interface (the stand-in service and tests).
bool IsAllowedServiceUrl(const Url& url);

// A link from an answer, absolute or a path starting with '/', made absolute against `base`.
std::optional<Url> ResolveLink(const Url& base, std::string_view href);

using Parameters = std::vector<std::pair<std::string, std::string>>;

std::string PercentEncode(std::string_view text);
// "a=1&b=2", every name and value percent-encoded: the query of a URL or an x-www-form-urlencoded body.
std::string EncodeParameters(const Parameters& parameters);

}  // namespace kelvaro::hub
