/*
 * Brings screen changes, zooms and camera moves together in one clamp of the camera's position. A
 * resize runs the whole chain: decor size, zone corners, half extents of the view, then the
 * position test. A zoom joins at the half extents and a move at the test itself. The corners and
 * the extents are kept between calls, so a move needs no new measuring, but both must be up to
 * date before the test runs.
 */
#include "coloring/decor/ColoringBackgroundDecor.h"

#include <algorithm>

#include "core/screen/ScreenUtility.h"
#include "engine/LoopServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldTransform.h"

namespace Tintora::Coloring {
namespace {

// The decor is sized this many frames after a change, once the screen has settled.
constexpr int ResizeDelayFrames = 2;

}  // namespace

void ColoringBackgroundDecor::Awake() {
    // Without a controller _camera stays null: the decor is still sized, while the view size and
    // the position test are skipped.
    if (_cameraController) {
        _camera = _cameraController->TargetCamera();
        _moveSubscription =
            _cameraController->MoveEvent().Subscribe([this](Engine::Vector2 position) { OnCameraMove(position); });
        _zoomSubscription = _cameraController->ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
    }
    RestartResize();
}

void ColoringBackgroundDecor::OnEnable() {
    _screenSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([this] { OnScreenSizeChanged(); });
}

void ColoringBackgroundDecor::OnDisable() {
    Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenSubscription);
    _screenSubscription = 0;
}

// Both handlers capture a bare this, so they must be gone before the component is. The screen
// subscription ends in OnDisable instead.
void ColoringBackgroundDecor::OnDestroy() {
    if (!_cameraController) return;
    _cameraController->MoveEvent().Unsubscribe(_moveSubscription);
    _cameraController->ZoomEvent().Unsubscribe(_zoomSubscription);
}

void ColoringBackgroundDecor::OnScreenSizeChanged() {
    if (IsActiveAndEnabled()) RestartResize();
}

// Stopping the pending routine first turns a burst of changes into one Resize, counted from the
// last of them.
void ColoringBackgroundDecor::RestartResize() {
    StopRoutine(_resize);
    _resize = StartRoutine(ResizeAfterTwoFrames());
}

Engine::Routine ColoringBackgroundDecor::ResizeAfterTwoFrames() {
    for (int i = 0; i < ResizeDelayFrames; ++i) co_await Engine::WaitForNextFrame{};
    Resize();
}

void ColoringBackgroundDecor::Resize() {
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    const auto width = static_cast<float>(screen.Width());
    const auto height = static_cast<float>(screen.Height());
    // The zero checks guard the divisions below. A square screen counts as vertical. With a 2000 x
    // 1000 screen and a horizontal size of {10, 8}, the decor becomes 2 * 10 = 20 wide and stays 8
    // high.
    if (_decorRect && width > 0.0f && height > 0.0f) {
        Engine::SceneObject& decor = *_decorRect;
        const bool landscape = height < width;
        const float scale = landscape ? _decorScaleHorizontal : _decorScaleVertical;
        decor.GetTransform().scale = {scale, scale, scale};
        decor.GetRectTransform().sizeDelta =
            landscape ? Engine::Vector2{width / height * _decorSizeHorizontal.x, _decorSizeHorizontal.y}
                      : Engine::Vector2{_decorSizeVertical.x, height / width * _decorSizeVertical.y};
    }
    // The corners come first because RecomputeViewSize ends in the position test, which reads
    // them.
    TakeZoneCorners();
    RecomputeViewSize();
}

void ColoringBackgroundDecor::TakeZoneCorners() {
    if (!_cameraMoveZone) return;
    const Engine::SceneObject& zone = *_cameraMoveZone;
    const Engine::RectTransform& rect = zone.GetRectTransform();
    const Engine::Vector2 size = rect.sizeDelta;
    // The pivot is a fraction of the size: a 20 x 10 zone with pivot (0.5, 0.5) spans -10 to 10
    // and -5 to 5 locally, and with pivot (0, 0) it spans 0 to 20 and 0 to 10.
    const float left = -rect.pivot.x * size.x, bottom = -rect.pivot.y * size.y;
    const float right = left + size.x, top = bottom + size.y;
    const Engine::Matrix4 toWorld = Engine::LocalToWorldMatrix(zone);
    _zoneMeasured = true;
    _moveZoneCorners = {toWorld.MultiplyPoint({left, bottom, 0.0f}), toWorld.MultiplyPoint({left, top, 0.0f}),
                        toWorld.MultiplyPoint({right, top, 0.0f}), toWorld.MultiplyPoint({right, bottom, 0.0f})};
}

void ColoringBackgroundDecor::OnZoom(float /*zoom*/) { RecomputeViewSize(); }

// The extents are read from the camera, so OnZoom can ignore its argument. Aspect 2 and
// orthographic size 5 give a half width of 10; a 2000 x 1000 screen then gives a half height of 10
// * 0.5 = 5.
void ColoringBackgroundDecor::RecomputeViewSize() {
    if (!_camera) return;
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    const float halfWidth = _camera->Aspect() * _camera->OrthographicSize();
    const float screenRatio =
        screen.Width() > 0 ? static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) : 1.0f;
    _screenSize = {halfWidth, halfWidth * screenRatio};
    TestCurrentPosition();
}

void ColoringBackgroundDecor::TestCurrentPosition() {
    if (!_camera) return;
    const Engine::Vector3 position = _camera->GameObject().GetTransform().position;
    OnCameraMove({position.x, position.y});
}

void ColoringBackgroundDecor::OnCameraMove(Engine::Vector2 position) {
    if (!_camera || !_zoneMeasured) return;
    // A rotated or mirrored zone can put any corner at any extreme, so the limits are searched
    // for. A rotated zone is thus treated as its axis-aligned bounding box.
    float left = _moveZoneCorners[0].x, right = _moveZoneCorners[0].x;
    float bottom = _moveZoneCorners[0].y, top = _moveZoneCorners[0].y;
    for (const Engine::Vector3& corner : _moveZoneCorners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    const float x = position.x, y = position.y;
    Engine::Transform& cameraTransform = _camera->GameObject().GetTransform();
    _cameraPosition = {x, y, cameraTransform.position.z};
    bool corrected = false;
    // Each edge is tested against the position as it came; the later assignment wins.
    if (right < x + _screenSize.x) {
        // With a zone from -10 to 10, a half width of 4 and x = 8, the view would reach 12, so x
        // becomes 6. In a zone from -3 to 3 with x = 0, this line gives -1 and the left test then
        // sets 1.
        _cameraPosition.x = right - _screenSize.x;
        corrected = true;
    }
    if (left > x - _screenSize.x) {
        _cameraPosition.x = left + _screenSize.x;
        corrected = true;
    }
    if (top < y + _screenSize.y) {
        _cameraPosition.y = top - _screenSize.y;
        corrected = true;
    }
    if (bottom > y - _screenSize.y) {
        _cameraPosition.y = bottom + _screenSize.y;
        corrected = true;
    }
    // Describes the position as it came in: it is false after a correction, although the camera
    // has just been moved.
    _inZone = !corrected;
    if (corrected) cameraTransform.position = _cameraPosition;
}

}  // namespace Tintora::Coloring
