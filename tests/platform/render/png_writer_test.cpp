// PNG encoding keeps every pixel and its alpha; bad images are refused.
#include "platform/render/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

namespace kelvaro::render {
namespace {

Texture Gradient(int width, int height) {
    Texture image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {std::uint8_t(x * 7), std::uint8_t(y * 5), std::uint8_t(x ^ y),
                               std::uint8_t((x + y) * 3)});  // alpha 0 at the corner
        }
    }
    return image;
}

std::vector<std::uint8_t> DecodeRgba(const std::vector<std::uint8_t>& png, int& width, int& height) {
    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&decoded, png.data(), png.size()));
    decoded.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(decoded));
    EXPECT_TRUE(png_image_finish_read(&decoded, nullptr, pixels.data(), 0, nullptr));
    width = int(decoded.width);
    height = int(decoded.height);
    return pixels;
}

TEST(PngWriterTest, RoundTripKeepsColoursAndAlpha) {
    const Texture image = Gradient(37, 21);
    for (const PngSettings& settings :
         {PngSettings{}, PngSettings::LibpngDefaults(), PngSettings{0, PngRowFilter::None},
          PngSettings{9, PngRowFilter::Sub}}) {
        auto png = EncodePng(image, settings);
        ASSERT_TRUE(png.has_value()) << png.error().message;
        int width = 0;
        int height = 0;
        const std::vector<std::uint8_t> pixels = DecodeRgba(png.value(), width, height);
        EXPECT_EQ(width, 37);
        EXPECT_EQ(height, 21);
        EXPECT_EQ(pixels, image.rgba) << "level " << settings.zlibLevel;
    }
}

TEST(PngWriterTest, ImageWhosePixelsDoNotMatchItsSizeIsRefused) {
    Texture image = Gradient(4, 4);
    image.rgba.resize(10);
    auto png = EncodePng(image);
    ASSERT_FALSE(png.has_value());
    EXPECT_EQ(png.error().code, RenderErrorCode::BadImage);
    EXPECT_FALSE(EncodePng(Texture{}).has_value()) << "an empty image";
}

}  // namespace
}  // namespace kelvaro::render
