/*
 * Puts the asset paths together and picks the asset folder, falling back to one fixed at build
 * time.
 */
#include "app/scene/asset_paths.h"

#include <cstdlib>

namespace kelvaro {

AssetPaths AssetPaths::In(const std::filesystem::path& assetFolder) {
    return {assetFolder / "poses", assetFolder / "avatars" / "builtin.vrm"};
}

std::filesystem::path DefaultAssetFolder() {
    // A variable set to empty text counts as unset.
    if (const char* folder = std::getenv("KELVARO_ASSETS"); folder != nullptr && *folder != '\0')
        return folder;
    return KELVARO_ASSET_FOLDER;
}

}  // namespace kelvaro
