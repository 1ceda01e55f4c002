#include "platform/vrm/image_decoder.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The one place stb_image is compiled. Static, so it cannot clash with the shared copy tinygltf links.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace kelvaro::vrm {

namespace {

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, size_t at, size_t count) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// The size a PNG (IHDR) or baseline/progressive JPEG (SOFn) header states, read here because stb_image
// refuses sizes it cannot address as "not of any known type" instead of naming the size.
std::optional<std::pair<std::uint32_t, std::uint32_t>> StatedSize(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr std::uint8_t kHeaderChunk[] = {'I', 'H', 'D', 'R'};
    if (bytes.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()) &&
        std::equal(std::begin(kHeaderChunk), std::end(kHeaderChunk), bytes.begin() + 12)) {
        return std::pair(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    }
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xff) {
        const std::uint8_t marker = bytes[at + 1];
        const size_t length = BigEndian(bytes, at + 2, 2);
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && at + 9 <= bytes.size())
            return std::pair(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        if (marker == 0xda || length < 2) return std::nullopt;  // scan data: no frame header before it
        at += 2 + length;
    }
    return std::nullopt;
}

// Image formats glTF reaches only through an extension, which stb_image does not decode: named by it.
std::optional<LoadError> ExtensionFormat(std::span<const std::uint8_t> bytes) {
    constexpr std::uint8_t kKtx2[] = {0xab, 'K', 'T', 'X', ' ', '2', '0', 0xbb, '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= sizeof(kKtx2) && std::equal(std::begin(kKtx2), std::end(kKtx2), bytes.begin())) {
        return LoadError{
            LoadErrorCode::UnsupportedExtension,
            "a KTX2 image (glTF extension KHR_texture_basisu), which the loader does not decode"};
    }
    const auto at = [&](size_t offset, std::string_view text) {
        return bytes.size() >= offset + text.size() &&
               std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    };
    if (at(0, "RIFF") && at(8, "WEBP")) {
        return LoadError{LoadErrorCode::UnsupportedExtension,
                         "a WebP image (glTF extension EXT_texture_webp), which the loader does not decode"};
    }
    if (at(0, "DDS ")) {
        return LoadError{LoadErrorCode::UnsupportedExtension,
                         "a DDS image (glTF extension MSFT_texture_dds), which the loader does not decode"};
    }
    return std::nullopt;
}

LoadError OverSize(std::uint64_t width, std::uint64_t height, int maxDimension) {
    return {LoadErrorCode::OverLimit, "image of " + std::to_string(width) + "x" + std::to_string(height) +
                                          " pixels, above the limit of " + std::to_string(maxDimension) +
                                          " per side"};
}

}  // namespace

LoadResult<ImageSize> ReadImageSize(std::span<const std::uint8_t> encoded, int maxDimension) {
    if (encoded.empty()) return LoadError{LoadErrorCode::ParseError, "image has no data"};
    if (encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return LoadError{LoadErrorCode::OverLimit, "encoded image above 2 GiB"};
    }
    if (const auto stated = StatedSize(encoded)) {
        const auto limit = static_cast<std::uint32_t>(maxDimension);
        if (stated->first > limit || stated->second > limit) {
            return OverSize(stated->first, stated->second, maxDimension);
        }
    }
    if (std::optional<LoadError> format = ExtensionFormat(encoded)) return *format;
    ImageSize size;
    int channels = 0;
    if (stbi_info_from_memory(encoded.data(), static_cast<int>(encoded.size()), &size.width, &size.height,
                              &channels) == 0) {
        return LoadError{LoadErrorCode::ParseError,
                         std::string("image cannot be read: ") + stbi_failure_reason()};
    }
    if (size.width <= 0 || size.height <= 0 || size.width > maxDimension || size.height > maxDimension) {
        return OverSize(static_cast<std::uint64_t>(std::max(size.width, 0)),
                        static_cast<std::uint64_t>(std::max(size.height, 0)), maxDimension);
    }
    return size;
}

LoadResult<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, int maxDimension) {
    KELVARO_TRY(const ImageSize size, ReadImageSize(encoded, maxDimension));
    int width = size.width;
    int height = size.height;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()), &width, &height,
                                            &channels, 4);
    if (pixels == nullptr) {
        return LoadError{LoadErrorCode::ParseError,
                         std::string("image cannot be decoded: ") + stbi_failure_reason()};
    }
    DecodedImage image;
    image.width = width;
    image.height = height;
    try {
        image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    } catch (const std::bad_alloc&) {
        stbi_image_free(pixels);
        return NotEnoughMemory();
    }
    stbi_image_free(pixels);
    return image;
}

}  // namespace kelvaro::vrm
