#pragma once
// Masks: an element whose rect clips everything under it. Drawing uses the clip rectangle as a
// scissor; raycasts outside it miss. Nested masks intersect.
//   Mask        clips to its graphic (here: its rect); showMaskGraphic says whether the mask's
//               own graphic is drawn.
//   RectMask2D  clips to its rect.

#include "engine/Component.h"
#include "engine/Rect.h"

namespace Engine::UI {

class RectClipper : public Component {
public:
    RectClipper() { MarkKind(ComponentKind::UiClipper); }

    // The screen rectangle of the clipper.
    Rect ClipRect() const;
};

class Mask : public RectClipper {
public:
    Mask() { MarkKind(ComponentKind::UiMask); }

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

class RectMask2D : public RectClipper {};

// The intersection of the enabled clippers on the object and above it, up to its root canvas;
// false when nothing clips it.
bool ClipRectFor(const SceneObject& object, Rect& clip);

}  // namespace Engine::UI
