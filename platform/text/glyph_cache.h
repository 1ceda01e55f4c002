// Rendered glyphs kept in a glyph atlas, found again by weight, pixel size and glyph index, so that each
// glyph is rendered once per size however often it is drawn.
//
// The cache refers to a font library, which must outlive it (and stay where it is); glyphs can be asked
// for only when the library is loaded. Entries are never dropped (see glyph_atlas.h); a reference to
// an entry stays valid for the cache's life.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/text/font_library.h"
#include "platform/text/glyph_atlas.h"

namespace kelvaro::text {

struct CachedGlyph {
    // None when there is nothing to draw: a blank glyph such as a space, or one that FreeType could not
    // render or that is larger than an atlas page (both logged once).
    std::optional<AtlasRect> image;
    int left = 0;              // from the pen position to the image's left edge
    int top = 0;               // from the baseline up to the image's top edge
    std::int32_t advance = 0;  // pen movement, in 1/64 pixel
};

class GlyphCache {
public:
    explicit GlyphCache(FontLibrary& fonts, int atlasPageSize = GlyphAtlas::kDefaultPageSize);

    // Renders the glyph on first use. The pixel size runs from FontLibrary::kMinPixelSize to kMaxPixelSize.
    const CachedGlyph& Glyph(FontWeight weight, int pixelSize, std::uint32_t glyphIndex);

    FontLibrary& Fonts() { return fonts_; }
    const GlyphAtlas& Atlas() const { return atlas_; }

private:
    FontLibrary& fonts_;
    GlyphAtlas atlas_;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
};

}  // namespace kelvaro::text
