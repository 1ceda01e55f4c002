#include "platform/os/web_address.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Printable ASCII but space and the quotes a shell or a desktop file would read.
bool IsAddressCharacter(char c) {
    return c > ' ' && c < 0x7F && c != '"' && c != '\'' && c != '`' && c != '\\';
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    for (std::string_view scheme : {"https://", "http://"}) {
        if (StartsWithNoCase(address, scheme)) {
            rest = address.substr(scheme.size());
            break;
        }
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    return std::all_of(address.begin(), address.end(), IsAddressCharacter);
}

}  // namespace kelvaro
