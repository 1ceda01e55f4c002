#include "platform/vrm/png_decoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace kelvaro::vrm {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type, checksum
// Far above any texture, and small enough that no size computed from it can overflow.
constexpr std::uint32_t kLargestSide = 1u << 24;

enum ColourType : std::uint8_t { Grey = 0, TrueColour = 2, Indexed = 3, GreyAlpha = 4, TrueColourAlpha = 6 };

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

std::uint16_t BigEndian16(const std::uint8_t* bytes) {
    return std::uint16_t(bytes[0] << 8 | bytes[1]);
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    ColourType type = Grey;
    bool interlaced = false;
};

int ChannelsOf(ColourType type) {
    switch (type) {
        case TrueColour:
            return 3;
        case GreyAlpha:
            return 2;
        case TrueColourAlpha:
            return 4;
        default:
            return 1;
    }
}

bool ValidDepth(ColourType type, int depth) {
    switch (type) {
        case Grey:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case Indexed:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case TrueColour:
        case GreyAlpha:
        case TrueColourAlpha:
            return depth == 8 || depth == 16;
    }
    return false;
}

// What the chunks say: the header, the palette with its alphas, the transparent key, the zlib stream.
struct Layout {
    Header header;
    std::array<std::array<std::uint8_t, 4>, 256> palette{};
    int paletteSize = 0;
    bool keyed = false;                    // tRNS names one grey or RGB value transparent
    std::array<std::uint16_t, 3> key{};    // in the sample's own depth
    std::span<const std::uint8_t> stream;  // IDAT data (joined when split over several chunks)
};

Result<Layout, std::string> ReadLayout(std::span<const std::uint8_t> png, std::vector<std::uint8_t>& joined) {
    Layout layout;
    bool headerSeen = false;
    int dataChunks = 0;
    joined.clear();
    for (std::size_t at = sizeof kSignature; at + kChunkFrame <= png.size();) {
        const std::uint32_t length = BigEndian32(&png[at]);
        if (length > png.size() - at - kChunkFrame)
            return Unexpected(std::string("a chunk runs past the end"));
        const char* type = reinterpret_cast<const char*>(&png[at + 4]);
        const std::span<const std::uint8_t> data = png.subspan(at + 8, length);
        at += kChunkFrame + length;
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        // The header first and only once: the size the caller checked is the size decoded.
        if (header && headerSeen) return Unexpected(std::string("it has two headers"));
        if (!header && !headerSeen) return Unexpected(std::string("the header is not the first chunk"));
        if (header) {
            if (length < 13) return Unexpected(std::string("the header is cut short"));
            Header& h = layout.header;
            h.width = BigEndian32(&data[0]);
            h.height = BigEndian32(&data[4]);
            h.depth = data[8];
            h.type = ColourType(data[9]);
            h.interlaced = data[12] == 1;
            if (h.width == 0 || h.height == 0 || h.width > kLargestSide || h.height > kLargestSide ||
                !ValidDepth(h.type, h.depth) || data[10] != 0 || data[11] != 0 || data[12] > 1) {
                return Unexpected(std::string("the header is not valid"));
            }
            headerSeen = true;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            layout.paletteSize = int(std::min<std::size_t>(length / 3, 256));
            for (int i = 0; i < layout.paletteSize; ++i)
                layout.palette[std::size_t(i)] = {data[std::size_t(i) * 3], data[std::size_t(i) * 3 + 1],
                                                  data[std::size_t(i) * 3 + 2], 255};
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            if (layout.header.type == Indexed) {
                for (std::size_t i = 0; i < std::min<std::size_t>(length, 256); ++i)
                    layout.palette[i][3] = data[i];
            } else if (layout.header.type == Grey && length >= 2) {
                layout.keyed = true;
                layout.key = {BigEndian16(&data[0]), 0, 0};
            } else if (layout.header.type == TrueColour && length >= 6) {
                layout.keyed = true;
                layout.key = {BigEndian16(&data[0]), BigEndian16(&data[2]), BigEndian16(&data[4])};
            }
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (++dataChunks == 1) layout.stream = data;
            if (dataChunks == 2) joined.assign(layout.stream.begin(), layout.stream.end());
            if (dataChunks >= 2) joined.insert(joined.end(), data.begin(), data.end());
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
    }
    if (!headerSeen) return Unexpected(std::string("there is no header"));
    if (dataChunks == 0) return Unexpected(std::string("there is no image data"));
    if (layout.header.type == Indexed && layout.paletteSize == 0)
        return Unexpected(std::string("the palette is missing"));
    if (dataChunks >= 2) layout.stream = joined;
    return layout;
}

// One pass of the picture: every pixel of a non-interlaced file, or one of Adam7's seven.
struct Pass {
    std::size_t x0, y0, dx, dy;  // where its first pixel lies, and the steps between its pixels
    std::size_t width = 0;
    std::size_t height = 0;
};

std::vector<Pass> PassesOf(const Header& header) {
    const std::size_t w = header.width;
    const std::size_t h = header.height;
    if (!header.interlaced) return {Pass{0, 0, 1, 1, w, h}};
    std::vector<Pass> passes = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (Pass& p : passes) {
        p.width = w > p.x0 ? (w - p.x0 + p.dx - 1) / p.dx : 0;
        p.height = h > p.y0 ? (h - p.y0 + p.dy - 1) / p.dy : 0;
    }
    return passes;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
    const int toLeft = std::abs(up - upLeft);
    const int toUp = std::abs(left - upLeft);
    const int toUpLeft = std::abs(left + up - 2 * upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return std::uint8_t(left);
    return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// Undoes one row's filter in place; `previous` is the row above, already unfiltered (zeros for the first).
// The first pixel has nothing to its left, so each filter treats it apart and the loop over the rest runs
// without a test.
bool Unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* previous, std::size_t size,
              std::size_t pixel) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = pixel; i < size; ++i) row[i] = std::uint8_t(row[i] + row[i - pixel]);
            return true;
        case 2:
            for (std::size_t i = 0; i < size; ++i) row[i] = std::uint8_t(row[i] + previous[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < std::min(pixel, size); ++i)
                row[i] = std::uint8_t(row[i] + (previous[i] >> 1));
            for (std::size_t i = pixel; i < size; ++i)
                row[i] = std::uint8_t(row[i] + ((row[i - pixel] + previous[i]) >> 1));
            return true;
        case 4:
            for (std::size_t i = 0; i < std::min(pixel, size); ++i)
                row[i] = std::uint8_t(row[i] + previous[i]);
            for (std::size_t i = pixel; i < size; ++i)
                row[i] = std::uint8_t(row[i] + Paeth(row[i - pixel], previous[i], previous[i - pixel]));
            return true;
        default:
            return false;
    }
}

