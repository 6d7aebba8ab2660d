/*
 * Derives view sizes from a camera's angle or orthographic size and the sides of its screen. Most
 * functions only return a result; FitPerspective moves the camera and CalcFOV changes its field of
 * view. CalculateFrustum alone remembers something between calls, in the state of the current run
 * context. The orthographic functions take the screen from the camera's loop, while CalcFOV uses
 * the camera's own pixel size.
 */
#include "core/utils/CameraExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/render/RenderService.h"
#include "engine/tween/TransformSpace.h"

namespace Tintora::Core::Utils {
namespace {

struct CameraMathsState {
    Engine::Vector2 frustumSize;
};

CameraMathsState& MathsState() { return Engine::RunContext::Current().State<CameraMathsState>(); }

struct ScreenSides {
    float width = 0.0f;
    float height = 0.0f;

    bool HasArea() const { return width > 0.0f && height > 0.0f; }
    // Gives the same ratio for either orientation: 1920 x 1080 and 1080 x 1920 are both 0.5625.
    // Check HasArea first, as a zero long side would divide by zero.
    float ShortOverLong() const { return std::min(width, height) / std::max(width, height); }
};

ScreenSides CurrentScreen(const Engine::Camera& camera) {
    const Engine::Screen& screen = camera.OwnerLoop().Render().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

bool CheckScreen(const ScreenSides& screen, std::string_view operation) {
    if (screen.HasArea()) return true;
    Engine::Log::Warning(std::string(operation) + ": the screen has no area");
    return false;
}

}  // namespace

Engine::Vector2 CalculateFrustum(const Engine::Camera& camera, float distance, bool recalculate) {
    Engine::Vector2& stored = MathsState().frustumSize;
    if (recalculate) {
        // At 90 degrees and distance 10 the height is 2 * 10 * tan(45) = 20, and an aspect of 1.5
        // makes the width 30. The absolute value keeps the size positive for a negative distance.
        const float height = std::abs(2.0f * distance * std::tan(camera.FieldOfView() * 0.5f * DegreesToRadians));
        stored = {height * camera.Aspect(), height};
    }
    return stored;
}

void FitPerspective(Engine::Camera& camera, float cameraDistance, const Bounds& bounds) {
    const float tangent = std::tan(camera.FieldOfView() * HalfDegreeToRadians);
    // Checked first because the distance below divides by the tangent.
    if (tangent == 0.0f || !std::isfinite(tangent)) {
        Engine::Log::Warning("FitPerspective: the camera's field of view frames nothing");
        return;
    }
    const Engine::Vector3 side = bounds.Max() - bounds.Min();
    const float size = std::max({side.x, side.y, side.z});
    const Engine::Vector3 forward = camera.Forward();
    // With a largest side of 4, cameraDistance 1 and 90 degrees this is 2 + 4 / 2 = 4. Only the
    // box's sides count, not its centre: the camera is placed relative to the world origin, so the
    // box is expected to be centred there.
    const float distance = size * 0.5f + size * cameraDistance / (2.0f * tangent);
    Engine::SetWorldPosition(camera.GameObject(), forward * -distance);
}

float CalculateOrtographicSize(const Engine::Camera& camera, float width) {
    const ScreenSides screen = CurrentScreen(camera);
    if (!CheckScreen(screen, "CalculateOrtographicSize")) return 0.0f;
    return screen.ShortOverLong() * width * 0.5f;
}

Engine::Vector2 GetOrthoSize(const Engine::Camera& camera) {
    const ScreenSides screen = CurrentScreen(camera);
    const float height = camera.OrthographicSize() * 2.0f;
    if (!CheckScreen(screen, "GetOrthoSize")) return {0.0f, height};
    return {screen.ShortOverLong() * height, height};
}

Bounds OrthographicBounds(const Engine::Camera& camera) {
    const ScreenSides screen = CurrentScreen(camera);
    const float height = camera.OrthographicSize() * 2.0f;
    const Engine::Vector3 center = Engine::WorldPosition(camera.GameObject());
    if (!CheckScreen(screen, "OrthographicBounds")) return {center, {0.0f, height, 0.0f}};
    // Uses the real width over height, unlike GetOrthoSize. For an orthographic size of 5 on 1920
    // x 1080 the width is about 17.8 here and 5.625 there.
    return {center, {screen.width / screen.height * height, height, 0.0f}};
}

void CalcFOV(Engine::Camera& camera, float defaultFov, float aspect) {
    const int pixelWidth = camera.PixelWidth(), pixelHeight = camera.PixelHeight();
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        Engine::Log::Warning("CalcFOV: the camera's target has no area; the field of view is kept");
        return;
    }
    // Converted before dividing, since integer division would drop the fraction.
    const float cameraAspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    // A wider target gets a smaller angle: 60 degrees framed for 1.5 become 45 on a 1000 x 500
    // target.
    camera.SetFieldOfView(defaultFov * aspect / cameraAspect);
}


}  // namespace Tintora::Core::Utils
