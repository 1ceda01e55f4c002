#include "platform/os/app_folders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

using testing::TempFolder;

using Variables = std::map<std::string, std::string>;

Environment FakeEnvironment(Variables variables) {
    // The lambda owns its copy of the map, so the Environment stays valid after the caller's
    // variables are gone. A name not in the map gives nullopt, which is different from an empty
    // value.
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

void ExpectCreatedFolder(const FolderResult& result, const std::filesystem::path& expected) {
    ASSERT_TRUE(result.has_value()) << result.error().message;
    EXPECT_EQ(*result, expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST(AppFolders, DataFolderFollowsOverridesThenXdgThenHome) {
    const TempFolder temp;
    const std::string root = temp.path().string();
    const std::string home = root + "/home";
    struct Case {
        const char* name;
        Variables variables;
        std::filesystem::path expected;
    };
    // The own variable is used as it stands, while the XDG and HOME paths get a kelvaro folder
    // added. Relative values fall through to the next source instead of depending on the working
    // directory. Nothing creates home beforehand, so DataFolder has to make the missing parents as
    // well.
    const std::vector<Case> cases = {
        {"own variable first",
         {{"KELVARO_DATA_DIR", root + "/own"}, {"XDG_DATA_HOME", root + "/xdg"}, {"HOME", home}},
         root + "/own"},
        {"XDG data home", {{"XDG_DATA_HOME", root + "/xdg"}, {"HOME", home}}, root + "/xdg/kelvaro"},
        {"relative XDG data home is ignored",
         {{"XDG_DATA_HOME", "xdg"}, {"HOME", home}},
         home + "/.local/share/kelvaro"},
        {"relative own variable is ignored",
         {{"KELVARO_DATA_DIR", "own"}, {"HOME", home}},
         home + "/.local/share/kelvaro"},
        {"home only", {{"HOME", home}}, home + "/.local/share/kelvaro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCreatedFolder(AppFolders(FakeEnvironment(c.variables)).DataFolder(), c.expected);
    }

    AppFolders fixed(FakeEnvironment({{"KELVARO_DATA_DIR", root + "/own"}}));
    fixed.SetDataFolder(root + "/fixed");
    ExpectCreatedFolder(fixed.DataFolder(), root + "/fixed");
}

TEST(AppFolders, ConfigFolderFollowsOverrideThenXdgThenHome) {
    const TempFolder temp;
    const std::string root = temp.path().string();
    const std::string home = root + "/home";
    ExpectCreatedFolder(
        AppFolders(FakeEnvironment({{"XDG_CONFIG_HOME", root + "/xdg"}, {"HOME", home}})).ConfigFolder(),
        root + "/xdg/kelvaro");
    ExpectCreatedFolder(
        AppFolders(FakeEnvironment({{"XDG_CONFIG_HOME", "xdg"}, {"HOME", home}})).ConfigFolder(),
        home + "/.config/kelvaro");
    AppFolders fixed(FakeEnvironment({{"XDG_CONFIG_HOME", root + "/xdg"}}));
    fixed.SetConfigFolder(root + "/fixed");
    ExpectCreatedFolder(fixed.ConfigFolder(), root + "/fixed");
    EXPECT_FALSE(AppFolders(FakeEnvironment({})).ConfigFolder().has_value());
}

TEST(AppFolders, PicturesFolderFollowsOverridesThenUserDirsThenHome) {
    const TempFolder temp;
    const std::string root = temp.path().string();
    const std::string home = root + "/home";
    WriteText(home + "/.config/user-dirs.dirs",
              "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    WriteText(root + "/config/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + root + "/elsewhere\"\n");
    // With XDG_CONFIG_HOME set, the file in home's .config is not consulted: this one lacks a
    // pictures entry, and the result is home/Pictures, not home/Bilder.
    WriteText(root + "/music-only/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    struct Case {
        const char* name;
        Variables variables;
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"variable first", {{"XDG_PICTURES_DIR", root + "/pics"}, {"HOME", home}}, root + "/pics"},
        {"user-dirs in home's config", {{"HOME", home}}, home + "/Bilder"},
        {"user-dirs in XDG config home",
         {{"XDG_CONFIG_HOME", root + "/config"}, {"HOME", home}},
         root + "/elsewhere"},
        {"user-dirs without pictures",
         {{"XDG_CONFIG_HOME", root + "/music-only"}, {"HOME", home}},
         home + "/Pictures"},
        {"no user-dirs", {{"XDG_CONFIG_HOME", root + "/nothing"}, {"HOME", home}}, home + "/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCreatedFolder(AppFolders(FakeEnvironment(c.variables)).PicturesFolder(), c.expected);
    }

    // The variable is still set, so only the explicit folder's priority can give this result.
    AppFolders fixed(FakeEnvironment({{"XDG_PICTURES_DIR", root + "/pics"}}));
    fixed.SetPicturesFolder(root + "/fixed");
    ExpectCreatedFolder(fixed.PicturesFolder(), root + "/fixed");
}

TEST(AppFolders, FolderThatCannotBeFoundOrMadeIsAClearError) {
    const TempFolder temp;
    const AppFolders noHome(FakeEnvironment({}));
    for (const FolderResult& missing : {noHome.DataFolder(), noHome.PicturesFolder()}) {
        ASSERT_FALSE(missing.has_value());
        EXPECT_NE(missing.error().message.find("HOME"), std::string::npos) << missing.error().message;
    }

    const std::filesystem::path blocked = temp.path() / "blocked";
    WriteText(blocked, "a file, not a folder");
    AppFolders folders(FakeEnvironment({}));
    folders.SetDataFolder(blocked);
    folders.SetPicturesFolder(blocked / "below");
    for (const FolderResult& failed : {folders.DataFolder(), folders.PicturesFolder()}) {
        ASSERT_FALSE(failed.has_value());
        EXPECT_NE(failed.error().message.find(blocked.string()), std::string::npos) << failed.error().message;
    }
}

}  // namespace
}  // namespace kelvaro
