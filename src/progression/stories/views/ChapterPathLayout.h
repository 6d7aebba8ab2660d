#pragma once
// The winding path of a chapter's tiles: the chapter's pictures (all saved entries but the last)
// stand in rows of a given size, left to right on even rows and right to left on odd rows, each
// tile with the arrow to the next one (along the row, or down at a row's end and at the path's
// last tile); the final picture, the last saved entry, stands below the path with no arrow.
// A count of pictures that is not a multiple of the row size ends the path with a partial row.

#include <cstddef>
#include <optional>
#include <vector>

namespace Tintora::Progression {

enum class DirectionLine { Null = 0, Down = 1, Left = 2, Right = 3 };

struct ChapterPathTile {
    // The index of the saved entry.
    size_t index = 0;
    size_t row = 0;
    // The tile's place in its row, counted from the row's start corner.
    size_t column = 0;
    DirectionLine direction = DirectionLine::Null;
};

struct ChapterPath {
    // The rows' start corners: odd rows start at the upper right.
    static bool StartsAtRight(size_t row) { return row % 2 == 1; }

    size_t rowCount = 0;
    std::vector<ChapterPathTile> tiles;
    // The final picture's entry; nothing for a chapter without entries.
    std::optional<size_t> finalIndex;
};

// The path of a chapter of savedCount entries (its pictures and the final picture) in rows of
// rowSize tiles (a size below 1 counts as 1).
ChapterPath LayOutChapterPath(size_t savedCount, int rowSize);

}  // namespace Tintora::Progression
