/*
 * Turns raw pointer, scroll and key input into handler calls on scene objects. Each pointer event
 * updates that pointer's PointerEventData, raycasts for the topmost hit, then runs through Press,
 * Move, Drag or Release according to its phase. The data persists between events and carries the
 * press, drag and hover targets from one phase to the next. Selection is kept separately, one
 * object for the whole system, and receives the text and edit keys.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiMath.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

namespace {

// Sibling indices from the scene root down to the object.
std::vector<size_t> HierarchyPath(const SceneObject& object) {
    std::vector<size_t> path;
    for (const SceneObject* node = &object; node; node = node->Parent()) path.push_back(node->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

// Delivers to `from` and each parent up to `stop` (not included), deepest first. The next object
// is held as a Ref before each delivery, so a handler that destroys it ends the walk there; the
// walk allocates nothing (pointer enter and exit come with every move between objects).
template <class Handler, class Call>
void ExecuteUpTo(SceneObject* from, const SceneObject* stop, Call call) {
    Ref<SceneObject> at(from);
    while (SceneObject* object = at.Get()) {
        if (object == stop) return;
        const Ref<SceneObject> parent(object->Parent());
        ExecuteEvents::Execute<Handler>(object, call);
        at = parent;
    }
}

size_t Depth(const SceneObject& object) {
    // A root has depth 0.
    size_t depth = 0;
    for (const SceneObject* node = object.Parent(); node; node = node->Parent()) ++depth;
    return depth;
}

// True when a is drawn after b: a later sibling, or a descendant. The hierarchy paths of the two
// compare in order; the walk up to where they part allocates nothing (raycasts run on every
// pointer event).
bool IsDrawnAfter(const SceneObject& a, const SceneObject& b) {
    // An object is never after itself, as the sort's strict ordering requires.
    if (&a == &b) return false;
    const size_t depthA = Depth(a), depthB = Depth(b);
    const SceneObject* x = &a;
    const SceneObject* y = &b;
    // Brings both to the same depth: with depths 4 and 2, x climbs two parents and y stays.
    for (size_t depth = depthA; depth > depthB; --depth) x = x->Parent();
    for (size_t depth = depthB; depth > depthA; --depth) y = y->Parent();
    // One lies under the other: the one below is drawn after.
    if (x == y) return depthA > depthB;
    // Climbs in step until the two are siblings. It ends at the roots at the latest, where both
    // parents are null and compare equal.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    const size_t indexX = x->SiblingIndex(), indexY = y->SiblingIndex();
    if (indexX != indexY) return indexY < indexX;
    // Roots of different lists at the same index: the whole paths decide.
    const std::vector<size_t> pathA = HierarchyPath(a), pathB = HierarchyPath(b);
    // The arguments are swapped: a is later when b's path sorts first. Paths {0, 3} for a and {0,
    // 1} for b give true.
    return std::lexicographical_compare(pathB.begin(), pathB.end(), pathA.begin(), pathA.end());
}

// The order of RaycastAll: the higher sorting order first, then what is drawn later.
bool IsAbove(const RaycastResult& a, const RaycastResult& b) {
    // A dropdown's list at 30000 therefore beats its blocker at 29999, wherever the two are in the
    // hierarchy.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return IsDrawnAfter(*a.object, *b.object);
}

}  // namespace

EventSystem::EventSystem(const UiSystem& ui, const Time& time) : _ui(ui), _time(time) {}

float EventSystem::PixelDragThreshold() const {
    const float dpi = _ui.Screen().dpi;
    // Scales the threshold with pixel density: at twice ReferenceDpi, a base of 10 becomes 20
    // pixels. A dpi of zero or less leaves the base as it is.
    return _baseDragThreshold * (dpi > 0.0f ? dpi / ReferenceDpi : 1.0f);
}

void EventSystem::AddRaycaster(GraphicRaycaster& raycaster) {
    // A raycaster listed twice would report each of its hits twice.
    if (std::find(_raycasters.begin(), _raycasters.end(), &raycaster) == _raycasters.end()) {
        _raycasters.push_back(&raycaster);
    }
}

void EventSystem::RemoveRaycaster(GraphicRaycaster& raycaster) { std::erase(_raycasters, &raycaster); }

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const GraphicRaycaster* raycaster : _raycasters) raycaster->Raycast(screenPosition, results);
    // Hits that compare equal, such as the same object at the same sorting order, stay in
    // raycaster order.
    std::stable_sort(results.begin(), results.end(), IsAbove);
}

RaycastResult EventSystem::RaycastTopmost(Vector2 screenPosition) const {
    // The first of RaycastAll's order, found in one pass over hits kept in a reused buffer.
    _hits.clear();
    for (const GraphicRaycaster* raycaster : _raycasters) raycaster->Raycast(screenPosition, _hits);
    const RaycastResult* topmost = nullptr;
    for (const RaycastResult& hit : _hits) {
        // Only a strictly higher hit replaces the current one, so ties go to the earliest,
        // matching the front of the stable sort.
        if (!topmost || IsAbove(hit, *topmost)) topmost = &hit;
    }
    // Returned by value, because the next call clears the buffer.
    return topmost ? *topmost : RaycastResult{};
}

RaycastResult EventSystem::TopmostUnlessBlocked(Vector2 screenPosition) const {
    // Blocking only empties the hit. A drag in progress goes on, since its target is stored in the
    // pointer data.
    return _touchBlocked ? RaycastResult{} : RaycastTopmost(screenPosition);
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const auto& data : _pointers) {
        if (data->pointerId == pointerId) return data.get();
    }
    return nullptr;
}

PointerEventData& EventSystem::PointerData(int pointerId) {
    for (const auto& data : _pointers) {
        if (data->pointerId == pointerId) return *data;
    }
    // Allocated separately, so references to the data stay valid when the vector grows. The entry
    // is kept after release because the next press reads its lastPress and clickTime.
    auto& added = _pointers.emplace_back(std::make_unique<PointerEventData>());
    added->pointerId = pointerId;
    return *added;
}

void EventSystem::ProcessPointer(int pointerId, PointerPhase phase, Vector2 screenPosition, PointerButton button) {
    PointerEventData& data = PointerData(pointerId);
    const bool pressed = data.pointerPress || data.rawPointerPress || data.pointerDrag;
    // Must be computed before the position is overwritten. A new touch has no earlier position to
    // measure from, so its delta is zero.
    data.delta = phase == PointerPhase::Began ? Vector2{} : screenPosition - data.position;
    data.position = screenPosition;
    data.pointerCurrentRaycast = TopmostUnlessBlocked(screenPosition);

    switch (phase) {
        case PointerPhase::Began:
            // Ended as canceled, so the old press gets its pointer-up but no click.
            if (pressed) Release(data, true);  // a lost release: end the old press first
            data.button = button;
            Press(data);
            break;
        case PointerPhase::Moved:
        case PointerPhase::Stationary:
            Move(data);
            Drag(data);
            break;
        case PointerPhase::Ended:
        case PointerPhase::Canceled:
            // The final movement is handled before the release. If it crosses the drag threshold,
            // it still starts a drag and thereby rules out the click.
            Drag(data);
            Release(data, phase == PointerPhase::Canceled);
            break;
    }
}

void EventSystem::Press(PointerEventData& data) {
    using namespace ExecuteEvents;
    data.eligibleForClick = true;
    data.dragging = false;
    // Set for each press before OnInitializePotentialDrag runs, so that handler can switch the
    // threshold off for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* hit = data.pointerCurrentRaycast.object.Get();

    // Done before the pointer-down handlers, so a selection they make is not cleared again.
    DeselectIfSelectionChanged(hit);
    UpdateEnter(data, hit);

    data.ResetUsed();
    SceneObject* newPress = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // An object that handles only clicks still becomes the press target; Release compares against
    // it to decide on the click.
    if (!newPress) newPress = GetEventHandler<IPointerClickHandler>(hit);

    const double now = _time.UnscaledTime();
    // The time runs from press to press, on the same target. Three quick presses count 1, 2, 3; a
    // slow one or another target starts again at 1.
    const bool repeat = newPress && newPress == data.lastPress.Get() && now - data.clickTime < MultiClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = newPress;
    data.rawPointerPress = hit;

    // Looked up apart from the press target, so a button can take the press while a parent takes
    // the drag.
    SceneObject* dragTarget = GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = dragTarget;
    data.ResetUsed();
    Execute<IInitializePotentialDragHandler>(dragTarget, [&data](IInitializePotentialDragHandler& handler) {
        handler.OnInitializePotentialDrag(data);
    });
}

// Both fields are checked because starting a drag may clear rawPointerPress, and hovering must go
// on during the drag.
void EventSystem::Move(PointerEventData& data) {
    // A finger only hovers while it touches.
    if (data.rawPointerPress || data.pointerDrag) UpdateEnter(data, data.pointerCurrentRaycast.object.Get());
}

void EventSystem::Drag(PointerEventData& data) {
    using namespace ExecuteEvents;
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = PixelDragThreshold();
        // Compares squares to avoid a root, measuring from the press position. With a threshold of
        // 10, a move of (6, 7) gives 85 and waits; (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && SqrMagnitude(data.pressPosition - data.position) < threshold * threshold) return;
        data.ResetUsed();
        Execute<IBeginDragHandler>(data.pointerDrag.Get(),
                                   [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Set after the handler, so OnBeginDrag still sees dragging as false.
        data.dragging = true;
        // A drag is never a click.
        data.eligibleForClick = false;
        // When another object takes the drag, the pressed one gets its pointer-up now, and
        // clearing the fields stops Release from sending a second. An object that is both keeps
        // its press until the release.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            data.ResetUsed();
            Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                       [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // The begin-drag handler may have handed the drag to another object.
    data.ResetUsed();
    // The event that begins a drag also delivers the first OnDrag.
    Execute<IDragHandler>(data.pointerDrag.Get(), [&data](IDragHandler& handler) { handler.OnDrag(data); });
}

// The order is pointer-up, click, end of drag, then the exits. The fields are cleared only after
// the handlers that read them.
void EventSystem::Release(PointerEventData& data, bool canceled) {
    using namespace ExecuteEvents;
    data.ResetUsed();
    SceneObject* pressed = data.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });

    // The click target is looked up from what is under the pointer now. Sliding off onto another
    // button gives no click, while sliding between children of the same button still does.
    SceneObject* clickHandler = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object.Get());
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick) {
        data.ResetUsed();
        Execute<IPointerClickHandler>(pressed, [&data](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    // Sent for canceled pointers too, so a handler that saw the drag begin can finish it.
    if (data.dragging && data.pointerDrag) {
        data.ResetUsed();
        Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                 [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    // Saved before the press is cleared, for the multi-click test in Press. It is null when a drag
    // took over from another press target, so the next press counts as 1.
    data.lastPress = pressed;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    // A lifted finger hovers over nothing, so the hovered object and its parents get their exits.
    UpdateEnter(data, nullptr);
}

void EventSystem::UpdateEnter(PointerEventData& data, SceneObject* newEnter) {
    using namespace ExecuteEvents;
    SceneObject* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter) return;
    // The nearest object both chains share keeps the pointer: it gets neither exit nor enter.
    SceneObject* common = nullptr;
    // Moving from button A to button B in one panel finds the panel: A exits, B enters, and the
    // panel hears nothing. Without a shared parent, both walks run up to the root.
    for (SceneObject* a = oldEnter; a && !common; a = a->Parent()) {
        for (SceneObject* b = newEnter; b; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    // Updated before the calls, so even exit handlers see the new object in pointerEnter. Exits
    // are delivered before enters.
    data.pointerEnter = newEnter;
    ExecuteUpTo<IPointerExitHandler>(oldEnter, common,
                                     [&data](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    ExecuteUpTo<IPointerEnterHandler>(newEnter, common,
                                      [&data](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
}

void EventSystem::ProcessScroll(Vector2 delta, Vector2 screenPosition) {
    // Scrolling has its own pointer entry, so it does not disturb the press or drag state of a
    // touch.
    PointerEventData& data = PointerData(ScrollPointerId);
    data.position = screenPosition;
    data.delta = {};
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = TopmostUnlessBlocked(screenPosition);
    data.ResetUsed();
    // Goes up to the nearest handler, so scrolling over a button can move the scroll view around
    // it.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.object.Get(),
                                                    [&data](IScrollHandler& handler) { handler.OnScroll(data); });
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* pressed) {
    SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    // Pressing the selected object or a plain child of it keeps the selection. Nothing new is
    // selected here.
    if (selectable != _selected.Get()) SetSelected(nullptr);
}

void EventSystem::SetSelected(SceneObject* object) {
    if (object == _selected.Get()) return;
    SceneObject* previous = _selected.Get();
    // Stored before OnDeselect, so that a handler can select again. Going from A to B, if A's
    // handler selects C, the inner call deselects B and selects C, and the check below keeps B
    // from getting a late OnSelect.
    _selected = object;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // The deselect handler may have selected something else.
    if (_selected.Get() != object) return;
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

void EventSystem::ProcessTextInput(std::string_view utf8) {
    // Offered to the selected object itself, without a walk up its parents.
    ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(),
                                              [utf8](ITextInputHandler& handler) { handler.OnTextInput(utf8); });
}

void EventSystem::ProcessEditKey(EditKey key) {
    ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(), [key](ITextInputHandler& handler) { handler.OnEditKey(key); });
}

}  // namespace Engine::UI
