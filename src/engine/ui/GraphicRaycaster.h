#pragma once
// GraphicRaycaster: on a canvas object, finds the graphics of that canvas under a screen point
// for the event system. A nested canvas with its own raycaster is left to it; one without is
// part of this canvas. A graphic is hit when it is an enabled raycast target, the point is in
// its rect and in its clip rectangle, the canvas groups above let raycasts through, and its
// RaycastFilter accepts the point.
//
// A raycast runs while a finger is down, on every move: it walks the canvas's tree once, from the
// top down, passing each object's placement, clip rectangle, canvas-group state and canvas to its
// children, and tells components apart by their kind bits. Nothing is kept between raycasts, so
// a rect transform changed since the last one is always seen.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class GraphicRaycaster : public Component {
public:
    GraphicRaycaster() { MarkKind(ComponentKind::UiRaycaster); }

    // Appends the hits, in no particular order (the event system sorts them).
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine::UI