// Sample `index` of an unfiltered row, in its own depth (1, 2, 4, 8 or 16 bits).
std::uint16_t SampleAt(const std::uint8_t* row, std::size_t index, int depth) {
    switch (depth) {
        case 16:
            return BigEndian16(row + index * 2);
        case 8:
            return row[index];
        default: {
            const std::size_t bit = index * std::size_t(depth);
            const int shift = 8 - depth - int(bit % 8);
            return std::uint16_t((row[bit / 8] >> shift) & ((1 << depth) - 1));
        }
    }
}

// A sample of this depth as 8 bits: high byte of 16, low depths stretched to 0–255.
std::uint8_t To8Bits(std::uint16_t sample, int depth) {
    if (depth == 16) return std::uint8_t(sample >> 8);
    if (depth == 8) return std::uint8_t(sample);
    return std::uint8_t(sample * 255 / ((1 << depth) - 1));
}

// Writes one unfiltered row of a pass into the picture.
void WriteRow(const Layout& layout, const Pass& pass, std::size_t y, const std::uint8_t* row,
              PngPicture& out) {
    const Header& h = layout.header;
    std::uint8_t* target = &out.rgba[((pass.y0 + y * pass.dy) * h.width + pass.x0) * 4];
    const std::size_t step = pass.dx * 4;
    // The common textures, 8-bit RGBA and RGB, row by row.
    if (h.depth == 8 && h.type == TrueColourAlpha && pass.dx == 1) {
        std::memcpy(target, row, pass.width * 4);
        return;
    }
    if (h.depth == 8 && h.type == TrueColour && !layout.keyed) {
        for (std::size_t x = 0; x < pass.width; ++x, target += step) {
            std::memcpy(target, row + x * 3, 3);
            target[3] = 255;
        }
        return;
    }
    const int channels = ChannelsOf(h.type);
    for (std::size_t x = 0; x < pass.width; ++x, target += step) {
        const std::size_t first = x * std::size_t(channels);
        if (h.type == Indexed) {
            const std::uint16_t index = SampleAt(row, first, h.depth);
            static constexpr std::array<std::uint8_t, 4> kBlack = {0, 0, 0, 255};
            const auto& colour = index < layout.paletteSize ? layout.palette[index] : kBlack;
            std::memcpy(target, colour.data(), 4);
            continue;
        }
        std::array<std::uint16_t, 4> samples{};
        for (int c = 0; c < channels; ++c)
            samples[std::size_t(c)] = SampleAt(row, first + std::size_t(c), h.depth);
        const bool colour = h.type == TrueColour || h.type == TrueColourAlpha;
        const bool alpha = h.type == GreyAlpha || h.type == TrueColourAlpha;
        for (std::size_t c = 0; c < 3; ++c) target[c] = To8Bits(samples[colour ? c : 0], h.depth);
        if (alpha) {
            target[3] = To8Bits(samples[std::size_t(channels - 1)], h.depth);
        } else {
            const bool transparent =
                layout.keyed && samples[0] == layout.key[0] &&
                (!colour || (samples[1] == layout.key[1] && samples[2] == layout.key[2]));
            target[3] = transparent ? 0 : 255;
        }
    }
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* decompressor) const {
        libdeflate_free_decompressor(decompressor);
    }
};

}  // namespace

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kSignature &&
           std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

