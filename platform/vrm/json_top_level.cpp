#include "platform/vrm/json_top_level.h"

#include <string>

namespace kelvaro::vrm {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a UTF-8 byte order mark, as parsers allow
    }

    size_t at() const { return at_; }
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    // A string at the current place, decoded as far as a comparison of names needs: escapes of ASCII
    // characters become those characters, any other escape a character no name here holds.
    std::optional<std::string> String() {
        if (!Take('"')) return std::nullopt;
        std::string decoded;
        while (!AtEnd()) {
            const char c = text_[at_++];
            if (c == '"') return decoded;
            if (c != '\\') {
                decoded += c;
                continue;
            }
            if (AtEnd()) return std::nullopt;
            const char escaped = text_[at_++];
            if (escaped != 'u') {
                decoded += escaped;  // \" \\ \/ and the control escapes: exact enough for names
                continue;
            }
            unsigned code = 0;
            for (int digit = 0; digit < 4; ++digit) {
                const int value = AtEnd() ? -1 : HexValue(text_[at_++]);
                if (value < 0) return std::nullopt;
                code = code * 16 + unsigned(value);
            }
            decoded += code < 0x80 ? char(code) : '\x80';
        }
        return std::nullopt;
    }

    // Skips one value of any kind; false when the text ends inside it.
    bool SkipValue() {
        SkipSpace();
        if (Peek() == '"') return String().has_value();
        size_t depth = 0;
        while (!AtEnd()) {
            const char c = Peek();
            if (c == '"') {
                if (!String()) return false;
                continue;
            }
            if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}' || c == ',') {
                if (depth == 0) return true;  // the end of a scalar, or of the container around it
                if (c != ',') --depth;
                if (depth == 0) {
                    ++at_;
                    return true;
                }
            }
            ++at_;
        }
        return depth == 0;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<JsonValueSpan>> FindTopLevelMembers(std::string_view json, std::string_view name) {
    Scanner scan(json);
    if (!scan.Take('{')) return std::nullopt;
    std::vector<JsonValueSpan> found;
    if (scan.Take('}')) return found;
    do {
        const std::optional<std::string> member = scan.String();
        if (!member || !scan.Take(':')) return std::nullopt;
        scan.SkipSpace();
        const size_t begin = scan.at();
        if (!scan.SkipValue()) return std::nullopt;
        if (*member == name) found.push_back({begin, scan.at()});
    } while (scan.Take(','));
    if (!scan.Take('}')) return std::nullopt;
    return found;
}

}  // namespace kelvaro::vrm
