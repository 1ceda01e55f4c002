// The layout of a contact sheet: cells of one size in rows, left to right and top to bottom, each a
// picture with a label strip below it, with a gap around every cell. Columns are chosen so that the
// sheet comes out about as wide as it is tall.
#pragma once

#include "platform/render/scene_renderer.h"

namespace kelvaro::contact_sheet {

class SheetGrid {
public:
    SheetGrid(int cellCount, int pictureWidth, int pictureHeight, int labelHeight, int gap);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int sheetWidth() const { return columns_ * (pictureWidth_ + gap_) + gap_; }
    int sheetHeight() const { return rows_ * (pictureHeight_ + labelHeight_ + gap_) + gap_; }

    render::PixelRect Picture(int cell) const;
    render::PixelRect Label(int cell) const;

private:
    int columns_ = 1;
    int rows_ = 1;
    int pictureWidth_;
    int pictureHeight_;
    int labelHeight_;
    int gap_;
};

}  // namespace kelvaro::contact_sheet
