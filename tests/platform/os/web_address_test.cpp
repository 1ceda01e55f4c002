#include "platform/os/web_address.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

TEST(WebAddress, OnlyHttpAndHttpsAddressesWithAHostAndNoSpacesOrQuotes) {
    const struct {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://example.org/", true},
        {"http://example.org/books?q=pose&lang=ja#top", true},
        {"HTTPS://Example.org", true},
        {"https://example.org/a;b$(c)|d", true},  // only ever one argument: nothing here is run
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"-https://example.org", false},
        {"--help", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"https://example.org/'x'", false},
        {"https://example.org/\"x\"", false},
        {"https://example.org/`x`", false},
        {"https://ex\xC3\xA4mple.org", false},  // non-ASCII must come percent-encoded
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.accepted) << c.address;
}

class OpenWebAddressTest : public ::testing::Test {
protected:
    // A stand-in opener that writes each argument it gets on a line of its own.
    std::filesystem::path Opener() {
        const std::filesystem::path script =
            folder.Write("opener",
                         "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                         "mv \"$0.args.tmp\" \"$0.args\"\n");
        chmod(script.c_str(), 0755);
        return script;
    }

    // Waits (the opener is not waited for) for what the opener wrote.
    std::string ArgumentsOf(const std::filesystem::path& script) {
        const std::filesystem::path written = script.string() + ".args";
        for (int tries = 0; tries < 500 && !std::filesystem::exists(written); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(written);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing::TempFolder folder;
};

TEST_F(OpenWebAddressTest, TheAddressReachesTheOpenerAsItsOneArgumentUntouched) {
    const std::filesystem::path opener = Opener();
    const std::string address = "https://example.org/a;touch${IFS}pwned&b=$(id)";
    ASSERT_TRUE(OpenWebAddress(address, opener.string()));
    EXPECT_EQ(ArgumentsOf(opener), address + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "pwned"));
}

TEST_F(OpenWebAddressTest, ARefusedAddressOrAMissingOpenerOpensNothing) {
    const std::filesystem::path opener = Opener();
    testing::LogCapture log{LogLevel::Warning, LogLevel::Error};
    EXPECT_FALSE(OpenWebAddress("file:///etc/passwd", opener.string()));
    EXPECT_FALSE(OpenWebAddress("https://example.org", (folder.path() / "no-such-opener").string()));
    EXPECT_EQ(log.messages.size(), 2u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(opener.string() + ".args"));
}

}  // namespace
}  // namespace kelvaro
