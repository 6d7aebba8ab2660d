#pragma once
// The event system of a loop (one, owned by the loop's UiSystem: Loop::Current()->Ui().Events()).
// It takes pointer events from the input layer, finds the topmost raycast target under the
// pointer through the graphic raycasters of the canvases, and delivers pointer down / up /
// click, enter / exit, drags (after a drag threshold scaled by the screen's dpi), wheel scrolls,
// selection, and typed text to the selected object.
//
// Topmost: the highest sorting order of the graphic's canvas first, then hierarchy order (a
// later sibling, or a child, is on top). A click is a press and a release on the same handler
// with no drag in between; once a drag starts the press is released without a click.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

class GraphicRaycaster;
class UiSystem;

class EventSystem final {
public:
    // A drag starts once the pointer moves this far from the press, at ReferenceDpi.
    static constexpr float BaseDragThresholdPixels = 10.0f;
    static constexpr float ReferenceDpi = 160.0f;
    // Presses on the same object closer than this in time count up clickCount.
    static constexpr double MultiClickSeconds = 0.3;
    // The pointer id of wheel events.
    static constexpr int ScrollPointerId = -1;

    EventSystem(const UiSystem& ui, const Time& time);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Positions are screen pixels, y-up from the bottom-left.
    void ProcessPointer(int pointerId, PointerPhase phase, Vector2 screenPosition,
                        PointerButton button = PointerButton::Left);
    // delta: wheel ticks, x to the right, y away from the user.
    void ProcessScroll(Vector2 delta, Vector2 screenPosition);
    // To the selected object's text input handler.
    void ProcessTextInput(std::string_view utf8);
    void ProcessEditKey(EditKey key);

    // BaseDragThresholdPixels scaled by dpi / ReferenceDpi.
    float PixelDragThreshold() const;
    void SetBaseDragThreshold(float pixels) { _baseDragThreshold = pixels; }

    // While blocked, pointer and wheel events find no object under the pointer, as if a
    // full-screen overlay covered the UI; a press made before still gets its release.
    void SetTouchBlocked(bool blocked) { _touchBlocked = blocked; }
    bool TouchBlocked() const { return _touchBlocked; }

    // Every raycast target under the point, topmost first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    RaycastResult RaycastTopmost(Vector2 screenPosition) const;

    SceneObject* CurrentSelected() const { return _selected.Get(); }
    // Deselects the previous object, then selects this one (null: nothing selected).
    void SetSelected(SceneObject* object);

    // The state of a pointer seen before; null for an unknown id.
    const PointerEventData* Pointer(int pointerId) const;

    // Called by GraphicRaycaster when enabled / disabled.
    void AddRaycaster(GraphicRaycaster& raycaster);
    void RemoveRaycaster(GraphicRaycaster& raycaster);

private:
    RaycastResult TopmostUnlessBlocked(Vector2 screenPosition) const;
    PointerEventData& PointerData(int pointerId);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool canceled);
    void Move(PointerEventData& data);
    void Drag(PointerEventData& data);
    void UpdateEnter(PointerEventData& data, SceneObject* newEnter);
    void DeselectIfSelectionChanged(SceneObject* pressed);

    const UiSystem& _ui;
    const Time& _time;
    std::vector<GraphicRaycaster*> _raycasters;
    std::vector<std::unique_ptr<PointerEventData>> _pointers;
    // RaycastTopmost's hits, kept so that a raycast allocates nothing once it has grown.
    mutable std::vector<RaycastResult> _hits;
    Ref<SceneObject> _selected;
    float _baseDragThreshold = BaseDragThresholdPixels;
    bool _touchBlocked = false;
};

}  // namespace Engine::UI
