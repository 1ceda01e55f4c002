#include "platform/settings/settings_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Each test gets its own empty folder and sees the warnings logged while it runs.
class SettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_.path() / "settings.sqlite"; }

    SettingsStore OpenStore() const {
        SettingsStore store;
        const SettingsStatus opened = store.Open(File());
        EXPECT_TRUE(opened.has_value()) << opened.error().message;
        return store;
    }

    std::vector<std::filesystem::path> FilesNamedLike(const std::string& part) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().find(part) != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    const testing::TempFolder folder_;
    testing::LogCapture warnings_{LogLevel::Warning};
};

TEST_F(SettingsStoreTest, MegabyteStringWithEveryByteValueSurvivesReopen) {
    std::string large(1024 * 1024 + 7, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 31 % 256);
    {
        SettingsStore store = OpenStore();
        ASSERT_TRUE(store.SetString("OriginalHumanPose", large).has_value());
    }
    const SettingsStore reopened = OpenStore();
    EXPECT_EQ(reopened.GetString("OriginalHumanPose"), large);
}

// What HasKey, GetString(key, "default") and GetInt(key, -1) give after some writes: before and after
// reopening.
TEST_F(SettingsStoreTest, KeyHoldsOneKindAndMissingKindsGiveDefaults) {
    using Write = std::function<SettingsStatus(SettingsStore&)>;
    auto setString = [](std::string value) -> Write {
        return [value](SettingsStore& store) { return store.SetString("k", value); };
    };
    auto setInt = [](int value) -> Write {
        return [value](SettingsStore& store) { return store.SetInt("k", value); };
    };
    const Write deleteKey = [](SettingsStore& store) { return store.DeleteKey("k"); };
    struct Case {
        const char* name;
        std::vector<Write> writes;
        bool hasKey;
        std::string asString;
        int asInt;
    };
    const std::vector<Case> cases = {
        {"missing", {}, false, "default", -1},
        {"string", {setString("True")}, true, "True", -1},
        {"empty string", {setString("")}, true, "", -1},
        {"digits are a string", {setString("42")}, true, "42", -1},
        {"int", {setInt(3)}, true, "default", 3},
        {"int min", {setInt(INT_MIN)}, true, "default", INT_MIN},
        {"int max", {setInt(INT_MAX)}, true, "default", INT_MAX},
        {"string replaces int", {setInt(3), setString("x")}, true, "x", -1},
        {"int replaces string", {setString("x"), setInt(5)}, true, "default", 5},
        {"deleted", {setString("x"), deleteKey}, false, "default", -1},
        {"deleting a missing key", {deleteKey}, false, "default", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File());
        auto expectReads = [&c](const SettingsStore& store) {
            EXPECT_EQ(store.HasKey("k"), c.hasKey);
            EXPECT_EQ(store.GetString("k", "default"), c.asString);
            EXPECT_EQ(store.GetInt("k", -1), c.asInt);
        };
        {
            SettingsStore store = OpenStore();
            for (const Write& write : c.writes) {
                const SettingsStatus written = write(store);
                ASSERT_TRUE(written.has_value()) << written.error().message;
            }
            expectReads(store);
        }
        expectReads(OpenStore());
    }
    EXPECT_TRUE(warnings_.messages.empty());
}

// A second connection that holds the write lock stands for any write the database refuses.
TEST_F(SettingsStoreTest, RefusedWriteReportsFailureAndKeepsOldValue) {
    SettingsStore store = OpenStore();
    ASSERT_TRUE(store.SetString("LastColor", "old").has_value());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const SettingsStatus refusedString = store.SetString("LastColor", "new");
    const SettingsStatus refusedInt = store.SetInt("OPEN_COUNT", 1);
    const SettingsStatus refusedDelete = store.DeleteKey("LastColor");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    for (const SettingsStatus& refused : {refusedString, refusedInt, refusedDelete}) {
        ASSERT_FALSE(refused.has_value());
        EXPECT_NE(refused.error().message.find("locked"), std::string::npos) << refused.error().message;
    }
    EXPECT_EQ(store.GetString("LastColor"), "old");
    EXPECT_FALSE(store.HasKey("OPEN_COUNT"));
    EXPECT_TRUE(store.SetString("LastColor", "new").has_value());
}

TEST_F(SettingsStoreTest, OversizedEntryIsRefusedAndKeepsOldValue) {
    SettingsStore store = OpenStore();
    ASSERT_TRUE(store.SetString("k", "old").has_value());
    for (const std::size_t size :
         {std::size_t{SettingsStore::kMaxEntryBytes}, SettingsStore::kMaxEntryBytes + std::size_t{1}}) {
        const SettingsStatus refused = store.SetString("k", std::string(size, 'x'));
        ASSERT_FALSE(refused.has_value()) << size;
        EXPECT_NE(refused.error().message.find("too big"), std::string::npos) << refused.error().message;
    }
    EXPECT_EQ(store.GetString("k"), "old");
}

