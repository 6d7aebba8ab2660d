/*
 * Turns a count of saved entries into tile positions and arrows by arithmetic alone, without
 * touching the entries or the scene.
 */
#include "progression/stories/views/ChapterPathLayout.h"

#include <algorithm>

namespace Tintora::Progression {

ChapterPath LayOutChapterPath(size_t savedCount, int rowSize) {
    ChapterPath path;
    // Must come before the subtraction below, which would wrap around for an unsigned zero.
    if (savedCount == 0) return path;
    const auto perRow = static_cast<size_t>(std::max(rowSize, 1));
    const size_t pathCount = savedCount - 1;
    path.finalIndex = pathCount;
    // Rounds up: 7 tiles in rows of 3 give (7 + 2) / 3 = 3 rows.
    path.rowCount = (pathCount + perRow - 1) / perRow;
    path.tiles.reserve(pathCount);
    for (size_t index = 0; index < pathCount; ++index) {
        const size_t row = index / perRow;
        const size_t column = index % perRow;
        // With those 7 tiles, indices 2 and 5 end full rows and index 6 ends the path, so these
        // three point down.
        const bool rowEnd = column + 1 == perRow || index + 1 == pathCount;
        const DirectionLine along = ChapterPath::StartsAtRight(row) ? DirectionLine::Left : DirectionLine::Right;
        path.tiles.push_back({index, row, column, rowEnd ? DirectionLine::Down : along});
    }
    return path;
}

}  // namespace Tintora::Progression
