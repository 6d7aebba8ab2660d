/*
 * Compares the band's visibility with the last applied state each frame and rewrites the top
 * offset on a change.
 */
#include "ui/layout/BelowOptionalBand.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace Tintora::UI {

void BelowOptionalBand::LateUpdate() {
    const Engine::SceneObject* band = _band.Get();
    const bool shown = band && band->ActiveInHierarchy();
    if (!_placed || shown != _bandShown) Apply();
}

void BelowOptionalBand::Apply() {
    const Engine::SceneObject* band = _band.Get();
    _bandShown = band && band->ActiveInHierarchy();
    _placed = true;
    Engine::Vector2 offsetMax = Engine::UI::OffsetMax(GameObject());
    // The offset is negative because it runs down from the parent's top: a top of 100 and a shown
    // band of 80 give -180.
    offsetMax.y = -(_top + (_bandShown ? _bandHeight : 0.0f));
    Engine::UI::SetOffsetMax(GameObject(), offsetMax);
}

}  // namespace Tintora::UI
