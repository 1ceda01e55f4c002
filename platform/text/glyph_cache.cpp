/*
 * Looks a glyph up by its packed key and, on a miss, has the font library render it and the atlas
 * store the pixels.
 */
#include "platform/text/glyph_cache.h"

#include <cassert>
#include <string>

#include "platform/engine/log.h"

namespace kelvaro::text {
namespace {

// Glyph indices of OpenType fonts fit in 16 bits and pixel sizes in 9, so one 64-bit number names a glyph.
std::uint64_t GlyphKey(FontWeight weight, int pixelSize, std::uint32_t glyphIndex) {
    // Bit 48 holds the weight, bits 32 to 40 the size (256 needs nine bits), and the low 32 the
    // index.
    return (std::uint64_t(weight == FontWeight::Bold) << 48) | (std::uint64_t(pixelSize) << 32) | glyphIndex;
}

}  // namespace

GlyphCache::GlyphCache(FontLibrary& fonts, int atlasPageSize) : fonts_(fonts), atlas_(atlasPageSize) {}

const CachedGlyph& GlyphCache::Glyph(FontWeight weight, int pixelSize, std::uint32_t glyphIndex) {
    assert(fonts_.IsLoaded());
    assert(pixelSize >= FontLibrary::kMinPixelSize && pixelSize <= FontLibrary::kMaxPixelSize);
    // The blank entry goes in before rendering, so a glyph that fails is found next time and
    // neither retried nor logged again.
    const auto [entry, added] = glyphs_.try_emplace(GlyphKey(weight, pixelSize, glyphIndex));
    CachedGlyph& glyph = entry->second;
    if (!added) return glyph;
    const std::optional<GlyphImage> image = fonts_.Render(weight, pixelSize, glyphIndex);
    if (!image) {
        LogWarning("glyph " + std::to_string(glyphIndex) + " at " + std::to_string(pixelSize) +
                   " px could not be rendered and is left blank");
        return glyph;
    }
    // Copied at once, because the next Render invalidates the coverage pointer.
    glyph.image = atlas_.Add(image->width, image->height, image->coverage, image->pitch);
    if (!glyph.image && image->width > 0 && image->height > 0) {
        LogWarning("glyph " + std::to_string(glyphIndex) + " at " + std::to_string(pixelSize) +
                   " px is larger than an atlas page and is left blank");
    }
    // Set even without an image, so that a space still moves the pen.
    glyph.left = image->left;
    glyph.top = image->top;
    glyph.advance = image->advance;
    return glyph;
}

}  // namespace kelvaro::text
