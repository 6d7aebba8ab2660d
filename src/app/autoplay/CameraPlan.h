#pragma once
// How a player's fingers bring a segment of the picture within reach: the next camera gesture
// for a target point on the screen that is not yet big enough or not in the open part of the
// play field. Pure arithmetic on screen pixels (y up), so the plan can be checked on its own;
// the player looks again after every gesture and plans the next one.
//
// In order:
//   - a target farther than FarScreens play-area heights from the area's centre, while zoomed
//     in, is brought nearer by pinching in (zooming out, not below the start view);
//   - a target away from the centre is dragged there (a drag moves the picture with the
//     finger, one to one), at most DragReach of the area's smaller side at a time;
//   - a target at the centre that looks too small is pinched out (zoomed in) about the centre.
//
// A pinch of two fingers at centre +- offset changes the camera's size by the change of the
// fingers' distance in world units, so moving each finger by d pixels away from the centre
// scales the zoom by about exp(4 d / screen height). The fingers stay inside the play area.

#include "engine/Math.h"
#include "engine/Rect.h"

namespace Tintora::App {

struct FieldView {
    // The part of the screen where a press reaches the play field, away from the controls.
    Engine::Rect playArea;
    float screenHeight = 0.0f;
    // Start size / orthographic size, and its upper bound.
    float zoom = 1.0f;
    float maxZoom = 1.0f;
};

struct SpotOnScreen {
    Engine::Vector2 point;
    // The spot's free radius in screen pixels at the current zoom.
    float radius = 0.0f;
};

enum class CameraGesture { None, Drag, PinchOut, PinchIn };

struct CameraMove {
    CameraGesture gesture = CameraGesture::None;
    // A drag.
    Engine::Vector2 from;
    Engine::Vector2 to;
    // A pinch: fingers from centre +- startOffset to centre +- endOffset.
    Engine::Vector2 centre;
    Engine::Vector2 startOffset;
    Engine::Vector2 endOffset;
};

struct CameraPlanLimits {
    static constexpr float FarScreens = 2.5f;
    static constexpr float DragReach = 0.8f;
    // A target this close to the centre (a fraction of the area's smaller side) counts as there.
    static constexpr float CentreTolerance = 0.12f;
    // The fingers of a pinch start this far from its centre and keep this far from the area's edge.
    static constexpr float PinchStartPixels = 60.0f;
    static constexpr float PinchEdgePixels = 40.0f;
    // Zoom is asked for with this much to spare, and a target within this much of its zoom needs none.
    static constexpr float ZoomMargin = 1.15f;
    static constexpr float ZoomTolerance = 1.02f;
    // Pinching in stops short of the start view, where the camera springs back by itself.
    static constexpr float LowestZoom = 1.0f;
};

// The zoom at which the spot's radius reaches `radius` pixels, with the margin, capped at the
// largest zoom.
float ZoomToReach(const FieldView& view, const SpotOnScreen& spot, float radius);

// The next gesture toward a spot that should show at least `radius` pixels wide at the centre.
// None when the spot is big enough and at the centre already.
CameraMove PlanCameraMove(const FieldView& view, const SpotOnScreen& spot, float radius);

// The distance from the pinch's centre each finger needs at the end to scale the zoom by
// `factor` (above 1 zooms in), from `start`; not limited.
float PinchEndDistance(float start, float factor, float screenHeight);

}  // namespace Tintora::App
