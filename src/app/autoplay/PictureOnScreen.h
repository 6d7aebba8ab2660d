#pragma once
// Where the open picture's key texels stand on the screen. The picture is a flat quad facing the
// play field's orthographic camera, so texel t lies at a world point that follows from one point
// of the quad found by a ray and the world size of a texel; the camera's projection of that point
// is where a press lands on it. Anchor once the picture is shown; the camera may then move freely.

#include <optional>

#include "engine/Math.h"

namespace Engine {
class Camera;
}

namespace Tintora::Coloring {
class ColoringController;
}

namespace Tintora::App {

class PictureOnScreen final {
public:
    // Finds the picture under the screen point through the controller's ray; false when the ray
    // meets no picture there.
    bool Anchor(const Coloring::ColoringController& controller, const Engine::Camera& camera, Engine::Vector2 screenPoint);
    bool IsAnchored() const { return _anchored; }

    // The screen point of a texel position (texel centres are at whole numbers + 0.5).
    Engine::Vector2 ToScreen(const Engine::Camera& camera, Engine::Vector2 texel) const;
    // Screen pixels one texel spans across.
    float PixelsPerTexel(const Engine::Camera& camera) const;

private:
    Engine::Vector3 _anchorWorld;
    Engine::Vector2 _anchorTexel;
    Engine::Vector2 _worldPerTexel;
    bool _anchored = false;
};

}  // namespace Tintora::App
