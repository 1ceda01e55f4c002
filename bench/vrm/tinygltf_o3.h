// tinygltf's loader compiled from its header in this benchmark at -O3 (the system library is built at
// Debian's -O2), under a namespace of its own so that it does not clash with the library the loader uses.
#pragma once

#include <string>

namespace kelvaro::bench {

// LoadBinaryFromFile with tinygltf's own image decoding (stb_image); false with `error` when it fails.
bool TinygltfO3LoadBinaryFromFile(const std::string& path, std::string& error);

}  // namespace kelvaro::bench
