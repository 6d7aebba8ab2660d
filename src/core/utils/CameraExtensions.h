#pragma once
// Framing maths on a camera: frustum size at a distance, fitting a box into a perspective view,
// orthographic sizes from the screen's sides and a field of view that keeps a horizontal extent.
// Screen sizes are the current screen's pixels; field-of-view angles are in degrees.
//
// A screen or camera target with a zero side, or a zero field of view, has no meaningful
// answer: those calls log a warning and leave the camera as it is (or give zero).

#include "core/utils/Bounds.h"
#include "core/utils/MathUtils.h"
#include "engine/Math.h"
#include "engine/render/Camera.h"

namespace Tintora::Core::Utils {

// Half a degree in radians.
inline constexpr float HalfDegreeToRadians = 0.008726646f;

// With recalculate: the height abs(2 * distance * tan(fov / 2)) and width height * aspect at that
// distance, stored as the last frustum size. Returns the stored size (zero before the first
// calculation), shared by all cameras.
Engine::Vector2 CalculateFrustum(const Engine::Camera& camera, float distance, bool recalculate);
// Moves the camera back along its forward direction so that a box whose largest side is s
// fills the view: position = forward * -(s / 2 + s * cameraDistance / (2 * tan(fov / 2))).
void FitPerspective(Engine::Camera& camera, float cameraDistance, const Bounds& bounds);
// min(screen sides) / max(screen sides) * width / 2.
float CalculateOrtographicSize(const Engine::Camera& camera, float width);
// (min(screen sides) / max(screen sides) * 2o, 2o), o the camera's orthographic size.
Engine::Vector2 GetOrthoSize(const Engine::Camera& camera);
// Centred on the camera, size (screen width / screen height * 2o, 2o, 0).
Bounds OrthographicBounds(const Engine::Camera& camera);
// Sets the field of view to defaultFov * aspect / (pixel width / pixel height), so a picture
// framed for `aspect` keeps its horizontal extent.
void CalcFOV(Engine::Camera& camera, float defaultFov, float aspect);


}  // namespace Tintora::Core::Utils
