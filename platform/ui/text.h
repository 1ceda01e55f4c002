// A text on a canvas: the string, its font size, and whether its markup (<b>, <color=#RRGGBB>) is read.
//
// Drawing (font, alignment, wrapping) belongs to the renderer; this holds what the application sets.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/rich_text.h"

namespace kelvaro::ui {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 14.0f;  // canvas units
    bool richText = true;    // false: markup is shown as typed

    // The runs to draw, in order; an empty text gives none.
    std::vector<TextRun> Runs() const {
        if (richText) return ParseRichText(text);
        if (text.empty()) return {};
        return {TextRun{text, std::nullopt, false}};
    }
    // What a reader sees.
    std::string PlainText() const { return richText ? StripRichText(text) : text; }
};

}  // namespace kelvaro::ui
