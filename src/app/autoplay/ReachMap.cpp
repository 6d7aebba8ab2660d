/*
 * Answers whether a press gets through to the play field, asking the UI once per grid cell and
 * keeping the answer. Reset sizes the grid and forgets the answers, Reaches fills in a cell on its
 * first question, and Block overrides a cell until the next Reset.
 */
#include "app/autoplay/ReachMap.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/ScreenReach.h"
#include "coloring/camera/CameraController.h"
#include "coloring/camera/CameraControllerEventsZone.h"

namespace Tintora::App {

bool ReachesField(const Engine::UI::EventSystem& events, Engine::Vector2 point) {
    return PressReachesA<Coloring::CameraControllerEventsZone>(events, point) ||
           PressReachesA<Coloring::CameraController>(events, point);
}

void ReachMap::Reset(const Engine::Rect& area) {
    _area = area;
    // Rounding up gives a partly covered edge its own cell: a width of 100 makes 5 columns of 24
    // pixels.
    _columns = std::max(0, static_cast<int>(std::ceil(area.width / CellPixels)));
    _rows = std::max(0, static_cast<int>(std::ceil(area.height / CellPixels)));
    _cells.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), Known::Unknown);
}

int ReachMap::CellOf(Engine::Vector2 point) const {
    if (!_area.Contains(point)) return -1;
    // The clamp keeps a point at the far edge from landing in a column past the last.
    const int column = std::min(_columns - 1, static_cast<int>((point.x - _area.x) / CellPixels));
    const int row = std::min(_rows - 1, static_cast<int>((point.y - _area.y) / CellPixels));
    return row * _columns + column;
}

bool ReachMap::Reaches(const Engine::UI::EventSystem& events, Engine::Vector2 point) {
    const int cell = CellOf(point);
    if (cell < 0) return false;
    Known& known = _cells[static_cast<size_t>(cell)];
    if (known == Known::Unknown) {
        // With 5 columns, cell 13 is column 3, row 2, and its centre lies 84 and 60 pixels from
        // the area's corner.
        const int column = cell % _columns, row = cell / _columns;
        const Engine::Vector2 centre{_area.x + (static_cast<float>(column) + 0.5f) * CellPixels,
                                     _area.y + (static_cast<float>(row) + 0.5f) * CellPixels};
        known = ReachesField(events, centre) ? Known::Reached : Known::Blocked;
    }
    return known == Known::Reached;
}

void ReachMap::Block(Engine::Vector2 point) {
    if (const int cell = CellOf(point); cell >= 0) _cells[static_cast<size_t>(cell)] = Known::Blocked;
}

}  // namespace Tintora::App
