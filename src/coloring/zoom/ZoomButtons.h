#pragma once
// The two buttons of the play screen that switch between the whole picture and the player's last
// close-up through the camera controller.
// - ZoomOutButton: toggles between zoom 1 at the home position and the zoom and position saved
//   when it zoomed out; it can fade itself in only while the view is zoomed in, and can show a
//   timed zoom hint after the picture starts.
// - GameFieldZoomButton: the same with a pair of icons; a zoom-in returns to the saved position
//   only when the player has not changed the zoom since the zoom-out.

#include <string>

#include "coloring/camera/CameraController.h"
#include "core/services/LocatorMarks.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/ButtonClickListener.h"

namespace Engine {
class SceneObject;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Tintora::Coloring {

class IGameFieldScreen;

class ZoomOutButton : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ZoomOutButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_cameraController))
public:
    static constexpr float AnimationDuration = 0.3f;

    // ---- scene values ----
    float SecondsAfterStart = 3.0f;
    float SecondsShow = 15.0f;
    bool IsHideOnMaxZoom = true;
    bool IsShowHint = false;
    bool IsUseMinMaxZoom = true;
    Engine::Ref<Engine::SceneObject> MinZoomObj;
    Engine::Ref<Engine::SceneObject> MaxZoomObj;
    std::string _hintKey = "ZoomOnStart";
    std::string _iconPath = "ZoomIcon";

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick() override;

    bool IsShown() const { return _isShow; }
    bool IsMaxZoom() const { return _isMaxZoom; }

private:
    void OnZoom(float zoom);
    void OnFirstZoom(float zoom);
    void OnInitPattern();
    Engine::Routine ZoomHint();
    void SetState(bool isMaxZoom);
    void Fade(bool in);
    Engine::Vector2 CameraPosition() const;

    Engine::Ref<CameraController> _cameraController;
    Engine::Ref<IGameFieldScreen> _screen;
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    float _currentZoom = 0.0f;
    bool _isShow = false;
    bool _isShowHint = false;
    Engine::Vector2 _lastPos;
    bool _isMaxZoom = true;
    Engine::SubscriptionId _zoomSubscription = 0;
    Engine::SubscriptionId _firstZoomSubscription = 0;
    Engine::SubscriptionId _initSubscription = 0;
};

class GameFieldZoomButton : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(GameFieldZoomButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_cameraController))
public:
    // ---- scene values ----
    // The icon shown tells what a click does.
    Engine::Ref<Engine::SceneObject> _zoomOutIcon;
    Engine::Ref<Engine::SceneObject> _zoomInIcon;
    float _startZoom = 15.0f;
    // At or below this zoom the view counts as zoomed out.
    float _zoomOutZoom = 1.0f;

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick() override;

private:
    void OnZoom(float zoom);
    void ZoomIn();
    void ZoomOut();
    bool ZoomInIconShown() const;

    Engine::Ref<CameraController> _cameraController;
    float _lastZoom = -1.0f;
    Engine::Vector3 _lastPos;
    bool _moveToLastPose = false;
    bool _zooming = false;
    Engine::SubscriptionId _zoomSubscription = 0;
};

}  // namespace Tintora::Coloring
