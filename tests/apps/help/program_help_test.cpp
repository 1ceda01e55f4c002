// Every program's --help: printed on standard output with exit status 0, listing each option its
// command line takes (the lists below follow the programs' parsers).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
};

ProgramRun RunProgram(const std::string& program, const std::string& arguments) {
    // Standard error is dropped: the usage belongs on standard output.
    const std::string command =
        std::string("\"") + KELVARO_PROGRAM_FOLDER + "/" + program + "\" " + arguments + " 2>/dev/null";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct Program {
    const char* name;
    std::vector<const char*> options;
};

class ProgramHelp : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramHelp, ListsEveryOption) {
    const Program& program = GetParam();
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun run = RunProgram(program.name, help);
        EXPECT_EQ(run.exitCode, 0) << program.name << " " << help;
        EXPECT_NE(run.out.find("usage: "), std::string::npos) << run.out;
        for (const char* option : program.options) {
            EXPECT_NE(run.out.find(option), std::string::npos)
                << program.name << " does not list " << option << ":\n"
                << run.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramHelp,
    ::testing::Values(
        Program{"kelvaro",
                {"--size", "--assets", "--lang", "--screenshot-after-frames", "--run-for", "--help"}},
        Program{"kelvaro-render",
                {"--avatar", "--pose", "--size", "--background", "--quality", "--out", "--help", "--scenario",
                 "--assets", "--data", "--lang"}},
        Program{"kelvaro-hub",
                {"--hub-url", "--help", "login", "--oob", "logout", "account", "list", "--all", "show",
                 "download"}},
        Program{"kelvaro-fakehub", {"--port", "--write-credential", "--oob", "--token-lifetime", "--help"}},
        Program{
            "kelvaro-avatar",
            {"write", "inspect", "--help", "--family", "--face-baked", "--no-face", "--face-without-mesh",
             "--no-head-bone", "--no-thumbnail", "--no-vrm", "--no-gaze", "--large", "--title", "--author"}},
        Program{"kelvaro-engine-demo", {"--help"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

TEST(ProgramHelp, TheScenarioModeHasItsOwnHelp) {
    const ProgramRun run = RunProgram("kelvaro-render", "--scenario x.json --help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--scenario", "--assets", "--data", "--lang"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option << ":\n" << run.out;
    }
}

TEST(ProgramHelp, TheWindowListsItsKeyboardShortcuts) {
    const ProgramRun run = RunProgram("kelvaro", "--help");
    for (const char* key : {"P or Ctrl+S", "Ctrl+Z", "Ctrl+Shift+Z or Ctrl+Y", "1 to 5", "  E ", "  H "}) {
        EXPECT_NE(run.out.find(key), std::string::npos) << key << ":\n" << run.out;
    }
}

}  // namespace
