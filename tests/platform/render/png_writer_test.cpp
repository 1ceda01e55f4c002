// PNG encoding keeps every pixel and its alpha, whatever the filter and level; bad images and levels are
// refused.
#include "platform/render/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

namespace kelvaro::render {
namespace {

// Rows that suit different filters: noise, a horizontal ramp, the row above brightened, and fully
// transparent / fully opaque pixels in turn, so an adaptive choice meets each kind.
Texture Pattern(int width, int height) {
    Texture image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
            const unsigned hash = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
            switch (y % 4) {
                case 0:
                    for (int c = 0; c < 4; ++c) p[c] = std::uint8_t(hash >> (c * 8));
                    break;
                case 1:
                    for (int c = 0; c < 4; ++c) p[c] = std::uint8_t(x * (c + 1) + y);
                    break;
                case 2:
                    for (int c = 0; c < 4; ++c) p[c] = std::uint8_t(p[c - int(width) * 4] + 1);
                    break;
                default:
                    for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(hash >> (c * 8));
                    p[3] = x % 2 == 0 ? 0 : 255;
            }
        }
    }
    return image;
}

// Decoded by libpng, an independent reader.
std::vector<std::uint8_t> DecodeRgba(const std::vector<std::uint8_t>& png, int& width, int& height) {
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&decoded, png.data(), png.size())) << decoded.message;
    decoded.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(decoded));
    EXPECT_TRUE(png_image_finish_read(&decoded, nullptr, pixels.data(), 0, nullptr)) << decoded.message;
    width = int(decoded.width);
    height = int(decoded.height);
    return pixels;
}

TEST(PngWriterTest, RoundTripKeepsColoursAndAlpha) {
    const PngSettings kSettings[] = {
        {},
        {0, PngRowFilter::None},
        {1, PngRowFilter::Sub},
        {6, PngRowFilter::Up},
        {12, PngRowFilter::Paeth},
        {-1, PngRowFilter::Adaptive},
    };
    const std::pair<int, int> kSizes[] = {{1, 1}, {1, 9}, {9, 1}, {37, 21}, {300, 8}};
    for (const auto& [width, height] : kSizes) {
        const Texture image = Pattern(width, height);
        for (const PngSettings& settings : kSettings) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", level " +
                         std::to_string(settings.zlibLevel) + ", filter " +
                         std::to_string(int(settings.rowFilter)));
            auto png = EncodePng(image, settings);
            ASSERT_TRUE(png.has_value()) << png.error().message;
            int decodedWidth = 0;
            int decodedHeight = 0;
            const std::vector<std::uint8_t> pixels = DecodeRgba(png.value(), decodedWidth, decodedHeight);
            EXPECT_EQ(decodedWidth, width);
            EXPECT_EQ(decodedHeight, height);
            EXPECT_EQ(pixels, image.rgba);
        }
    }
}

TEST(PngWriterTest, AdaptiveFiltersMakeSmoothPicturesSmaller) {
    Texture image;
    image.width = 256;
    image.height = 64;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // A smooth shade whose values rarely repeat along a row, as in a lit surface.
            image.rgba.insert(image.rgba.end(), {std::uint8_t(x + y), std::uint8_t(x * 3 + y * 2),
                                                 std::uint8_t(x * 5 - y), 255});
        }
    }
    auto unfiltered = EncodePng(image, {1, PngRowFilter::None});
    auto adaptive = EncodePng(image, {1, PngRowFilter::Adaptive});
    ASSERT_TRUE(unfiltered.has_value() && adaptive.has_value());
    EXPECT_LT(adaptive.value().size() * 2, unfiltered.value().size());
}

TEST(PngWriterTest, BadImagesAndLevelsAreRefused) {
    Texture image = Pattern(4, 4);
    EXPECT_EQ(EncodePng(image, {13, PngRowFilter::None}).error().code, RenderErrorCode::PngEncode);
    image.rgba.resize(10);
    auto png = EncodePng(image);
    ASSERT_FALSE(png.has_value());
    EXPECT_EQ(png.error().code, RenderErrorCode::BadImage);
    EXPECT_FALSE(EncodePng(Texture{}).has_value()) << "an empty image";
}

}  // namespace
}  // namespace kelvaro::render
