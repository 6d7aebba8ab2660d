#pragma once
// The layout arithmetic of the catalogue grids, in layout units: column counts per device and
// orientation, cell sides, and the daily page's big-picture layout.

#include "lobby/catalog/LoopGridView.h"

namespace Tintora::Lobby::GridLayoutMath {

struct ColumnCounts {
    int bigScreenHorizontal = 6;
    int bigScreenVertical = 4;
    int smallScreen = 2;
};

// Tablets by orientation, phones one count.
int ColumnCount(const ColumnCounts& counts, bool isTablet, bool isHorizontal);
// The side of a square cell: (width - (columns - 1) x spacing - 2 x padding) / columns.
float ItemSize(float pageWidth, int columns, float itemPadding, float padding);
// The left and right margin that centres columns of cells of a fixed width: the whole part of
// what the cells and their spacing leave of the width, halved by whole-number division.
int CentredSideMargin(float pageWidth, float itemWidth, int columns, float spacing);

// The daily page: the big cell (2.5 cells wide) at the top corner, a side grid of two rows
// beside it (n - 2 columns; none on a phone), and the main grid below them.
struct DailyLayout {
    int columns = 0;
    int sideCount = -1;  // -1 without a big picture
    int baseCount = 0;   // never below 0
    float itemSize = 0.0f;
    GridViewSettings main;
    GridViewSettings side;
    // The side grid has cells and is used.
    bool HasSideGrid() const { return sideCount > 0; }
};
DailyLayout Daily(int listLength, int columns, float pageWidth, float itemPadding, float padding, bool useBigPicture);

// The list index a grid index of the daily page shows.
inline int DailyMainItem(int gridIndex, int sideCount) { return gridIndex + sideCount + 1; }
inline int DailySideItem(int gridIndex) { return gridIndex + 1; }

}  // namespace Tintora::Lobby::GridLayoutMath
