// The GLB container of binary glTF, read with every length checked before any byte is touched: the
// 12-byte header (magic "glTF", version 2, total length), the JSON chunk and the optional BIN chunk, each
// behind its 8-byte chunk header and inside the length the header declares, the BIN chunk 4-byte aligned.
//
// It only finds the chunks; the JSON is parsed elsewhere. Bytes after the declared length are ignored.
#pragma once

#include <cstdint>
#include <span>

#include "platform/vrm/load_error.h"

namespace kelvaro::vrm {

struct GlbChunks {
    std::span<const std::uint8_t> container;  // the bytes the header's length covers
    std::span<const std::uint8_t> json;
    std::span<const std::uint8_t> bin;  // empty when the file has no BIN chunk
};

// ParseError naming the first length or field that does not fit.
LoadResult<GlbChunks> ReadGlbContainer(std::span<const std::uint8_t> bytes);

}  // namespace kelvaro::vrm
