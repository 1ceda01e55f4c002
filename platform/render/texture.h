// A texture's pixels on the CPU side: 8-bit RGBA, rows top to bottom, as decoded from an image file.
// The renderer uploads it on first use and again whenever `revision` changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvaro::render {

enum class TextureWrap { Repeat, ClampToEdge, MirroredRepeat };
enum class TextureFilter { Nearest, Linear };

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    bool srgb = true;                // colour data (false for normal maps and masks)
    TextureWrap wrapU = TextureWrap::Repeat;
    TextureWrap wrapV = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;
    bool mipmaps = true;
    std::uint64_t revision = 0;  // bump after changing the pixels

    bool IsValid() const {
        return width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4;
    }
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace kelvaro::render
