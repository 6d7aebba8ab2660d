#pragma once
// Components that let the player handle a UI object with a finger (the stickers placed on a
// finished picture carry one of each):
// - UIDragDropScript moves its object with the pointer, keeping the point where it was grabbed,
//   and reports the start and end of each drag.
// - UIRotateScaleScript puts a frame with handles around a target object; dragging a handle
//   around the frame's centre turns the target (and the frame) with it and scales both by the
//   handle's distance, within [MinScale, MaxScale] of the first handle's reference distance. The
//   frame fades out after it is left alone (AutoHide), or when asked (HideWithDelay).
//
// Angles around the frame's centre are measured from straight up, clockwise, in [0, 360):
// right of the centre is 90, below 180, left 270. Pointer positions are world positions: the
// screen point itself for an object in a UI tree, else through the main camera (at depth 0).

#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace Tintora::UI {

class UIDragDropScript : public Engine::Component {
public:
    // The object that receives the pointer events; unset, the script's own object.
    Engine::Ref<Engine::SceneObject> TriggerObject;
    Engine::EventSource<UIDragDropScript&, Engine::UI::PointerEventData&> OnBeginDragEvent;
    Engine::EventSource<UIDragDropScript&, Engine::UI::PointerEventData&> OnEndDragEvent;
    Engine::Ref<Engine::Camera> cam;

    // Listens to the pointer-event relay of the trigger object (added when missing).
    void SetupMoveTrigger(Engine::SceneObject& triggerObject);
    // Whether the object's position lies in the rectangle from zonePoisition, zoneSize large.
    bool InZone(Engine::Vector2 zonePoisition, Engine::Vector2 zoneSize) const;

    void Awake() override;

private:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData);
    void OnDrag(const Engine::UI::PointerEventData& eventData);

    Engine::Vector2 _positionDelta;
    Engine::Vector3 _localPosition;
    Engine::Vector2 _pointerWorldPosition;
};

class UIRotateScaleScript : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> TargteObject;
    float MaxScale = 1.0f;
    float MinScale = 1.0f;
    bool CanScale = false;
    bool CanRotate = false;
    bool AutoHide = false;
    float HideDelayTime = 0.0f;
    float HideAnimTime = 0.0f;
    Engine::EventSource<UIRotateScaleScript&> OnBeginDragEvent;
    Engine::EventSource<UIRotateScaleScript&> OnEndDragEvent;
    // The frame around the target, and the transparency group of the frame and its handles.
    Engine::Ref<Engine::SceneObject> _border;
    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    // The handles; the first one's distance from the frame's centre is the reference size.
    std::vector<Engine::Ref<Engine::SceneObject>> TriggerObjects;

    // Listens to the drags of every handle (their relays are added when missing).
    void SetupMoveTrigger(const std::vector<Engine::Ref<Engine::SceneObject>>& triggerObjects);

    Engine::Vector2 BorderSize() const;
    // The frame takes the size, which becomes its size at scale 1; the handle distance then is
    // the reference size, and the target goes back to scale 1.
    void SetBorderSize(Engine::Vector2 size);
    float BorderRange() const;
    bool PointerVisible() const { return _pointerVisible; }
    void SetPointerVisible(bool visible);
    bool CanHide() const { return _canHide; }
    void SetCanHide(bool canHide);

    void ResetObject();
    // A handle distance outside the allowed range is ignored (the size stays, unclamped).
    void ChangeSize(float newSize);
    void ChangeAngle(Engine::Vector3 newAngle);
    // Only while the frame is shown; newHideTime -1 means HideAnimTime.
    void HideWithDelay(float delay, float newHideTime);

    // The angle of a point around a centre, clockwise from straight up, in [0, 360).
    static float AngleAround(Engine::Vector2 point, Engine::Vector2 centre);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnBeginDrag(const Engine::UI::PointerEventData& eventData);
    void OnDrag(const Engine::UI::PointerEventData& eventData);
    void OnEndDrag();
    Engine::Vector2 Centre() const;
    Engine::Vector2 PointerWorld(Engine::Vector2 screenPoint) const;
    void SetAlpha(float alpha);

    bool _canHide = false;
    float _hideAnimTime = 0.0f;
    bool _borderHideWithAnim = false;
    float _borderHideTimer = 0.0f;
    Engine::Ref<Engine::Camera> _cam;
    Engine::Vector2 _pointerWorldPosition;
    Engine::Vector2 _touchStartPosition;
    Engine::Vector2 _touchPosition;
    float _oldAngle = 0.0f;
    float _oldAngleDir = 0.0f;
    float _currentAngle = 0.0f;
    Engine::Vector3 _newAngle{1.0f, 1.0f, 1.0f};
    Engine::Vector2 _oneVector{0.0f, 1.0f};
    Engine::Vector2 _minnmaxSize;
    float _normalSize = 0.0f;
    float _currentSize = 0.0f;
    Engine::Vector3 _curScale{1.0f, 1.0f, 1.0f};
    Engine::Vector2 _curBorderSize;
    Engine::Vector2 _normalBorderSize;
    bool _pointerVisible = true;
};

}  // namespace Tintora::UI
