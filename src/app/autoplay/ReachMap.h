#pragma once
// Which parts of the play field a press reaches, learnt as they are asked about: the open part
// of the field is cut into square cells, and the first question about a cell is answered by the
// UI's raycast at its centre and kept, so the many segments in view cost a raycast per cell
// rather than one each. Controls over the field (buttons, the progress label) block their cells.
// A cell where the raycast made just before a tap found a control after all is blocked with
// Block; Reset starts over (a new area, or a new colour to play, after which the field may
// have changed).

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace Engine::UI {
class EventSystem;
}

namespace Tintora::App {

class ReachMap final {
public:
    static constexpr float CellPixels = 24.0f;

    // A new area; nothing is known of it.
    void Reset(const Engine::Rect& area);
    // False outside the area and for cells a press at their centre does not reach the field.
    bool Reaches(const Engine::UI::EventSystem& events, Engine::Vector2 point);
    // The cell of the point counts as blocked from now on.
    void Block(Engine::Vector2 point);

private:
    enum class Known : uint8_t { Unknown, Reached, Blocked };
    int CellOf(Engine::Vector2 point) const;

    Engine::Rect _area;
    int _columns = 0;
    int _rows = 0;
    std::vector<Known> _cells;
};

// A press at the point reaches the play field (its camera controller or the surface that hands
// presses to it).
bool ReachesField(const Engine::UI::EventSystem& events, Engine::Vector2 point);

}  // namespace Tintora::App
