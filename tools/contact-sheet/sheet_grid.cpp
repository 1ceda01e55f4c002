/*
 * Fixes the column and row counts once at construction, then turns a cell index into sheet pixels
 * by arithmetic alone.
 */
#include "tools/contact-sheet/sheet_grid.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::contact_sheet {

SheetGrid::SheetGrid(int cellCount, int pictureWidth, int pictureHeight, int labelHeight, int gap)
    : pictureWidth_(pictureWidth), pictureHeight_(pictureHeight), labelHeight_(labelHeight), gap_(gap) {
    // An empty sheet still gets one cell, so the clamp bounds stay in order and the row division
    // never sees zero.
    const int count = std::max(cellCount, 1);
    const double cellAspect = double(pictureHeight + labelHeight + gap) / double(pictureWidth + gap);
    // Equal sheet sides need columns² ≈ count × cellAspect: 12 cells of aspect 1.5 give sqrt(18) ≈
    // 4.24, so 4 columns and 3 rows.
    columns_ = std::clamp(int(std::lround(std::sqrt(count * cellAspect))), 1, count);
    rows_ = (count + columns_ - 1) / columns_;
}

render::PixelRect SheetGrid::Picture(int cell) const {
    const int column = cell % columns_;
    const int row = cell / columns_;
    return {gap_ + column * (pictureWidth_ + gap_), gap_ + row * (pictureHeight_ + labelHeight_ + gap_),
            pictureWidth_, pictureHeight_};
}

render::PixelRect SheetGrid::Label(int cell) const {
    const render::PixelRect picture = Picture(cell);
    return {picture.x, picture.y + picture.height, picture.width, labelHeight_};
}

}  // namespace kelvaro::contact_sheet
