#include "platform/render/png_writer.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace kelvaro::render {
namespace {

constexpr size_t kPixelBytes = 4;
// Adaptive filtering looks at one pixel in this many: enough to tell flat, smooth and noisy rows apart.
constexpr size_t kSampleStep = 8;

enum FilterType : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kPaeth = 4 };

std::uint8_t Paeth(int left, int above, int upperLeft) {
    const int toLeft = std::abs(above - upperLeft);
    const int toAbove = std::abs(left - upperLeft);
    const int toUpperLeft = std::abs(left + above - 2 * upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return std::uint8_t(left);
    return std::uint8_t(toAbove <= toUpperLeft ? above : upperLeft);
}

// Writes `row` filtered by `type` to `out`; `prior` is the row above (zeros above the first).
void FilterRow(FilterType type, const std::uint8_t* row, const std::uint8_t* prior, size_t size,
               std::uint8_t* out) {
    switch (type) {
        case kNone:
            std::copy(row, row + size, out);
            return;
        case kSub:
            std::copy(row, row + kPixelBytes, out);
            for (size_t i = kPixelBytes; i < size; ++i) out[i] = std::uint8_t(row[i] - row[i - kPixelBytes]);
            return;
        case kUp:
            for (size_t i = 0; i < size; ++i) out[i] = std::uint8_t(row[i] - prior[i]);
            return;
        case kPaeth:
            for (size_t i = 0; i < kPixelBytes; ++i) out[i] = std::uint8_t(row[i] - prior[i]);
            for (size_t i = kPixelBytes; i < size; ++i) {
                out[i] = std::uint8_t(row[i] - Paeth(row[i - kPixelBytes], prior[i], prior[i - kPixelBytes]));
            }
            return;
    }
}

std::uint32_t PixelAt(const std::uint8_t* row, size_t offset) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + offset, sizeof pixel);
    return pixel;
}

// The residual's distance from zero, as a signed byte: small residuals compress well.
int Magnitude(std::uint8_t residual) {
    return residual < 128 ? residual : 256 - residual;
}

// Long runs and rows repeating the row above are what the quick compression levels find: a row whose
// sampled pixels mostly equal their left or upper neighbour stays unfiltered, which keeps those matches.
// Other rows take the filter whose residuals on the sample add up smallest.
FilterType ChooseFilter(const std::uint8_t* row, const std::uint8_t* prior, size_t size) {
    constexpr size_t kStride = kSampleStep * kPixelBytes;
    const int samples = int((size - kPixelBytes + kStride - 1) / kStride);
    int repeats = 0;
    for (size_t pixel = kPixelBytes; pixel < size; pixel += kStride) {
        const std::uint32_t here = PixelAt(row, pixel);
        repeats += here == PixelAt(row, pixel - kPixelBytes) || here == PixelAt(prior, pixel);
        if (repeats * 2 >= samples) return kNone;
    }
    std::array<int, 4> cost{};  // None, Sub, Up, Paeth
    for (size_t pixel = kPixelBytes; pixel < size; pixel += kStride) {
        for (size_t i = pixel; i < pixel + kPixelBytes; ++i) {
            const int left = row[i - kPixelBytes];
            cost[0] += Magnitude(row[i]);
            cost[1] += Magnitude(std::uint8_t(row[i] - left));
            cost[2] += Magnitude(std::uint8_t(row[i] - prior[i]));
            cost[3] += Magnitude(std::uint8_t(row[i] - Paeth(left, prior[i], prior[i - kPixelBytes])));
        }
    }
    constexpr std::array<FilterType, 4> kTypes = {kNone, kSub, kUp, kPaeth};
    size_t best = 0;
    for (size_t f = 1; f < cost.size(); ++f) {
        if (cost[f] < cost[best]) best = f;
    }
    return kTypes[best];
}

FilterType FixedFilter(PngRowFilter filter) {
    switch (filter) {
        case PngRowFilter::Sub:
            return kSub;
        case PngRowFilter::Up:
            return kUp;
        case PngRowFilter::Paeth:
            return kPaeth;
        case PngRowFilter::None:
        case PngRowFilter::Adaptive:
            break;
    }
    return kNone;
}

// Grows `buffer` to at least `size` bytes and never shrinks it: kept per thread, the buffers of one
// capture after another are written again in place, not allocated, faulted in and returned each time.
std::uint8_t* ScratchOf(std::vector<std::uint8_t>& buffer, size_t size) {
    if (buffer.size() < size) buffer.resize(size);
    return buffer.data();
}

