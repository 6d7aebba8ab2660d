/*
 * Turns texel positions into screen points from one stored sample: Anchor keeps a world point, the
 * texel under it and the world size of a texel, and ToScreen steps away from that sample and
 * projects the result with the camera it is given. Anchor has to succeed once before the other two
 * methods give meaningful answers.
 */
#include "app/autoplay/PictureOnScreen.h"

#include <cmath>

#include "coloring/ColoringController.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"

namespace Tintora::App {

bool PictureOnScreen::Anchor(const Coloring::ColoringController& controller, const Engine::Camera& camera,
                             Engine::Vector2 screenPoint) {
    const std::optional<Engine::Vector2> uv = controller.RaycastUV(screenPoint);
    Engine::RaycastHit hit;
    // Both rays must hit before a member is written, so a failed call leaves an earlier anchor as
    // it was.
    if (!uv || !Engine::Physics::Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}), hit)) return false;
    _anchorWorld = hit.point;
    _anchorTexel = {uv->x * controller.TextureSize().x, uv->y * controller.TextureSize().y};
    _worldPerTexel = controller.ScalePlane();
    _anchored = true;
    return true;
}

Engine::Vector2 PictureOnScreen::ToScreen(const Engine::Camera& camera, Engine::Vector2 texel) const {
    // From an anchor at texel 10, texel 13 lies three x scales along; z stays the anchor's.
    const Engine::Vector3 world = _anchorWorld + Engine::Vector3{_worldPerTexel.x * (texel.x - _anchorTexel.x),
                                                                 _worldPerTexel.y * (texel.y - _anchorTexel.y), 0.0f};
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

float PictureOnScreen::PixelsPerTexel(const Engine::Camera& camera) const {
    const Engine::Vector2 origin = ToScreen(camera, _anchorTexel);
    const Engine::Vector2 next = ToScreen(camera, {_anchorTexel.x + 1.0f, _anchorTexel.y});
    return std::abs(next.x - origin.x);
}

}  // namespace Tintora::App
