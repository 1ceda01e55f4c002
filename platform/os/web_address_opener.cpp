#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/engine/log.h"
#include "platform/os/web_address.h"

extern char** environ;

namespace kelvaro {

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
