/*
 * Builds four coloured strips and lays them around a hole so that together they cover the rest of
 * the background. Awake creates them once, and LateUpdate reads the current rects and calls Layout
 * only when one differs from the last layout.
 */
#include "progression/tutorial/views/CutOutBackground.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Progression {
namespace {

// The order is shared with Layout, which places the strips by index.
constexpr const char* StripNames[] = {"Below", "Above", "Left", "Right"};

bool SameRect(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// A strip placed by its corner in the background's local rect.
void Place(Engine::SceneObject& strip, const Engine::Rect& area, float x, float y, float width, float height) {
    Engine::RectTransform& rect = strip.GetRectTransform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    // The strip is anchored to the lower left corner, so the area's own origin is taken off: with
    // area.x at -500, an x of -400 becomes an offset of 100.
    rect.anchoredPosition = {x - area.x, y - area.y};
    rect.sizeDelta = {std::max(width, 0.0f), std::max(height, 0.0f)};
}

}  // namespace

void CutOutBackground::Awake() {
    for (size_t i = 0; i < _strips.size(); ++i) {
        Engine::SceneObject& strip = GameObject().CreateChild(StripNames[i]);
        // Under the hole's own graphics (its highlight).
        strip.SetSiblingIndex(i);
        auto& image = strip.AddComponent<Engine::UI::Image>();
        image.SetColor(_color);
        // The flag is read only here, so it has to be set before Awake runs.
        image.SetRaycastTarget(_takesPresses);
        _strips[i] = image;
    }
}

Engine::SceneObject* CutOutBackground::Hole() const {
    for (size_t i = 0; i < GameObject().ChildCount(); ++i) {
        if (Engine::SceneObject* child = GameObject().Child(i); child->Name() == HoleName) return child;
    }
    return nullptr;
}

void CutOutBackground::SetColor(Engine::Color color) {
    // Kept as well as passed on, so a colour set before the strips exist is the one Awake gives
    // them.
    _color = color;
    for (const Engine::Ref<Engine::UI::Image>& strip : _strips) {
        if (Engine::UI::Image* image = strip.Get()) image->SetColor(color);
    }
}

void CutOutBackground::LateUpdate() {
    const Engine::Rect area = Engine::UI::LocalRect(GameObject());
    const Engine::SceneObject* hole = Hole();
    // Without a hole, an empty one in the corner: the strips cover everything.
    const Engine::Rect holeRect = hole && hole->ActiveSelf() ? Engine::UI::RectInParent(*hole) : Engine::Rect{area.x, area.y, 0.0f, 0.0f};
    if (_laid && SameRect(area, _laidArea) && SameRect(holeRect, _laidHole)) return;
    Layout(area, holeRect);
}

void CutOutBackground::Layout(Engine::Rect area, Engine::Rect hole) {
    _laidArea = area;
    _laidHole = hole;
    _laid = true;
    // The hole is cut to the area, so a hole from -12 in an area from 0 starts at 0 and the left
    // strip gets no width.
    const float left = std::clamp(hole.x, area.x, area.XMax());
    const float right = std::clamp(hole.XMax(), area.x, area.XMax());
    const float bottom = std::clamp(hole.y, area.y, area.YMax());
    const float top = std::clamp(hole.YMax(), area.y, area.YMax());
    Engine::SceneObject* strips[4] = {};
    for (size_t i = 0; i < _strips.size(); ++i) {
        Engine::UI::Image* image = _strips[i].Get();
        // All four strips are collected before the first is moved, so a missing one leaves the
        // others where they were.
        if (!image) return;
        strips[i] = &image->GameObject();
    }
    // Below and Above take the full width, Left and Right only the hole's height, so no strips
    // overlap and dim twice. For an area of 1000 by 2000 with a 200 by 400 hole at (100, 300) they
    // measure 1000x300, 1000x1300, 100x400 and 700x400.
    Place(*strips[0], area, area.x, area.y, area.width, bottom - area.y);
    Place(*strips[1], area, area.x, top, area.width, area.YMax() - top);
    Place(*strips[2], area, area.x, bottom, left - area.x, top - bottom);
    Place(*strips[3], area, right, bottom, area.XMax() - right, top - bottom);
}

}  // namespace Tintora::Progression
