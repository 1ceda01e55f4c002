// The laid-out glyphs of each Text, kept between frames and laid out again only when something that
// shapes them changed: the string, its markup flag, its colour, the pixel size or the box (size and
// format).
//
// The markup's runs get their colours here: a <color> run keeps its own colour (its alpha scaled by
// the text's alpha, so fading the text fades it too), the rest take the text's colour. Entries are
// found by the Text's address and confirmed by a Ref, so a Text created where a destroyed one was
// is laid out afresh; DropDestroyed forgets the destroyed ones.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_layout.h"
#include "platform/ui/text.h"

namespace kelvaro::ui {

struct LaidOutText {
    text::TextLayout layout;
    int lineHeight = 0;  // pixels, of the text's regular face at its size
};

class TextLayoutCache {
public:
    explicit TextLayoutCache(text::GlyphCache& glyphs) : glyphs_(glyphs) {}

    const LaidOutText& LayoutOf(Text& element, int pixelSize, const text::TextBox& box);
    void DropDestroyed();
    // Layouts made since the counter was last reset, for measuring the cache.
    int layoutsMade() const { return layoutsMade_; }
    void ResetCounter() { layoutsMade_ = 0; }

private:
    struct Entry {
        Ref<Text> owner;
        std::string text;
        bool richText = false;
        Color color;
        int pixelSize = 0;
        text::TextBox box;
        LaidOutText laidOut;

        bool Matches(const Text& element, int size, const text::TextBox& otherBox) const;
    };

    text::GlyphCache& glyphs_;
    std::unordered_map<const Text*, Entry> entries_;
    int layoutsMade_ = 0;
};

}  // namespace kelvaro::ui
