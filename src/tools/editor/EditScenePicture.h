#pragma once
// The edit scene's picture as an object of its world, for looking at it with the free debugging
// camera: the key texture on a board (with a collider, so F picks it, and a material of its own,
// so the pick tints it), boxed by a BoundsHelper; the scene's camera opens in perspective, is
// fitted to that box and becomes the free camera with its help lines.

#include <memory>

namespace Engine {
class Scene;
class Texture2D;
}  // namespace Engine

namespace Tintora::Tools::Editor {

// Does nothing to a scene without a camera; without a texture the board is left out.
void AddPictureInspection(Engine::Scene& scene, const std::shared_ptr<Engine::Texture2D>& picture);

}  // namespace Tintora::Tools::Editor
