#include "bench/vrm/tinygltf_o3.h"

#define tinygltf tinygltf_o3
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <benchmark/benchmark.h>
#include <tiny_gltf.h>

namespace kelvaro::bench {

bool TinygltfO3LoadBinaryFromFile(const std::string& path, std::string& error) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string warning;
    const bool loaded = loader.LoadBinaryFromFile(&model, &error, &warning, path);
    benchmark::DoNotOptimize(model.images.data());
    return loaded;
}

}  // namespace kelvaro::bench
