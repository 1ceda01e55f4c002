#include "platform/vrm/image_decoder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/vrm/png_decoder.h"

namespace kelvaro::vrm {

namespace {

std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, size_t at) {
    return std::uint32_t(bytes[at]) << 8 | bytes[at + 1];
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// The size a baseline or progressive JPEG's frame header (SOFn) states; none when no frame header comes
// before the scan data.
std::optional<ImageSize> JpegSize(std::span<const std::uint8_t> bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xff) {
        const std::uint8_t marker = bytes[at + 1];
        const size_t length = BigEndian16(bytes, at + 2);
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && at + 9 <= bytes.size())
            return ImageSize{int(BigEndian16(bytes, at + 7)), int(BigEndian16(bytes, at + 5))};
        if (marker == 0xda || length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// Image formats glTF reaches only through an extension, which the loader does not decode: named by it.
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

LoadResult<ImageSize> CheckedSize(std::uint64_t width, std::uint64_t height, int maxDimension) {
    if (width == 0 || height == 0)
        return LoadError{LoadErrorCode::ParseError, "image cannot be read: it has no size"};
    if (width > std::uint64_t(maxDimension) || height > std::uint64_t(maxDimension)) {
        return LoadError{LoadErrorCode::OverLimit,
                         "image of " + std::to_string(width) + "x" + std::to_string(height) +
                             " pixels, above the limit of " + std::to_string(maxDimension) + " per side"};
    }
    return ImageSize{int(width), int(height)};
}

LoadError CannotDecode(const std::string& why) {
    return {LoadErrorCode::ParseError, "image cannot be decoded: " + why};
}

// libjpeg-turbo straight into the image's own buffer. Four-colour (CMYK, YCCK) files are decoded as
// CMYK and multiplied out, inverted as Adobe writes them.
LoadResult<DecodedImage> DecodeJpeg(std::span<const std::uint8_t> encoded, const ImageSize& size) {
    const std::unique_ptr<void, decltype(&tjDestroy)> decoder(tjInitDecompress(), tjDestroy);
    if (!decoder) return CannotDecode("no JPEG decoder");
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    const auto bytes = static_cast<unsigned long>(encoded.size());
    if (tjDecompressHeader3(decoder.get(), encoded.data(), bytes, &width, &height, &subsampling,
                            &colourSpace) != 0) {
        return CannotDecode(tjGetErrorStr2(decoder.get()));
    }
    if (width != size.width || height != size.height) return CannotDecode("its sizes disagree");
    DecodedImage image{width, height, {}};
    image.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const bool fourColours = colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK;
    // Warnings (extra bytes between markers, a file cut short) keep what was decoded, as viewers do.
    if (tjDecompress2(decoder.get(), encoded.data(), bytes, image.rgba.data(), width, 0, height,
                      fourColours ? TJPF_CMYK : TJPF_RGBA, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(decoder.get()) != TJERR_WARNING) {
        return CannotDecode(tjGetErrorStr2(decoder.get()));
    }
    if (fourColours) {
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            const int black = image.rgba[i + 3];
            for (size_t c = 0; c < 3; ++c) image.rgba[i + c] = std::uint8_t(image.rgba[i + c] * black / 255);
            image.rgba[i + 3] = 255;
        }
    }
    return image;
}

}  // namespace

LoadResult<ImageSize> ReadImageSize(std::span<const std::uint8_t> encoded, int maxDimension) {
    if (encoded.empty()) return LoadError{LoadErrorCode::ParseError, "image has no data"};
    if (encoded.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return LoadError{LoadErrorCode::OverLimit, "encoded image above 2 GiB"};
    }
    if (IsPng(encoded)) {
        const std::optional<PngSize> size = ReadPngSize(encoded);
        if (!size)
            return LoadError{LoadErrorCode::ParseError, "image cannot be read: the PNG header is missing"};
        return CheckedSize(size->width, size->height, maxDimension);
    }
    if (IsJpeg(encoded)) {
        const std::optional<ImageSize> size = JpegSize(encoded);
        if (!size)
            return LoadError{LoadErrorCode::ParseError, "image cannot be read: the JPEG frame is missing"};
        return CheckedSize(std::uint64_t(size->width), std::uint64_t(size->height), maxDimension);
    }
    if (std::optional<LoadError> format = ExtensionFormat(encoded)) return *format;
    return LoadError{LoadErrorCode::ParseError, "image cannot be read: it is neither PNG nor JPEG"};
}

LoadResult<DecodedImage> DecodeImage(std::span<const std::uint8_t> encoded, int maxDimension) {
    KELVARO_TRY(const ImageSize size, ReadImageSize(encoded, maxDimension));
    try {
        if (IsJpeg(encoded)) return DecodeJpeg(encoded, size);
        Result<PngPicture, std::string> png = DecodePng(encoded);
        if (!png) return CannotDecode(png.error());
        return DecodedImage{png.value().width, png.value().height, std::move(png.value().rgba)};
    } catch (const std::bad_alloc&) {
        return NotEnoughMemory();
    }
}

}  // namespace kelvaro::vrm
