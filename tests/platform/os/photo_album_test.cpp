// The desktop's photo album: copies go into the album's folder under the pictures folder and never
// replace a picture already there.
#include "platform/os/photo_album.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/engine/scene.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PhotoAlbum, ACopyTakesTheNextFreeNumberInsteadOfReplacingAPicture) {
    TempFolder source;
    TempFolder pictures;
    AppFolders folders;
    folders.SetPicturesFolder(pictures.path());
    PicturesFolderAlbum album(folders);
    const std::filesystem::path file = source.Write("20270102034501.png", "first");
    for (const char* content : {"first", "second", "third"}) {
        source.Write("20270102034501.png", content);
        const Task<bool> added = album.Add("Kelvaro", file);
        ASSERT_TRUE(added.IsDone());
        EXPECT_TRUE(added.result());
    }
    const std::filesystem::path kelvaro = pictures.path() / "Kelvaro";
    EXPECT_EQ(Read(kelvaro / "20270102034501.png"), "first");
    EXPECT_EQ(Read(kelvaro / "20270102034501-2.png"), "second");
    EXPECT_EQ(Read(kelvaro / "20270102034501-3.png"), "third");
    EXPECT_TRUE(std::filesystem::exists(file)) << "the source stays";
}

TEST(PhotoAlbum, RefusesAlbumNamesThatLeaveThePicturesFolderAndMissingFiles) {
    TempFolder source;
    TempFolder pictures;
    AppFolders folders;
    folders.SetPicturesFolder(pictures.path());
    PicturesFolderAlbum album(folders);
    const std::filesystem::path file = source.Write("a.png", "x");
    for (const char* name : {"", "..", "a/b"}) {
        const Task<bool> added = album.Add(name, file);
        ASSERT_TRUE(added.IsDone());
        EXPECT_FALSE(added.result()) << name;
    }
    const Task<bool> missing = album.Add("Kelvaro", source.path() / "missing.png");
    ASSERT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.result());
    EXPECT_TRUE(std::filesystem::is_empty(pictures.path() / "Kelvaro"));
}

}  // namespace
}  // namespace kelvaro::testing
