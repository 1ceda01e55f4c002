// The installed interface font, a glyph cache over it and helpers to lay out a plain text and read
// back what the layout drew, for the tests of fonts and layout.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/font_library.h"
#include "platform/text/glyph_cache.h"
#include "platform/text/text_compositor.h"
#include "platform/text/text_layout.h"

namespace kelvaro::text {

class TextTest : public testing::Test {
protected:
    // The font is opened once for all tests of a suite; each test gets a fresh cache.
    static void SetUpTestSuite() { fonts_ = std::make_unique<FontLibrary>(FontLibrary::FromSystem()); }
    static void TearDownTestSuite() { fonts_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(fonts_->IsLoaded()) << fonts_->Error()->message;
        cache_ = std::make_unique<GlyphCache>(*fonts_);
    }

    static FontLibrary& Fonts() { return *fonts_; }
    GlyphCache& Cache() { return *cache_; }

    static StyledRun Run(std::string text, int pixelSize = 16, bool bold = false) {
        return StyledRun{std::move(text), pixelSize, bold, Color{0.0f, 0.0f, 0.0f, 1.0f}};
    }
    TextLayout Layout(const std::string& text, const TextBox& box = {}, int pixelSize = 16,
                      bool bold = false) {
        const StyledRun runs[] = {Run(text, pixelSize, bold)};
        return LayoutText(Cache(), runs, box);
    }

    // The sum of the coverage of every glyph pixel the layout draws.
    long Ink(const TextLayout& layout) const {
        long sum = 0;
        for (const GlyphQuad& quad : layout.quads) {
            const AtlasPage& page = cache_->Atlas().Pages()[std::size_t(quad.page)];
            for (int y = 0; y < quad.source.height; ++y)
                for (int x = 0; x < quad.source.width; ++x)
                    sum += page.coverage[std::size_t((quad.source.y + y) * page.width + quad.source.x + x)];
        }
        return sum;
    }

    // The smallest rectangle holding every quad's destination.
    static PixelRect Bounds(const TextLayout& layout) {
        if (layout.quads.empty()) return {};
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (const GlyphQuad& quad : layout.quads) {
            left = std::min(left, quad.destination.x);
            top = std::min(top, quad.destination.y);
            right = std::max(right, quad.destination.x + quad.destination.width);
            bottom = std::max(bottom, quad.destination.y + quad.destination.height);
        }
        return PixelRect{left, top, right - left, bottom - top};
    }

private:
    static inline std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<GlyphCache> cache_;
};

}  // namespace kelvaro::text
