/*
 * Feeds small user-dirs texts to FindUserDir and compares the path found, or nullopt when no line
 * fits. Home is passed in as /home/u, so $HOME expands the same way on every machine.
 */
#include "platform/os/user_dirs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

TEST(UserDirs, FindsThePicturesLineAndIgnoresEveryOtherForm) {
    struct Case {
        std::string text;
        std::optional<std::filesystem::path> expected;
    };
    // Of several usable lines the last one wins: /a, /b and then the relative "bad" give /b. A
    // value must be quoted, closed, and start with / or exactly $HOME, so $HOMEDIR is refused.
    const std::vector<Case> cases = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"  XDG_PICTURES_DIR = \"/data/pics\"  # comment", "/data/pics"},
        {"XDG_PICTURES_DIR=\"$HOME\"", "/home/u"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"", "/home/u/My \"Pics\""},
        {"XDG_PICTURES_DIR=\"/a\"\r\n", "/a"},
        {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\nXDG_PICTURES_DIR=\"bad\"", "/b"},
        {"XDG_MUSIC_DIR=\"/m\"\nXDG_PICTURES_DIR=\"$HOME/P\"\nXDG_VIDEOS_DIR=\"/v\"", "/home/u/P"},
        {"", std::nullopt},
        {"# XDG_PICTURES_DIR=\"/x\"", std::nullopt},
        {"XDG_MUSIC_DIR=\"/m\"", std::nullopt},
        {"XDG_PICTURES_DIRS=\"/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEDIR/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$XDG_DATA_HOME/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=/x", std::nullopt},
        {"XDG_PICTURES_DIR=\"/x", std::nullopt},
        {"XDG_PICTURES_DIR=\"/x\\", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindUserDir(c.text, "XDG_PICTURES_DIR", "/home/u"), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace kelvaro
