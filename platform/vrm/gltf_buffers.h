// The buffers of one glTF document, read by the loader before tinygltf parses the document, each source
// once: a GLB's BIN chunk is read in place (not copied), a file beside the model (or in its zip archive)
// is read once however many buffers name it, and a data: URI once however many buffers repeat it.
// tinygltf is then shown a one-byte stand-in for each buffer (StandInBuffers), so that it holds no copy.
//
// Limits, checked before reading: a buffer's byteLength against maxBufferBytes; the bytes of the files the
// buffers name against maxTotalBufferBytes, a file counted as often as it is named (what a file asks for
// is bounded, whatever sharing saves). Each failure names the buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vrm/load_error.h"
#include "platform/vrm/load_limits.h"
#include "platform/vrm/sibling_files.h"

namespace kelvaro::vrm {

using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct GltfBuffers {
    std::vector<std::span<const std::uint8_t>> views;  // by buffer index, into `store`
    std::vector<SharedBytes> store;                    // each source read once
    std::uint64_t namedFileBytes = 0;                  // summed over the buffers that name a file
};

struct BufferSources {
    SharedBytes container;  // the GLB file, which holds `bin`; null for a .gltf
    std::span<const std::uint8_t> bin;
    const SiblingFiles& files;
};

// buffersJson: the text of the document's "buffers" array.
LoadResult<GltfBuffers> ReadGltfBuffers(std::string_view buffersJson, const BufferSources& sources,
                                        const LoadLimits& limits);

// What tinygltf reads in place of `count` buffers: each one byte in a data: URI.
std::string StandInBuffers(size_t count);

// The error of files beside the model adding up to more than limits.maxTotalBufferBytes.
LoadError OverFileBudget(const LoadLimits& limits);

// "%20" and the like turned back into their bytes, as glTF readers do before they look for a file.
std::string PercentDecoded(std::string_view uri);

}  // namespace kelvaro::vrm
