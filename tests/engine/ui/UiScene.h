/*
 * Builds a small UI in a stepped loop and drives it with pointer input, so that tests can state
 * positions in screen pixels and decide when a frame passes. Creating objects and sending pointer
 * phases doesn't advance the loop; only the constructor and a drag step frames by themselves.
 * Gestures go straight to the loop's event system, which hands them to handlers such as the
 * logging component. That component writes to a list the test owns, where the order of events can
 * be read back.
 */
#pragma once
// A UI test scene: a stepped loop with a fixed screen, a root canvas with a raycaster, boxes
// placed in screen pixels, and pointer gestures fed to the event system.

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "support/SteppedLoop.h"

namespace UiTests {

using namespace Engine;
using namespace Engine::UI;

class UiScene {
public:
    explicit UiScene(Vector2 screenSize = {1000.0f, 1000.0f}, float dpi = ScreenMetrics::DefaultDpi) {
        // The screen is set before the canvas exists, so the step below already runs at the
        // requested size.
        frames.loop.Ui().SetScreen({screenSize, dpi});
        canvasObject = &NewCanvas("Canvas");
        canvas = canvasObject->GetComponent<Canvas>();
        frames.Step();
    }

    SceneObject& NewCanvas(const std::string& name, int sortingOrder = 0) {
        SceneObject& object = frames.Create(name);
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        object.AddComponent<GraphicRaycaster>();
        return object;
    }

    // A box at (x, y) from the parent's bottom-left corner; a raycast target unless asked not.
    SceneObject& Box(const std::string& name, SceneObject& parent, Rect rect, bool target = true) {
        SceneObject& object = parent.CreateChild(name);
        RectTransform& rt = object.GetRectTransform();
        // With anchors and pivot at zero, the position is the bottom-left corner's offset and
        // sizeDelta is the plain size: {10, 20, 30, 40} covers x 10 to 40 and y 20 to 60.
        rt.anchorMin = rt.anchorMax = rt.pivot = Vector2::Zero();
        rt.anchoredPosition = {rect.x, rect.y};
        rt.sizeDelta = {rect.width, rect.height};
        if (target) object.AddComponent<Graphic>();
        return object;
    }
    SceneObject& Box(const std::string& name, Rect rect, bool target = true) {
        return Box(name, *canvasObject, rect, target);
    }

    EventSystem& Events() { return frames.loop.Ui().Events(); }
    void Press(Vector2 at, int id = 0) { Events().ProcessPointer(id, PointerPhase::Began, at); }
    void Move(Vector2 to, int id = 0) { Events().ProcessPointer(id, PointerPhase::Moved, to); }
    void Release(Vector2 at, int id = 0) { Events().ProcessPointer(id, PointerPhase::Ended, at); }
    // Both phases arrive in the same frame, with no step between.
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
    // Press, then one move per frame in equal steps, then release where it ended.
    void Drag(Vector2 from, Vector2 to, int steps, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            // The last step gives exactly 1, so the drag ends on the target: from 0 to 100 in 4
            // steps moves to 25, 50, 75 and 100. With 0 steps there is no move, only the press and
            // release.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            frames.Step();
        }
        // Without the release the pointer stays down, and the test has to end the gesture itself.
        if (release) Release(to);
    }
    SceneObject* Hit(Vector2 at) { return Events().RaycastTopmost(at).object.Get(); }

    TestSupport::SteppedLoop frames;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

// Writes the pointer events it gets as "name.Event".
class EventLog : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    // Keeps a reference, so the list must outlive the component. Several logs can share one list,
    // which then shows the order of events across objects.
    explicit EventLog(std::vector<std::string>& lines) : _lines(lines) {}
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData& data) override {
        Note("Click");
        // Copied out so that a test can check the count after the event.
        lastClickCount = data.clickCount;
    }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("InitializeDrag"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(PointerEventData&) override { Note("Scroll"); }

    int lastClickCount = 0;

private:
    void Note(const char* event) { _lines.push_back(GameObject().Name() + "." + event); }
    std::vector<std::string>& _lines;
};

}  // namespace UiTests