TEST_F(SettingsStoreTest, StoreThatCannotOpenReportsItAndRefusesWrites) {
    WriteBytes(folder_.path() / "not-a-folder", "x");
    SettingsStore store;
    const SettingsStatus opened = store.Open(folder_.path() / "not-a-folder" / "settings.sqlite");
    ASSERT_FALSE(opened.has_value());
    EXPECT_NE(opened.error().message.find("not-a-folder"), std::string::npos) << opened.error().message;
    EXPECT_FALSE(store.IsOpen());

    EXPECT_FALSE(store.SetString("k", "v").has_value());
    EXPECT_FALSE(store.SetInt("k", 1).has_value());
    EXPECT_FALSE(store.DeleteKey("k").has_value());
    EXPECT_FALSE(store.Save().has_value());
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k", "default"), "default");
    EXPECT_EQ(store.GetInt("k", -1), -1);
}

// A file of garbage, and a real store whose table pages were overwritten.
TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    auto writeStoreOf100Keys = [this] {
        SettingsStore store = OpenStore();
        for (int i = 0; i < 100; ++i) {
            ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(300, 'v')).has_value());
        }
    };
    const std::vector<Case> cases = {
        {"not a database", [this] { WriteBytes(File(), std::string(5000, '\x5a') + "no database here"); }},
        {"overwritten pages",
         [&] {
             writeStoreOf100Keys();
             std::string bytes = ReadBytes(File());
             ASSERT_GT(bytes.size(), 4u * 4096);
             bytes.replace(4096, 2 * 4096, 2 * 4096, '\x5a');
             WriteBytes(File(), bytes);
         }},
        // A sound database whose settings table is not ours.
        {"table of another shape",
         [this] {
             sqlite3* database = nullptr;
             ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
             EXPECT_EQ(sqlite3_exec(database, "CREATE TABLE settings (name TEXT, value, extra NOT NULL)",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(database);
         }},
        // Readable pages whose key index no longer matches the table: only the integrity check sees it.
        {"index out of step with table",
         [&] {
             writeStoreOf100Keys();
             std::string bytes = ReadBytes(File());
             const std::size_t key = bytes.find("key42");
             ASSERT_NE(key, std::string::npos);
             bytes[key + 2] = 'x';
             WriteBytes(File(), bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        warnings_.messages.clear();
        c.damage();
        const std::string damagedBytes = ReadBytes(File());

        SettingsStore store = OpenStore();
        const std::vector<std::filesystem::path> kept = FilesNamedLike(".damaged-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ReadBytes(kept[0]), damagedBytes);
        ASSERT_EQ(warnings_.messages.size(), 1u);
        EXPECT_NE(warnings_.messages[0].find(kept[0].string()), std::string::npos) << warnings_.messages[0];

        EXPECT_FALSE(store.HasKey("key1"));
        ASSERT_TRUE(store.SetString("LastColor", "fresh").has_value());
        EXPECT_EQ(store.GetString("LastColor"), "fresh");
    }
}

TEST_F(SettingsStoreTest, StoreInAReadOnlyFolderReadsAndRefusesChanges) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    {
        SettingsStore store = OpenStore();
        ASSERT_TRUE(store.SetString("LastColor", "blue").has_value());
    }
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    SettingsStore store = OpenStore();
    EXPECT_EQ(store.GetString("LastColor"), "blue");
    for (const SettingsStatus& write :
         {store.SetString("LastColor", "red"), store.DeleteKey("LastColor"), store.Save()}) {
        ASSERT_FALSE(write.has_value());
        EXPECT_NE(write.error().message.find("changes cannot be saved"), std::string::npos)
            << write.error().message;
    }
    EXPECT_EQ(store.GetString("LastColor"), "blue");
    std::filesystem::permissions(folder_.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

TEST_F(SettingsStoreTest, RepeatedDamageKeepsEveryCopy) {
    // The second pass overwrites the fresh store made by the first. Both copies must remain, so
    // the second may not reuse the first one's name, however quickly it follows.
    for (const std::string garbage : {"first garbage", "second garbage"}) {
        WriteBytes(File(), std::string(600, '\x5a') + garbage);
        OpenStore();
    }
    EXPECT_EQ(FilesNamedLike(".damaged-").size(), 2u);
}

// The child is killed without closing the store, as a crash would leave it.
using SettingsStoreDeathTest = SettingsStoreTest;

TEST_F(SettingsStoreDeathTest, WritesSurviveACrashWithAndWithoutSave) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "saved" : "not saved");
        std::filesystem::remove(File());
        EXPECT_EXIT(
            {
                SettingsStore store = OpenStore();
                if (!store.SetString("LastColor", "saved") || !store.SetInt("OPEN_COUNT", 3)) {
                    std::_Exit(1);
                }
                if (save && !store.Save()) std::_Exit(1);
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        const SettingsStore reopened = OpenStore();
        EXPECT_EQ(reopened.GetString("LastColor"), "saved");
        EXPECT_EQ(reopened.GetInt("OPEN_COUNT"), 3);
    }
}

}  // namespace
}  // namespace kelvaro
