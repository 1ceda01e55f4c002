// Lower-casing of ASCII letters, for names that file formats compare without regard to case (file
// extensions, VRM preset names). Other bytes, UTF-8 included, stay as they are.
#pragma once

#include <string>
#include <string_view>

namespace kelvaro::vrm {

inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace kelvaro::vrm
