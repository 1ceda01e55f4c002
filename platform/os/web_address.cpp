#include "platform/os/web_address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/engine/log.h"

extern char** environ;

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

bool OpenWebAddress(const std::string& address, const std::string& program) {
    if (!IsWebAddress(address)) {
        LogWarning("Web link: not an http or https address, not opened: '" + address + "'");
        return false;
    }
    std::string programWord = program;
    std::string addressWord = address;
    char* argv[] = {programWord.data(), addressWord.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        LogError("Web link: cannot start " + program + " for '" + address + "'");
        return false;
    }
    // Reaped when it ends, so no zombie stays behind; the interface does not wait for the browser.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace kelvaro
