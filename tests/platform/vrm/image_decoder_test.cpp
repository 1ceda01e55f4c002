// Decoding images into RGBA: every PNG shape and filter decodes to the pixels written, by whichever decoder
// takes it, JPEG (four-colour files too) decodes to its colours, and damaged files end in an error.
#include "platform/vrm/image_decoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <turbojpeg.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::vrm {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct PngShape {
    const char* what;
    int colorType = PNG_COLOR_TYPE_RGBA;
    int bitDepth = 8;
    int filter = PNG_ALL_FILTERS;
    bool interlaced = false;
    bool transparentColour = false;  // tRNS naming one RGB colour as transparent
    std::size_t chunkSize = 8192;    // IDAT chunks of at most this many bytes
};

constexpr int kWidth = 37;  // odd, so rows do not line up with anything
constexpr int kHeight = 23;

// A colourful test picture in RGBA, the alpha varying too.
Bytes Picture() {
    Bytes rgba;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            rgba.push_back(std::uint8_t(x * 7 + y * 3));
            rgba.push_back(std::uint8_t((x * y) % 251));
            rgba.push_back(std::uint8_t(255 - x * 5));
            rgba.push_back(std::uint8_t(128 + (x ^ y) * 3));
        }
    }
    return rgba;
}

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Rows of kWidth × kHeight samples written by libpng; `configure` sets chunks and options before the image.
Bytes EncodeWithLibpng(int depth, int colorType, bool interlaced, std::vector<Bytes>& rows,
                       const std::function<void(png_structp, png_infop)>& configure) {
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, AppendBytes, nullptr);
    png_set_IHDR(png, info, kWidth, kHeight, depth, colorType,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    configure(png, info);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Writes the picture in the shape, and gives the RGBA a decoder must read back from it.
std::pair<Bytes, Bytes> WritePng(const PngShape& shape) {
    const Bytes picture = Picture();
    const bool alpha = shape.colorType & PNG_COLOR_MASK_ALPHA;
    const bool colour = shape.colorType & PNG_COLOR_MASK_COLOR;
    const int channels = (colour ? 3 : 1) + (alpha ? 1 : 0);
    const int sampleBytes = shape.bitDepth / 8;
    std::vector<Bytes> rows(kHeight);
    Bytes expected;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &picture[std::size_t(y * kWidth + x) * 4];
            const std::uint8_t samples[4] = {colour ? p[0] : p[1], p[1], p[2], p[3]};
            const std::uint8_t written[4] = {samples[0], colour ? samples[1] : samples[3], samples[2],
                                             samples[3]};
            for (int c = 0; c < channels; ++c) {
                rows[y].push_back(written[c]);
                if (sampleBytes == 2) rows[y].push_back(std::uint8_t(x * 13 + c));  // low byte, dropped
            }
            const std::uint8_t grey = samples[0];
            const std::uint8_t r = colour ? p[0] : grey;
            const std::uint8_t g = colour ? p[1] : grey;
            const std::uint8_t b = colour ? p[2] : grey;
            const bool keyed = shape.transparentColour && x == 0 && y == 0;
            expected.insert(expected.end(), {r, g, b, alpha ? p[3] : std::uint8_t(keyed ? 0 : 255)});
        }
    }
    const Bytes file = EncodeWithLibpng(shape.bitDepth, shape.colorType, shape.interlaced, rows,
                                        [&](png_structp png, png_infop info) {
                                            if (shape.transparentColour) {
                                                png_color_16 key{};
                                                key.red = rows[0][0];
                                                key.green = rows[0][1];
                                                key.blue = rows[0][2];
                                                png_set_tRNS(png, info, nullptr, 0, &key);
                                            }
                                            png_set_filter(png, PNG_FILTER_TYPE_BASE, shape.filter);
                                            png_set_compression_buffer_size(png, shape.chunkSize);
                                        });
    return {file, expected};
}

