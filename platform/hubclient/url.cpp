#include "platform/hubclient/url.h"

#include <cctype>
#include <charconv>

namespace kelvaro::hub {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int DefaultPort(std::string_view scheme) {
    return scheme == "https" ? 443 : 80;
}

bool ValidHost(std::string_view host) {
    if (host.empty()) return false;
    for (char c : host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

std::string Url::Origin() const {
    std::string origin = scheme + "://" + host;
    if (port != DefaultPort(scheme)) origin += ":" + std::to_string(port);
    return origin;
}

bool Url::IsLoopback() const {
    return host == "127.0.0.1" || host == "localhost";
}

std::optional<Url> ParseUrl(std::string_view text) {
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    Url url;
    url.scheme = Lower(text.substr(0, schemeEnd));
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(schemeEnd + 3);
    const size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
    if (const size_t hash = target.find('#'); hash != std::string_view::npos) target = target.substr(0, hash);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    url.port = DefaultPort(url.scheme);
    if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        const std::string_view digits = authority.substr(colon + 1);
        int port = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port <= 0 ||
            port > 65535)
            return std::nullopt;
        url.port = port;
        authority = authority.substr(0, colon);
    }
    url.host = Lower(authority);
    if (!ValidHost(url.host)) return std::nullopt;
    url.target = target.empty() ? "/" : std::string(target);
    if (url.target[0] == '?') url.target = "/" + url.target;
    return url;
}

bool IsAllowedServiceUrl(const Url& url) {
    return url.scheme == "https" || url.IsLoopback();
}

std::optional<Url> ResolveLink(const Url& base, std::string_view href) {
    if (href.starts_with("//")) return std::nullopt;  // scheme-relative: another host, refused
    if (href.starts_with("/")) {
        Url url = base;
        url.target = std::string(href);
        return url;
    }
    return ParseUrl(href);
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string EncodeParameters(const Parameters& parameters) {
    std::string out;
    for (const auto& [name, value] : parameters) {
        if (!out.empty()) out += '&';
        out += PercentEncode(name) + "=" + PercentEncode(value);
    }
    return out;
}

}  // namespace kelvaro::hub