// The image as PNG's filtered scanlines, each row led by its filter type, in `rows` (`size` bytes).
void FilterRows(const Texture& image, PngRowFilter filter, std::uint8_t* rows) {
    const size_t rowBytes = size_t(image.width) * kPixelBytes;
    thread_local std::vector<std::uint8_t> zeros;
    zeros.assign(rowBytes, 0);
    const std::uint8_t* prior = zeros.data();
    std::uint8_t* out = rows;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + size_t(y) * rowBytes;
        const FilterType type =
            filter == PngRowFilter::Adaptive ? ChooseFilter(row, prior, rowBytes) : FixedFilter(filter);
        *out++ = type;
        FilterRow(type, row, prior, rowBytes, out);
        out += rowBytes;
        prior = row;
    }
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
    at[0] = std::uint8_t(value >> 24);
    at[1] = std::uint8_t(value >> 16);
    at[2] = std::uint8_t(value >> 8);
    at[3] = std::uint8_t(value);
}

// A chunk's frame around `dataSize` bytes already written after its 8-byte header at `chunk`: length, type
// and the CRC of type and data. Returns the chunk's whole size.
size_t CloseChunk(std::uint8_t* chunk, const char (&type)[5], size_t dataSize) {
    PutU32(chunk, std::uint32_t(dataSize));
    std::copy(type, type + 4, chunk + 4);
    PutU32(chunk + 8 + dataSize, std::uint32_t(libdeflate_crc32(0, chunk + 4, dataSize + 4)));
    return dataSize + 12;
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

}  // namespace

RenderResult<std::vector<std::uint8_t>> EncodePng(const Texture& image, const PngSettings& settings) {
    if (!image.IsValid()) {
        return RenderError{RenderErrorCode::BadImage, "the image's pixels do not match its size of " +
                                                          std::to_string(image.width) + " x " +
                                                          std::to_string(image.height)};
    }
    const int level = settings.zlibLevel < 0 ? 6 : settings.zlibLevel;
    // The compressor (its tables are a few hundred kilobytes) and the scratch buffers stay with the thread.
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor;
    thread_local int compressorLevel = -1;
    if (!compressor || compressorLevel != level) {
        compressor.reset(libdeflate_alloc_compressor(level));
        compressorLevel = level;
    }
    if (!compressor) {
        return RenderError{RenderErrorCode::PngEncode, "PNG encoding failed: no compressor for level " +
                                                           std::to_string(settings.zlibLevel)};
    }
    thread_local std::vector<std::uint8_t> rowsScratch;
    thread_local std::vector<std::uint8_t> zlibScratch;
    const size_t rowsSize = (size_t(image.width) * kPixelBytes + 1) * size_t(image.height);
    std::uint8_t* rows = ScratchOf(rowsScratch, rowsSize);
    FilterRows(image, settings.rowFilter, rows);

    constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr size_t kHeaderData = 13;
    const size_t idatAt = sizeof kSignature + kHeaderData + 12;
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rowsSize);
    std::uint8_t* zlib = ScratchOf(zlibScratch, bound);
    const size_t compressed = libdeflate_zlib_compress(compressor.get(), rows, rowsSize, zlib, bound);
    if (compressed == 0 || compressed > 0x7fffffff) {  // PNG chunks hold at most 2^31 - 1 bytes
        return RenderError{RenderErrorCode::PngEncode,
                           "PNG encoding failed: the compressed rows do not fit one chunk"};
    }
    std::vector<std::uint8_t> bytes(idatAt + 12 + compressed + 12);
    std::copy(kSignature, kSignature + 8, bytes.data());

    std::uint8_t* header = bytes.data() + sizeof kSignature;
    PutU32(header + 8, std::uint32_t(image.width));
    PutU32(header + 12, std::uint32_t(image.height));
    const std::uint8_t kFormat[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, PNG filters, no interlace
    std::copy(kFormat, kFormat + 5, header + 16);
    CloseChunk(header, "IHDR", kHeaderData);

    std::copy(zlib, zlib + compressed, bytes.data() + idatAt + 8);
    const size_t iendAt = idatAt + CloseChunk(bytes.data() + idatAt, "IDAT", compressed);
    CloseChunk(bytes.data() + iendAt, "IEND", 0);
    return bytes;
}

}  // namespace kelvaro::render