TEST(ImageDecoderTest, EveryPngShapeAndFilterDecodesToThePixelsWritten) {
    const PngShape shapes[] = {
        {"RGBA, every filter", PNG_COLOR_TYPE_RGBA},
        {"RGBA, no filter", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_NONE},
        {"RGBA, sub", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_SUB},
        {"RGBA, up", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_UP},
        {"RGBA, average", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_AVG},
        {"RGBA, Paeth", PNG_COLOR_TYPE_RGBA, 8, PNG_FILTER_PAETH},
        {"RGB, average", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_AVG},
        {"RGB, Paeth", PNG_COLOR_TYPE_RGB, 8, PNG_FILTER_PAETH},
        {"RGBA in many small IDAT chunks", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, false, false, 64},
        {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, PNG_ALL_FILTERS, false, true},
        {"RGBA, 16 bits", PNG_COLOR_TYPE_RGBA, 16},
        {"RGBA, interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_ALL_FILTERS, true},
        {"grey", PNG_COLOR_TYPE_GRAY},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA},
    };
    for (const PngShape& shape : shapes) {
        const auto [file, expected] = WritePng(shape);
        ASSERT_FALSE(file.empty()) << shape.what;
        const LoadResult<DecodedImage> image = DecodeImage(file, 4096);
        ASSERT_TRUE(image) << shape.what << ": " << image.error().message;
        EXPECT_EQ(image.value().width, kWidth) << shape.what;
        EXPECT_EQ(image.value().height, kHeight) << shape.what;
        EXPECT_EQ(image.value().rgba, expected) << shape.what;
    }
}

// A PNG of samples given one per pixel (index or grey level), packed at `depth` bits, with an optional
// palette and tRNS chunk.
struct SampledPng {
    int colorType = PNG_COLOR_TYPE_GRAY;
    int depth = 8;
    bool interlaced = false;
    std::vector<png_color> palette{};
    std::vector<png_byte> paletteAlphas{};
    std::optional<std::uint16_t> greyKey{};
};

Bytes WriteSampledPng(const SampledPng& shape, const std::vector<std::uint16_t>& samples) {
    std::vector<Bytes> rows(kHeight);
    for (int y = 0; y < kHeight; ++y) {
        int bit = 0;
        for (int x = 0; x < kWidth; ++x, bit += shape.depth) {
            const std::uint16_t v = samples[std::size_t(y * kWidth + x)];
            if (shape.depth == 16) {
                rows[y].insert(rows[y].end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
                continue;
            }
            if (bit % 8 == 0) rows[y].push_back(0);
            rows[y].back() |= std::uint8_t(v << (8 - shape.depth - bit % 8));
        }
    }
    return EncodeWithLibpng(
        shape.depth, shape.colorType, shape.interlaced, rows, [&](png_structp png, png_infop info) {
            if (!shape.palette.empty())
                png_set_PLTE(png, info, shape.palette.data(), int(shape.palette.size()));
            if (!shape.paletteAlphas.empty()) {
                png_set_tRNS(png, info, shape.paletteAlphas.data(), int(shape.paletteAlphas.size()), nullptr);
            }
            if (shape.greyKey) {
                png_color_16 key{};
                key.gray = *shape.greyKey;
                png_set_tRNS(png, info, nullptr, 0, &key);
            }
        });
}

TEST(ImageDecoderTest, PalettesLowDepthsAndGreyKeysDecode) {
    std::vector<std::uint16_t> samples;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) samples.push_back(std::uint16_t((x + 2 * y) % 4));
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 8, 7}};
    struct Case {
        const char* what;
        SampledPng shape;
        std::vector<std::uint16_t> samples;
        // The RGBA expected of a sample.
        std::array<std::uint8_t, 4> (*colour)(std::uint16_t);
    };
    const Case cases[] = {
        {"2-bit palette with alphas",
         {PNG_COLOR_TYPE_PALETTE, 2, false, palette, {255, 128, 0}},
         samples,
         [](std::uint16_t v) {
             constexpr std::array<std::array<std::uint8_t, 4>, 4> kColours = {
                 {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {9, 8, 7, 255}}};
             return kColours[v];
         }},
        {"8-bit palette, interlaced",
         {PNG_COLOR_TYPE_PALETTE, 8, true, palette},
         samples,
         [](std::uint16_t v) {
             constexpr std::array<std::array<std::uint8_t, 4>, 4> kColours = {
                 {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 8, 7, 255}}};
             return kColours[v];
         }},
        {"2-bit grey stretched to 0-255",
         {PNG_COLOR_TYPE_GRAY, 2},
         samples,
         [](std::uint16_t v) {
             const std::uint8_t g = std::uint8_t(v * 85);
             return std::array<std::uint8_t, 4>{g, g, g, 255};
         }},
        {"16-bit grey with a transparent level, interlaced",
         {PNG_COLOR_TYPE_GRAY, 16, true, {}, {}, std::uint16_t(0x0203)},
         [&] {
             std::vector<std::uint16_t> wide;
             for (std::uint16_t v : samples) wide.push_back(std::uint16_t(v * 0x0101 + 0x0102));
             return wide;
         }(),
         [](std::uint16_t v) {
             const std::uint8_t g = std::uint8_t(v + 1);  // the high byte of v * 0x0101 + 0x0102
             return std::array<std::uint8_t, 4>{g, g, g, std::uint8_t(v == 1 ? 0 : 255)};
         }},
    };
    for (const Case& c : cases) {
        const Bytes file = WriteSampledPng(c.shape, c.samples);
        ASSERT_FALSE(file.empty()) << c.what;
        const LoadResult<DecodedImage> image = DecodeImage(file, 4096);
        ASSERT_TRUE(image) << c.what << ": " << image.error().message;
        Bytes expected;
        for (std::uint16_t v : samples) {
            const auto rgba = c.colour(v);
            expected.insert(expected.end(), rgba.begin(), rgba.end());
        }
        EXPECT_EQ(image.value().rgba, expected) << c.what;
    }
}

