/*
 * Renders each label into an image of its own, the size of the strip, and then mixes that image
 * into the sheet's pixels. Drawing depends on the glyph cache, which exists only if the font
 * library loaded. Without it Draw leaves the sheet as it was.
 */
#include "tools/contact-sheet/sheet_labels.h"

#include <algorithm>

#include "platform/text/text_compositor.h"
#include "platform/text/text_layout.h"

namespace kelvaro::contact_sheet {
namespace {

constexpr int kPixelSize = 14;
constexpr Color kTextColor{0.2f, 0.2f, 0.22f, 1.0f};

// Straight-alpha "source over" of one label image onto the sheet at (x, y).
void BlendOver(const text::RgbaImage& label, int x, int y, render::Texture& sheet) {
    for (int row = 0; row < label.height; ++row) {
        for (int column = 0; column < label.width; ++column) {
            const std::uint8_t* source = &label.rgba[size_t((row * label.width + column) * 4)];
            // Positions are not clipped here, so the strip has to lie wholly inside the sheet.
            std::uint8_t* target =
                &sheet.rgba[(size_t(y + row) * size_t(sheet.width) + size_t(x + column)) * 4];
            const float alpha = source[3] / 255.0f;
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 0.5 rounds to nearest: 51 at alpha 128 over 255 gives 25.6 + 127 + 0.5 =
                // 153.1, stored as 153.
                target[channel] =
                    std::uint8_t(source[channel] * alpha + target[channel] * (1.0f - alpha) + 0.5f);
            }
            // Keeping the larger alpha means an opaque sheet stays opaque under the transparent
            // parts of a label.
            target[3] = std::max(target[3], source[3]);
        }
    }
}

}  // namespace

SheetLabels::SheetLabels() : fonts_(text::FontLibrary::FromSystem()) {
    // fonts_ is declared before cache_, so it is built first and destroyed last.
    if (fonts_.IsLoaded()) cache_ = std::make_unique<text::GlyphCache>(fonts_);
}

std::string SheetLabels::Error() const {
    return fonts_.Error() ? fonts_.Error()->message : std::string();
}

void SheetLabels::Draw(const std::string& label, const render::PixelRect& area, render::Texture& sheet) {
    if (!IsReady()) return;
    const text::StyledRun runs[] = {{label, kPixelSize, false, kTextColor}};
    text::TextBox box;
    box.width = float(area.width);
    box.height = float(area.height);
    box.horizontal = text::HorizontalAlignment::Center;
    box.vertical = text::VerticalAlignment::Middle;
    box.wrap = false;
    box.overflow = text::TextOverflow::Clip;
    const text::TextLayout layout = text::LayoutText(*cache_, runs, box);
    text::RgbaImage image(area.width, area.height);
    text::CompositeText(layout, cache_->Atlas(), image, 0, 0);
    BlendOver(image, area.x, area.y, sheet);
}

}  // namespace kelvaro::contact_sheet
