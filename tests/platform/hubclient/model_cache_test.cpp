// The encrypted model cache on its own: what it writes to disk, damaged entries, versions.
#include "platform/hubclient/model_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace kelvaro {
namespace {

using hub::Bytes;
using hub::ModelCache;
using hub::SealKey;

// The smallest file the model check passes: a GLB header and an empty JSON chunk, with a marker.
Bytes SmallModel(std::uint8_t marker) {
    Bytes bytes = {'g', 'l', 'T', 'F', 2,   0,   0,   0,   24,  0,   0,   0,
                   4,   0,   0,   0,   'J', 'S', 'O', 'N', '{', '}', ' ', marker};
    return bytes;
}

SealKey TestKey(std::uint8_t fill) {
    std::array<std::uint8_t, SealKey::kSize> secret{};
    secret.fill(fill);
    return SealKey::Derive(secret, hub::kCacheKeyPurpose);
}

TEST(ModelCache, EntriesAreSealedUnderNamesThatTellNothing) {
    const testing::TempFolder temp;
    ModelCache cache(temp.path(), TestKey(1));
    const Bytes model = SmallModel('Q');
    ASSERT_TRUE(cache.Store("9007199254740993", "77", model));
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("9007199254740993"), std::string::npos);
        const std::vector<std::uint8_t> bytes = testing::ReadFileBytes(entry.path());
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("glTF"), std::string::npos) << name;
        EXPECT_EQ(text.find("9007199254740993"), std::string::npos) << name;
    }
    EXPECT_EQ(cache.Find("9007199254740993", "77"), model);
    EXPECT_FALSE(ModelCache(temp.path(), TestKey(2)).Find("9007199254740993", "77"));  // another key
}

TEST(ModelCache, DamagedEntryIsDiscardedAndReadsAsMissing) {
    const testing::TempFolder temp;
    ModelCache cache(temp.path(), TestKey(1));
    ASSERT_TRUE(cache.Store("1", "1", SmallModel('A')));
    const std::filesystem::path entry = temp.path() / cache.Entries().at(0).fileName;
    std::vector<std::uint8_t> bytes = testing::ReadFileBytes(entry);
    bytes.back() ^= 0x40;
    std::ofstream(entry, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_FALSE(cache.Find("1", "1"));
    EXPECT_TRUE(cache.Entries().empty());
    EXPECT_FALSE(std::filesystem::exists(entry));
    ASSERT_TRUE(cache.Store("1", "1", SmallModel('A')));  // fetched again, cached again
    EXPECT_TRUE(cache.Find("1", "1"));
}

TEST(ModelCache, NewVersionReplacesTheOldOne) {
    const testing::TempFolder temp;
    ModelCache cache(temp.path(), TestKey(1), 3);
    ASSERT_TRUE(cache.Store("1", "1", SmallModel('A')));
    ASSERT_TRUE(cache.Store("1", "2", SmallModel('B')));
    EXPECT_FALSE(cache.Contains("1", "1"));
    EXPECT_EQ(cache.Find("1", "2"), SmallModel('B'));
    EXPECT_EQ(cache.Entries().size(), 1u);
}

}  // namespace
}  // namespace kelvaro
