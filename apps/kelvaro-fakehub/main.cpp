// kelvaro-fakehub: a stand-in for the VRoid Hub web service on 127.0.0.1, serving generated avatars, so
// that the Hub can be tried and tested without the real service (tools/fakehub/fake_hub.h says what it
// does). Runs until interrupted.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/job_pool.h"
#include "tools/fakehub/fake_hub.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

constexpr const char* kUsage =
    "usage: kelvaro-fakehub [--port N] [--write-credential FILE [--oob]] [--token-lifetime SECONDS] "
    "[--help]\n"
    "  --port N               listen on 127.0.0.1:N (default: a free port, printed at start)\n"
    "  --write-credential F   write a credential.json for this service to F (not over an existing file)\n"
    "  --oob                  the credential asks for typed codes instead of the loopback redirect\n"
    "  --token-lifetime S     access tokens expire after S seconds (default 3600)\n"
    "  --help                 print this text\n"
    "faults: curl -d kind=500|429|slow|truncate|foreign-next http://127.0.0.1:PORT/_fakehub/fault\n"
    "tokens: curl -d '' http://127.0.0.1:PORT/_fakehub/expire-tokens (or revoke-tokens)\n";

struct Arguments {
    kelvaro::fakehub::FakeHubOptions options;
    std::string credentialFile;
    bool typedCode = false;
    std::string error;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            arguments.options.port = std::atoi(argv[++i]);
        } else if (argument == "--write-credential" && hasValue) {
            arguments.credentialFile = argv[++i];
        } else if (argument == "--oob") {
            arguments.typedCode = true;
        } else if (argument == "--token-lifetime" && hasValue) {
            arguments.options.tokenLifetimeSeconds = std::atoll(argv[++i]);
        } else {
            arguments.error = "unknown or incomplete argument \"" + std::string(argument) + "\"";
        }
    }
    if (arguments.options.port < 0 || arguments.options.port > 65535)
        arguments.error = "--port must be 0 to 65535";
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::printf("%s", kUsage);
        return 0;
    }
    const Arguments arguments = Parse(argc, argv);
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "kelvaro-fakehub: %s\n%s", arguments.error.c_str(), kUsage);
        return 1;
    }
    kelvaro::JobPool jobs;
    kelvaro::fakehub::FakeHub hub(kelvaro::fakehub::MakeCatalogue(jobs), arguments.options);
    if (!hub.Start()) {
        std::fprintf(stderr, "kelvaro-fakehub: cannot listen on 127.0.0.1:%d\n", arguments.options.port);
        return 1;
    }
    if (!arguments.credentialFile.empty()) {
        if (std::ifstream(arguments.credentialFile)) {
            std::fprintf(stderr, "kelvaro-fakehub: %s exists; not replaced\n",
                         arguments.credentialFile.c_str());
        } else {
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(arguments.credentialFile).parent_path(),
                                                ignored);
            std::ofstream out(arguments.credentialFile);
            out << hub.CredentialJson(arguments.typedCode ? "urn:ietf:wg:oauth:2.0:oob" : "http://127.0.0.1")
                << "\n";
            if (!out) {
                std::fprintf(stderr, "kelvaro-fakehub: cannot write %s\n", arguments.credentialFile.c_str());
                return 1;
            }
        }
    }
    std::printf("kelvaro-fakehub listening on %s\n", hub.Origin().c_str());
    std::fflush(stdout);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    hub.Stop();
    return 0;
}
