#pragma once
// Fits the play field camera's start view to the part of the colouring screen between its top
// panel and its palette, less a margin, clear of what stands over the palette (the progress-reward
// bar's slot, once something is made in it), and fits it again whenever that part changes: the
// safe area raises the palette over a banner ad (and lets it down when the banner goes), or the
// screen changes size. The part is measured after each frame's layout, against the screen's frame that
// the show animation does not move, so a screen sliding in measures where it comes to rest.
//
// The first fit after each enable places the camera at once; later ones let a camera at its
// start view glide to the new one (a camera the player zoomed or moved keeps its view, see
// CameraController::SetFit).

#include <optional>

#include "coloring/camera/CameraFit.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Coloring {

class CameraController;

class FieldCameraFit final : public Engine::Component {
public:
    static constexpr float DefaultMargin = 24.0f;

    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<Engine::SceneObject> _topPanel;
    Engine::Ref<Engine::SceneObject> _palette;
    // Over the palette; the picture keeps clear of it while it holds anything.
    Engine::Ref<Engine::SceneObject> _abovePalette;
    // The screen's body, which the show animation moves inside its parent.
    Engine::Ref<Engine::SceneObject> _body;
    // The world rectangle of the picture.
    Engine::Rect _pictureWorld;
    // Between the picture and the panels, in the panels' own units.
    float _margin = DefaultMargin;

    void OnEnable() override { _applied.reset(); }
    void LateUpdate() override;

    // The part of the screen between the panels, less the margin, and the row to keep clear of,
    // in pixels at the body's rest (the picture's world rectangle set); none while a panel is
    // missing or the part has no size.
    std::optional<CameraFit> Measure() const;

private:
    std::optional<CameraFit> _applied;
};

}  // namespace Tintora::Coloring
