/*
 * Pure arithmetic for the catalogue grids; Daily builds on ItemSize to split one list between a
 * big cell, a side grid and a main grid.
 */
#include "lobby/catalog/GridLayoutMath.h"

#include <algorithm>

namespace Tintora::Lobby::GridLayoutMath {

int ColumnCount(const ColumnCounts& counts, bool isTablet, bool isHorizontal) {
    if (!isTablet) return counts.smallScreen;
    return isHorizontal ? counts.bigScreenHorizontal : counts.bigScreenVertical;
}

float ItemSize(float pageWidth, int columns, float itemPadding, float padding) {
    if (columns <= 0) return 0.0f;
    // A width of 1000 with 4 columns, spacing 20 and padding 30 gives (1000 - 60 - 60) / 4 = 220.
    return (pageWidth - static_cast<float>(columns - 1) * itemPadding - 2.0f * padding) / static_cast<float>(columns);
}

int CentredSideMargin(float pageWidth, float itemWidth, int columns, float spacing) {
    const float left = pageWidth - itemWidth * static_cast<float>(columns) - spacing * static_cast<float>(columns - 1);
    // The cast drops the fraction before halving: 65.9 left over gives 65 / 2 = 32.
    return static_cast<int>(left) / 2;
}

DailyLayout Daily(int listLength, int columns, float pageWidth, float itemPadding, float padding, bool useBigPicture) {
    DailyLayout layout;
    layout.columns = columns;
    if (useBigPicture) {
        layout.sideCount = 2 * columns - 4;
        // The big cell takes one picture: in 4 columns, 12 pictures leave 12 - 1 - 4 = 7.
        layout.baseCount = columns <= 2 ? listLength - 1 : listLength - 1 - (2 * columns - 4);
    } else {
        layout.sideCount = -1;
        layout.baseCount = listLength;
    }
    // Fewer pictures than the big cell and the side grid hold leave the main grid empty.
    layout.baseCount = std::max(0, layout.baseCount);
    layout.itemSize = ItemSize(pageWidth, columns, itemPadding, padding);
    // Two cell sides in whole units, so 220.6 gives 440; it pushes the main grid down and the side
    // grid right.
    const float bigBlock = 2.0f * static_cast<float>(static_cast<int>(layout.itemSize));
    layout.main.padding = {padding, padding, useBigPicture ? padding + bigBlock : padding, padding};
    layout.main.itemSpacing = {itemPadding, itemPadding};
    layout.main.fixedColumnCount = columns;
    layout.main.itemSize = {layout.itemSize, layout.itemSize};
    if (useBigPicture) {
        layout.side.padding = {padding + bigBlock, padding, padding, padding};
        layout.side.itemSpacing = {itemPadding, itemPadding};
        // Two rows share sideCount; a count of 0 still gets one column.
        layout.side.fixedColumnCount = std::max(1, layout.sideCount / 2);
        layout.side.itemSize = {layout.itemSize, layout.itemSize};
    }
    return layout;
}

}  // namespace Tintora::Lobby::GridLayoutMath