TEST(ImageDecoderTest, DamagedPngsEndInAnError) {
    const Bytes file = WritePng({"RGBA"}).first;
    struct Damage {
        const char* what;
        Bytes bytes;
    };
    Bytes truncated(file.begin(), file.begin() + std::ptrdiff_t(file.size() / 2));
    Bytes scrambled = file;
    for (std::size_t i = 60; i < scrambled.size() - 20; i += 7) scrambled[i] ^= 0x5a;
    Bytes lyingLength = file;
    lyingLength[33] = 0x7f;     // the first chunk after IHDR claims about two gigabytes
    Bytes secondHeader = file;  // a copy of IHDR after the first, stating a far larger picture
    Bytes header(file.begin() + 8, file.begin() + 33);
    header[8] = 0x7f;
    secondHeader.insert(secondHeader.begin() + 33, header.begin(), header.end());
    for (const Damage& damage :
         {Damage{"cut in half", truncated}, Damage{"scrambled data", scrambled},
          Damage{"a chunk longer than the file", lyingLength}, Damage{"a second header", secondHeader}}) {
        const LoadResult<DecodedImage> image = DecodeImage(damage.bytes, 4096);
        EXPECT_FALSE(image) << damage.what;
    }
}

Bytes EncodeJpeg(const Bytes& pixels, int format) {
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int status =
        tjCompress2(encoder, pixels.data(), kWidth, 0, kHeight, format, &jpeg, &size, TJSAMP_444, 98, 0);
    Bytes file = status == 0 ? Bytes(jpeg, jpeg + size) : Bytes();
    tjFree(jpeg);
    tjDestroy(encoder);
    return file;
}

double MeanDifference(const Bytes& decoded, const Bytes& expected) {
    double difference = 0.0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        difference += std::abs(int(decoded[i]) - int(expected[i]));
    return difference / double(expected.size());
}

TEST(ImageDecoderTest, JpegDecodesToItsColoursFourColourFilesToo) {
    Bytes picture = Picture();
    for (std::size_t i = 3; i < picture.size(); i += 4) picture[i] = 255;  // JPEG has no alpha
    const LoadResult<DecodedImage> colour = DecodeImage(EncodeJpeg(picture, TJPF_RGBA), 4096);
    ASSERT_TRUE(colour) << colour.error().message;
    ASSERT_EQ(colour.value().rgba.size(), picture.size());
    EXPECT_LT(MeanDifference(colour.value().rgba, picture), 4.0);

    // CMYK as Adobe stores it (inverted): with K at 255 the colour is C, M, Y.
    Bytes cmyk;
    Bytes expected;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        cmyk.insert(cmyk.end(), {200, 100, 50, 255});
        expected.insert(expected.end(), {200, 100, 50, 255});
    }
    const LoadResult<DecodedImage> four = DecodeImage(EncodeJpeg(cmyk, TJPF_CMYK), 4096);
    ASSERT_TRUE(four) << four.error().message;
    ASSERT_EQ(four.value().rgba.size(), expected.size());
    EXPECT_LT(MeanDifference(four.value().rgba, expected), 4.0);
}

TEST(ImageDecoderTest, JpegCutShortKeepsWhatItHasAndOneWithoutItsFrameIsRefused) {
    const Bytes file = EncodeJpeg(Picture(), TJPF_RGBA);
    const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(file.size() * 2 / 3));
    const LoadResult<DecodedImage> image = DecodeImage(cut, 4096);
    ASSERT_TRUE(image) << image.error().message;
    EXPECT_EQ(image.value().width, kWidth);
    const Bytes headless(file.begin(), file.begin() + 100);
    EXPECT_FALSE(DecodeImage(headless, 4096));
}

}  // namespace
}  // namespace kelvaro::vrm
