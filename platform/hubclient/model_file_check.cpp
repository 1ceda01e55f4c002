#include "platform/hubclient/model_file_check.h"

namespace kelvaro::hub {
namespace {

constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::size_t kHeaderBytes = 12;

std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

std::string CheckModelFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes + 8 || Word(bytes, 0) != kMagic)
        return "it is not a VRM (binary glTF) file";
    if (Word(bytes, 4) != 2) return "it is a binary glTF file of another version than 2";
    const std::uint64_t declared = Word(bytes, 8);
    if (declared != bytes.size()) {
        return "it is damaged: " + std::to_string(bytes.size()) + " bytes arrived of the " +
               std::to_string(declared) + " it declares";
    }
    std::size_t at = kHeaderBytes;
    bool first = true;
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) return "it is damaged: a chunk header is cut off";
        const std::uint64_t length = Word(bytes, at);
        if (first && Word(bytes, at + 4) != kJsonChunk)
            return "it is damaged: it does not start with its JSON";
        if (length > bytes.size() - at - 8) return "it is damaged: a chunk runs past the end";
        at += 8 + static_cast<std::size_t>(length);
        first = false;
    }
    return {};
}

}  // namespace kelvaro::hub
