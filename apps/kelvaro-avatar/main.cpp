// kelvaro-avatar: writes VRoid-like test avatars (VRM 0.x) and shows what the loader builds from a file.
// Subcommands: write, inspect.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/job_pool.h"
#include "platform/vrm/load_error.h"
#include "tools/avatar/avatar_file.h"
#include "tools/avatar/command_line.h"
#include "tools/inspect/avatar_inspection.h"

namespace {

int Write(kelvaro::JobPool& jobs, const std::vector<std::string_view>& arguments) {
    const kelvaro::avatar::WriteCommand command = kelvaro::avatar::ParseWriteArguments(arguments);
    if (!command.error.empty()) {
        std::fprintf(stderr, "kelvaro-avatar: %s\n%s", command.error.c_str(),
                     kelvaro::avatar::WriteUsage().c_str());
        return 1;
    }
    const std::string error = kelvaro::avatar::WriteAvatarFile(jobs, command.outputPath, command.options);
    if (!error.empty()) {
        std::fprintf(stderr, "kelvaro-avatar: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Inspect(kelvaro::JobPool& jobs, const std::vector<std::string_view>& arguments) {
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: kelvaro-avatar inspect FILE\n");
        return 1;
    }
    const kelvaro::inspect::Inspection inspection =
        kelvaro::inspect::InspectAvatarFile(jobs, std::string(arguments[0]));
    if (!inspection.error.empty()) {
        const std::string file = kelvaro::vrm::ShownUri(arguments[0]);
        std::fprintf(stderr, "kelvaro-avatar: %s: %s\n", file.c_str(), inspection.error.c_str());
        return 1;
    }
    std::printf("%s\n", inspection.summary.dump(2).c_str());
    return 0;
}

struct Subcommand {
    std::string_view name;
    int (*run)(kelvaro::JobPool& jobs, const std::vector<std::string_view>& arguments);
};

// A new subcommand needs a row here and a line in PrintUsage, whose command list is written by
// hand.
constexpr Subcommand kSubcommands[] = {{"write", Write}, {"inspect", Inspect}};

void PrintUsage(std::FILE* out) {
    std::fprintf(
        out,
        "usage: kelvaro-avatar COMMAND ... | --help\ncommands:\n  write     write an avatar file\n"
        "  inspect   print what the loader builds from FILE, as JSON\n  --help    print this text\n\n"
        "usage: kelvaro-avatar inspect FILE\n%s",
        kelvaro::avatar::WriteUsage().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 1;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        PrintUsage(stdout);
        return 0;
    }
    const std::vector<std::string_view> arguments(argv + 2, argv + argc);
    for (const Subcommand& subcommand : kSubcommands) {
        if (subcommand.name != name) continue;
        kelvaro::JobPool jobs;
        return subcommand.run(jobs, arguments);
    }
    std::fprintf(stderr, "kelvaro-avatar: unknown command \"%s\"\n", argv[1]);
    PrintUsage(stderr);
    return 1;
}
