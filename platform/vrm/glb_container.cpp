#include "platform/vrm/glb_container.h"

#include <string>

namespace kelvaro::vrm {
namespace {

constexpr std::uint64_t kHeaderBytes = 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::uint64_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

LoadError Bad(const std::string& why) {
    return {LoadErrorCode::ParseError, "not a valid binary glTF (GLB): " + why};
}

}  // namespace

LoadResult<GlbChunks> ReadGlbContainer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes + kChunkHeaderBytes) return Bad("shorter than its headers");
    if (bytes[0] != 'g' || bytes[1] != 'l' || bytes[2] != 'T' || bytes[3] != 'F') return Bad("no glTF magic");
    const std::uint32_t version = ReadU32(bytes, 4);
    if (version != 2) return Bad("container version " + std::to_string(version) + ", not 2");
    const std::uint64_t length = ReadU32(bytes, 8);
    if (length > bytes.size()) {
        return Bad("the header declares " + std::to_string(length) + " bytes, the file holds " +
                   std::to_string(bytes.size()));
    }

    // Every offset below is a sum of 32-bit lengths in 64 bits, so none can wrap.
    const std::uint64_t jsonStart = kHeaderBytes + kChunkHeaderBytes;
    if (length < jsonStart) return Bad("the declared length leaves no room for the JSON chunk");
    const std::uint64_t jsonLength = ReadU32(bytes, kHeaderBytes);
    if (ReadU32(bytes, kHeaderBytes + 4) != kJsonChunk) return Bad("the first chunk is not JSON");
    if (jsonLength == 0 || jsonStart + jsonLength > length) {
        return Bad("the JSON chunk's length " + std::to_string(jsonLength) + " does not fit in the file");
    }

    GlbChunks chunks;
    chunks.container = bytes.first(length);
    chunks.json = bytes.subspan(jsonStart, jsonLength);
    const std::uint64_t binHeader = jsonStart + jsonLength;
    if (binHeader == length) return chunks;
    if (binHeader + kChunkHeaderBytes > length) return Bad("a second chunk without room for its header");
    const std::uint64_t binLength = ReadU32(bytes, binHeader);
    if (ReadU32(bytes, binHeader + 4) != kBinChunk) return Bad("the second chunk is not BIN");
    if (binLength == 0 || binLength % 4 != 0) {
        return Bad("the BIN chunk's length " + std::to_string(binLength) +
                   " is not a positive multiple of 4");
    }
    if (binHeader + kChunkHeaderBytes + binLength > length) {
        return Bad("the BIN chunk's length " + std::to_string(binLength) + " runs past the end of the file");
    }
    chunks.bin = bytes.subspan(binHeader + kChunkHeaderBytes, binLength);
    return chunks;
}

}  // namespace kelvaro::vrm