std::optional<PngSize> ReadPngSize(std::span<const std::uint8_t> png) {
    constexpr std::size_t kHeaderEnd = sizeof kSignature + 8 + 8;
    if (png.size() < kHeaderEnd || !IsPng(png) || std::memcmp(&png[12], "IHDR", 4) != 0) return std::nullopt;
    return PngSize{BigEndian32(&png[16]), BigEndian32(&png[20])};
}

Result<PngPicture, std::string> DecodePng(std::span<const std::uint8_t> png) {
    if (!IsPng(png)) return Unexpected(std::string("not a PNG file"));
    // Kept per thread, so that decoding many images allocates scratch space only as it grows.
    thread_local std::vector<std::uint8_t> joined;
    thread_local std::vector<std::uint8_t> filtered;
    thread_local std::vector<std::uint8_t> zeros;
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor) return Unexpected(std::string("no memory for the decompressor"));

    KELVARO_TRY(const Layout layout, ReadLayout(png, joined));
    const Header& h = layout.header;
    const std::size_t bitsPerPixel = std::size_t(ChannelsOf(h.type) * h.depth);
    const std::size_t pixel = std::max<std::size_t>(1, bitsPerPixel / 8);  // the filters' byte distance
    const std::vector<Pass> passes = PassesOf(h);
    std::size_t size = 0;
    for (const Pass& p : passes) {
        if (p.width > 0 && p.height > 0) size += p.height * (1 + (p.width * bitsPerPixel + 7) / 8);
    }
    const auto inflate = [&](std::uint8_t* into) -> Result<void, std::string> {
        std::size_t inflated = 0;
        if (libdeflate_zlib_decompress(decompressor.get(), layout.stream.data(), layout.stream.size(), into,
                                       size, &inflated) != LIBDEFLATE_SUCCESS ||
            inflated != size) {
            return Unexpected(std::string("the image data is damaged"));
        }
        return {};
    };

    PngPicture picture;
    picture.width = int(h.width);
    picture.height = int(h.height);
    // 8-bit RGBA rows, as most textures are, need no conversion: they inflate into the picture's own
    // buffer, are unfiltered there and moved up over the filter bytes, with no scratch buffer and no copy.
    if (h.depth == 8 && h.type == TrueColourAlpha && passes.size() == 1) {
        picture.rgba.resize(size);
        KELVARO_TRY_VOID(inflate(picture.rgba.data()));
        const std::size_t stride = std::size_t(h.width) * 4;
        zeros.assign(stride, 0);
        const std::uint8_t* previous = zeros.data();
        for (std::size_t y = 0; y < h.height; ++y) {
            std::uint8_t* source = picture.rgba.data() + y * (stride + 1);
            if (!Unfilter(source[0], source + 1, previous, stride, pixel))
                return Unexpected(std::string("a row has an unknown filter"));
            std::uint8_t* target = picture.rgba.data() + y * stride;  // at or before the source
            std::memmove(target, source + 1, stride);
            previous = target;
        }
        picture.rgba.resize(stride * h.height);
        return picture;
    }

    // Any other layout goes through scratch space, grown as needed and never cleared again.
    if (filtered.size() < size) filtered.resize(size);
    KELVARO_TRY_VOID(inflate(filtered.data()));
    picture.rgba.resize(std::size_t(h.width) * h.height * 4);
    std::uint8_t* row = filtered.data();
    for (const Pass& pass : passes) {
        if (pass.width == 0 || pass.height == 0) continue;
        const std::size_t stride = (pass.width * bitsPerPixel + 7) / 8;
        zeros.assign(stride, 0);
        const std::uint8_t* previous = zeros.data();
        for (std::size_t y = 0; y < pass.height; ++y, row += 1 + stride) {
            if (!Unfilter(row[0], row + 1, previous, stride, pixel))
                return Unexpected(std::string("a row has an unknown filter"));
            WriteRow(layout, pass, y, row + 1, picture);
            previous = row + 1;
        }
    }
    return picture;
}

}  // namespace kelvaro::vrm
