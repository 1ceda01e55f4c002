// A temporary asset folder for one test, removed with it: the built-in avatar of the source tree (linked
// as avatars/builtin.vrm) and three preset poses per category, poses/<category>/01.json … 03.json:
// 01 with the arms down by the sides, 02 with the arms raised high, 03 with the arms held out.
#pragma once

#include <filesystem>
#include <string>

#include "app/scene/asset_paths.h"
#include "tests/support/temp_folder.h"

namespace kelvaro::testing {

class SceneAssets {
public:
    SceneAssets();

    const std::filesystem::path& folder() const { return folder_.path(); }
    AssetPaths paths() const { return AssetPaths::In(folder_.path()); }
    std::filesystem::path PoseFile(const std::string& category, int number) const;
    // Writes `text` to a file of the folder (made with its folders) and gives its path.
    std::filesystem::path Write(const std::string& relativePath, const std::string& text) const;

private:
    TempFolder folder_;
};

}  // namespace kelvaro::testing
