/*
 * Keeps one layout per Text and reuses it while the inputs stored beside it still match. On a
 * mismatch LayoutOf stores the new inputs, splits the text into coloured runs and lays them out
 * through the glyph cache. A Text drawn alternately at two sizes is therefore laid out each time.
 */
#include "platform/ui/draw/text_layout_cache.h"

#include <vector>

namespace kelvaro::ui {
namespace {

bool SameBox(const text::TextBox& a, const text::TextBox& b) {
    return a.width == b.width && a.height == b.height && a.horizontal == b.horizontal &&
           a.vertical == b.vertical && a.wrap == b.wrap && a.overflow == b.overflow &&
           a.lineSpacing == b.lineSpacing;
}

// A run with its own colour keeps its red, green and blue but multiplies the alphas: 0.5 in a text
// at 0.5 gives 0.25.
std::vector<text::StyledRun> StyledRuns(const Text& element, int pixelSize) {
    std::vector<text::StyledRun> styled;
    for (TextRun& run : element.Runs()) {
        Color color = element.color;
        if (run.color) {
            color = *run.color;
            color.a *= element.color.a;
        }
        styled.push_back(text::StyledRun{std::move(run.text), pixelSize, run.bold, color});
    }
    return styled;
}

}  // namespace

// Any new input that affects the layout must be compared here and stored in LayoutOf, or stale
// glyphs are drawn.
bool TextLayoutCache::Entry::Matches(const Text& element, int size, const text::TextBox& otherBox) const {
    return owner.Get() == &element && text == element.text && richText == element.richText &&
           color == element.color && pixelSize == size && SameBox(box, otherBox);
}

// The returned reference survives insertions for other texts, but its contents change when this
// Text is laid out again, and it dangles once DropDestroyed removes the entry.
const LaidOutText& TextLayoutCache::LayoutOf(Text& element, int pixelSize, const text::TextBox& box) {
    Entry& entry = entries_[&element];
    if (entry.Matches(element, pixelSize, box)) return entry.laidOut;

    entry.owner = Ref<Text>(element);
    entry.text = element.text;
    entry.richText = element.richText;
    entry.color = element.color;
    entry.pixelSize = pixelSize;
    entry.box = box;
    const std::vector<text::StyledRun> runs = StyledRuns(element, pixelSize);
    entry.laidOut.layout = text::LayoutText(glyphs_, runs, box);
    // Metrics are asked for only when the fonts are loaded; otherwise the line height is 0.
    entry.laidOut.lineHeight = glyphs_.Fonts().IsLoaded()
                                   ? glyphs_.Fonts().Metrics(text::FontWeight::Regular, pixelSize).lineHeight
                                   : 0;
    ++layoutsMade_;
    return entry.laidOut;
}

void TextLayoutCache::DropDestroyed() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.owner; });
}

}  // namespace kelvaro::ui
