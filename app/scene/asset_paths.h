// Where the main scene finds its assets: the preset-pose clips (<poses>/<category>/NN.json) and the
// built-in avatar of slot 0.
//
// The asset folder is $KELVARO_ASSETS when that is set, else the assets/ folder of the source tree the
// program was built from. Programs may also be given a folder on their command line.
#pragma once

#include <filesystem>

namespace kelvaro {

struct AssetPaths {
    std::filesystem::path poses;
    std::filesystem::path builtInAvatar;

    // The poses/ folder and avatars/builtin.vrm under one asset folder.
    static AssetPaths In(const std::filesystem::path& assetFolder);
};

std::filesystem::path DefaultAssetFolder();

}  // namespace kelvaro
