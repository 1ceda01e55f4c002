// kelvaro-hub as a user runs it, against the stand-in service on real sockets: a whole session, the
// typed-code sign-in through standard input, failures, and a search of every file it left and all it
// printed for the tokens, codes and the application secret.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "platform/hubclient/model_file_check.h"
#include "tests/platform/hubclient/hub_test_service.h"
#include "tests/support/file_bytes.h"

extern char** environ;

namespace kelvaro {
namespace {

using testing::HubTestService;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class KelvaroHub : public ::testing::Test {
protected:
    // Runs `argv` with the service's folders and test browser in its environment.
    Outcome Start(std::vector<std::string> argv) {
        service_.UseBrowser("follow");
        setenv("XDG_CONFIG_HOME", (service_.root() / "config").c_str(), 1);
        setenv("KELVARO_DATA_DIR", service_.DataFolder().c_str(), 1);
        setenv("KELVARO_HUB_URL", service_.service().Origin().c_str(), 1);
        const std::filesystem::path out = service_.root() / "out.txt";
        const std::filesystem::path err = service_.root() / "err.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<char*> args;
        for (std::string& word : argv) args.push_back(word.data());
        args.push_back(nullptr);
        pid_t pid = 0;
        Outcome run;
        if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = ReadText(out);
        run.err = ReadText(err);
        printed_ += run.out + run.err;
        return run;
    }

    Outcome Hub(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), KELVARO_HUB_PROGRAM);
        return Start(std::move(arguments));
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    HubTestService service_;
    std::string printed_;  // everything the runs wrote: their log lines go to stderr
};

TEST_F(KelvaroHub, WholeSessionLeavesNoSecretOnDiskOrInTheLog) {
    const Outcome login = Hub({"login"});
    ASSERT_EQ(login.exitCode, 0) << login.err;
    EXPECT_EQ(login.out, "Signed in as Aoi Fake (1000000000000000001)\n");

    const Outcome account = Hub({"account"});
    EXPECT_EQ(account.exitCode, 0) << account.err;
    EXPECT_EQ(account.out, "Aoi Fake\t1000000000000000001\n");

    const Outcome hearts = Hub({"list", "hearts", "--all"});
    ASSERT_EQ(hearts.exitCode, 0) << hearts.err;
    EXPECT_EQ(Lines(hearts.out).size(), 25u);
    const Outcome picks = Hub({"list", "picks"});
    ASSERT_EQ(picks.exitCode, 0) << picks.err;
    ASSERT_FALSE(Lines(picks.out).empty());
    EXPECT_EQ(Lines(picks.out)[0], "9007199254740993\tModel 1\tAoi Fake");
    const Outcome mine = Hub({"list", "mine"});
    EXPECT_EQ(Lines(mine.out).size(), 3u);

    const Outcome show = Hub({"show", "9007199254740993"});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    EXPECT_NE(show.out.find("id: 9007199254740993\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("  Avatar use: YES\n"), std::string::npos) << show.out;
    EXPECT_NE(show.out.find("  Commercial use by individuals: YES - For-profit use (donations)\n"),
              std::string::npos);
    EXPECT_NE(show.out.find("  material Face (KHR_materials_unlit)\n"), std::string::npos);

    const std::filesystem::path file = service_.root() / "model.vrm";
    const Outcome download = Hub({"download", "9007199254740995", file.string()});
    ASSERT_EQ(download.exitCode, 0) << download.err;
    EXPECT_EQ(hub::CheckModelFile(testing::ReadFileBytes(file)), "");
    EXPECT_NE(Hub({"download", "9007199254740995", file.string()}).out.find("from the cache"),
              std::string::npos);

    const Outcome logout = Hub({"logout"});
    EXPECT_EQ(logout.exitCode, 0) << logout.err;
    const Outcome after = Hub({"account"});
    EXPECT_EQ(after.exitCode, 1);
    EXPECT_NE(after.err.find("not signed in"), std::string::npos) << after.err;

    // Every code, token and the secret the service handed out, searched for in every file the client
    // left and in all it printed. The secret may sit in credential.json, where the user put it.
    std::vector<std::string> secrets = service_.service().IssuedSecrets();
    ASSERT_GE(secrets.size(), 3u);
    const std::string applicationSecret = service_.service().Options().secret;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(service_.root())) {
        if (!entry.is_regular_file() || entry.path() == file) continue;
        const std::string text = ReadText(entry.path());
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << entry.path() << " holds a token or code";
        }
        if (entry.path().filename() != "credential.json") {
            EXPECT_EQ(text.find(applicationSecret), std::string::npos) << entry.path() << " holds the secret";
        }
    }
    for (const std::string& secret : secrets) EXPECT_EQ(printed_.find(secret), std::string::npos);
    EXPECT_EQ(printed_.find(applicationSecret), std::string::npos);
}

TEST_F(KelvaroHub, TypedCodeSignInReadsTheCodeFromStandardInput) {
    // The shell waits for the test browser to find the code on the page, then types it.
    const Outcome login =
        Start({"/bin/sh", "-c",
               "(i=0; while [ ! -s \"$FAKE_BROWSER_CODE_FILE\" ] && [ $i -lt 150 ]; do sleep 0.1; "
               "i=$((i+1)); done; cat \"$FAKE_BROWSER_CODE_FILE\") | \"$0\" login --oob",
               KELVARO_HUB_PROGRAM});
    ASSERT_EQ(login.exitCode, 0) << login.err;
    EXPECT_EQ(login.out, "Signed in as Aoi Fake (1000000000000000001)\n");
    EXPECT_NE(login.err.find("Authorization code: "), std::string::npos);
}

TEST_F(KelvaroHub, FailuresExitWithOneAndAClearMessage) {
    ASSERT_EQ(Hub({"login"}).exitCode, 0);
    service_.service().InjectFault(fakehub::Fault::ServerError);
    const Outcome failed = Hub({"list", "hearts"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("kelvaro-hub: the Hub (" + service_.service().Origin() + ") answered 500"),
              std::string::npos)
        << failed.err;
    EXPECT_TRUE(failed.out.empty());

    service_.service().InjectFault(fakehub::Fault::RateLimit);
    const Outcome limited = Hub({"account"});
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_NE(limited.err.find("429"), std::string::npos) << limited.err;

    service_.service().InjectFault(fakehub::Fault::TruncatedDownload);
    const std::filesystem::path file = service_.root() / "cut.vrm";
    const Outcome cut = Hub({"download", "9007199254740997", file.string()});
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_NE(cut.err.find("damaged"), std::string::npos) << cut.err;
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_EQ(Hub({"list", "everything"}).exitCode, 1);
    EXPECT_EQ(Hub({"show", "../../etc/passwd"}).exitCode, 1);
    EXPECT_EQ(Hub({"--hub-url", "http://hub.example.com", "account"}).exitCode, 1);

    std::filesystem::remove(service_.ConfigFolder() / "credential.json");
    const Outcome unconfigured = Hub({"account"});
    EXPECT_EQ(unconfigured.exitCode, 1);
    EXPECT_NE(unconfigured.err.find("You have to place the credential.json.bytes in the Resources folder"),
              std::string::npos);
}

}  // namespace
}  // namespace kelvaro
