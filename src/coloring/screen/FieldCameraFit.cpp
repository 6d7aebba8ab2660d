/*
 * Measures the free part of the screen each frame and hands it to the camera controller only when
 * it differs from the last fit applied. Measure does the arithmetic and changes nothing;
 * LateUpdate makes the comparison and keeps _applied, which OnEnable clears.
 */
#include "coloring/screen/FieldCameraFit.h"

#include "coloring/camera/CameraController.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Coloring {

std::optional<CameraFit> FieldCameraFit::Measure() const {
    const Engine::SceneObject* top = _topPanel.Get();
    const Engine::SceneObject* palette = _palette.Get();
    const Engine::SceneObject* body = _body.Get();
    const Engine::SceneObject* frame = body ? body->Parent() : nullptr;
    if (!top || !palette || !frame) return std::nullopt;
    const Engine::Rect paletteRect = Engine::UI::WorldRect(*palette);
    const float paletteUnits = Engine::UI::RectSize(*palette).y;
    // Keeps the division below from zero. A palette 200 units high that covers 300 pixels turns a
    // margin of 24 into 36 pixels.
    if (paletteUnits <= 0.0f) return std::nullopt;
    // The panels' units in pixels, from the palette's height in both.
    const float margin = _margin * paletteRect.height / paletteUnits;
    // Where the show animation holds the body now, against its rest in the frame.
    const float lift = Engine::UI::WorldRect(*body).y - Engine::UI::WorldRect(*frame).y;
    // A body held 100 pixels below its rest gives a lift of -100, and subtracting it moves both
    // edges back up by 100.
    const float bottom = paletteRect.YMax() + margin - lift;
    const float topEdge = Engine::UI::WorldRect(*top).y - margin - lift;
    CameraFit fit{{paletteRect.x + margin, bottom, paletteRect.width - 2.0f * margin, topEdge - bottom}, _pictureWorld};
    if (fit.screenArea.width <= 0.0f || fit.screenArea.height <= 0.0f) return std::nullopt;
    if (const Engine::SceneObject* above = _abovePalette.Get(); above && above->ChildCount() > 0) {
        fit.clearAbove = Engine::UI::WorldRect(*above).YMax() + margin - lift;
    }
    return fit;
}

void FieldCameraFit::LateUpdate() {
    CameraController* controller = _cameraController.Get();
    const std::optional<CameraFit> fit = Measure();
    if (!controller || !fit || fit == _applied) return;
    controller->SetFit(*fit, _applied.has_value());
    _applied = fit;
}

}  // namespace Tintora::Coloring
