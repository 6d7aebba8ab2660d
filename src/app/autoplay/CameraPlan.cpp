/*
 * Turns the place and size of a target on the screen into one camera gesture, keeping no state.
 * PlanCameraMove tests the distance first and the size last, so a target is zoomed in on only once
 * it is near the centre. A gesture goes no farther than the fingers have room; the rest is left to
 * another call with a fresh view.
 */
#include "app/autoplay/CameraPlan.h"

#include <algorithm>
#include <cmath>

namespace Tintora::App {
namespace {

using Limits = CameraPlanLimits;
using Engine::Vector2;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vector2 Unit(Vector2 v) {
    const float length = Length(v);
    return length > 0.0f ? v * (1.0f / length) : Vector2{0.0f, 1.0f};
}

// The direction of the play area's diagonal, where fingers have the most room.
Vector2 PinchDirection(const FieldView& view) { return Unit({view.playArea.width, view.playArea.height}); }

// The farthest a finger may go from the centre of the area along the diagonal.
float PinchRoom(const FieldView& view) {
    const Vector2 direction = PinchDirection(view);
    // In an area of 1000 by 1000 the corner is 707 pixels from the centre, which leaves 667 after
    // the edge. A tiny area still gives the 60 pixels a pinch starts with.
    const float half = std::min(view.playArea.width * 0.5f / std::max(direction.x, 1e-3f),
                                view.playArea.height * 0.5f / std::max(direction.y, 1e-3f));
    return std::max(Limits::PinchStartPixels, half - Limits::PinchEdgePixels);
}

CameraMove Pinch(const FieldView& view, float factor) {
    const float room = PinchRoom(view);
    float start = Limits::PinchStartPixels, end = PinchEndDistance(start, factor, view.screenHeight);
    if (factor < 1.0f) {
        // Fingers come together: they end near the centre and start as far out as the change
        // needs, within the room.
        end = Limits::PinchStartPixels;
        // The outward change is mirrored: on a screen 1600 high, halving the zoom takes 60 + 400 *
        // 0.693, about 337 pixels at the start, and ends at 60.
        start = std::max(end, end - (PinchEndDistance(end, factor, view.screenHeight) - end));
    }
    CameraMove move;
    move.gesture = factor > 1.0f ? CameraGesture::PinchOut : CameraGesture::PinchIn;
    move.centre = view.playArea.Center();
    move.startOffset = PinchDirection(view) * std::min(start, room);
    move.endOffset = PinchDirection(view) * std::min(end, room);
    return move;
}

}  // namespace

float PinchEndDistance(float start, float factor, float screenHeight) {
    return start + screenHeight * 0.25f * std::log(factor);
}

float ZoomToReach(const FieldView& view, const SpotOnScreen& spot, float radius) {
    // Without a radius there is nothing to divide by, so the most zoom is asked for.
    if (spot.radius <= 0.0f) return view.maxZoom;
    return std::min(view.maxZoom, view.zoom * Limits::ZoomMargin * radius / spot.radius);
}

CameraMove PlanCameraMove(const FieldView& view, const SpotOnScreen& spot, float radius) {
    const Vector2 centre = view.playArea.Center();
    const Vector2 away = spot.point - centre;
    const float distance = Length(away);
    const float side = std::min(view.playArea.width, view.playArea.height);
    if (distance > Limits::FarScreens * view.playArea.height && view.zoom > Limits::LowestZoom * Limits::ZoomTolerance) {
        // At zoom 8, with an area 1000 high and a target 3000 pixels away, this is max(0.125,
        // 0.167), which brings the target to about 500 pixels if the fingers have the room. Both
        // terms are below 1 here, so the pinch goes inward.
        const float wanted = std::max(Limits::LowestZoom / view.zoom, 0.5f * view.playArea.height / distance);
        return Pinch(view, wanted);
    }
    if (distance > Limits::CentreTolerance * side) {
        const float reach = Limits::DragReach * side;
        // The finger's path is centred on the area and so stays within 0.4 of the smaller side
        // either way. A target 300 pixels to the right is dragged from 150 right of the centre to
        // 150 left of it.
        const Vector2 shift = Unit(centre - spot.point) * std::min(distance, reach);
        CameraMove move;
        move.gesture = CameraGesture::Drag;
        move.from = centre - shift * 0.5f;
        move.to = centre + shift * 0.5f;
        return move;
    }
    const float zoom = ZoomToReach(view, spot, radius);
    if (zoom > view.zoom * Limits::ZoomTolerance) return Pinch(view, zoom / view.zoom);
    return {};
}

}  // namespace Tintora::App
