#include "platform/hubclient/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace kelvaro::hub {
namespace {

std::vector<std::string> BrowserCommand(const std::string& url, const Environment& environment) {
    const std::string variable = environment("BROWSER").value_or("");
    const std::string first = variable.substr(0, variable.find(':'));
    std::vector<std::string> words;
    std::istringstream split(first);
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty()) return {"xdg-open", url};
    bool placed = false;
    for (std::string& word : words) {
        if (const size_t at = word.find("%s"); at != std::string::npos) {
            word.replace(at, 2, url);
            placed = true;
        }
    }
    if (!placed) words.push_back(url);
    return words;
}

}  // namespace

HubResult<void> OpenInBrowser(const std::string& url, const Environment& environment) {
    std::vector<std::string> words = BrowserCommand(url, environment);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return MakeHubError(HubErrorKind::SignInRefused, "cannot start the browser (" + words[0] + ")");
    // Reaped when it ends, so no zombie stays behind; the sign-in does not wait for it.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return {};
}

}  // namespace kelvaro::hub
