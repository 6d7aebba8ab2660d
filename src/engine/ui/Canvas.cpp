/*
 * Finds the canvas an object belongs to by walking up its parents, and derives root, nesting and
 * sorting order from that walk on every call, so reparenting or disabling a canvas takes effect at
 * once. Enabling and disabling add and remove the canvas in the loop's UI system.
 */
#include "engine/ui/Canvas.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/text/NumberText.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

Canvas* CanvasOf(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        Canvas* canvas = FirstCanvasOn(*node);
        if (canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent, otherwise the canvas would find itself.
    const SceneObject* parent = GameObject().Parent();
    return parent ? CanvasOf(*parent) : nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

const Canvas& Canvas::RootCanvas() const {
    const Canvas* canvas = this;
    while (const Canvas* parent = canvas->ParentCanvas()) canvas = parent;
    return *canvas;
}

int Canvas::EffectiveSortingOrder() const {
    if (_overrideSorting) return _sortingOrder;
    const Canvas* parent = ParentCanvas();
    // A nested canvas with order 5 and no override under a root with order 2 yields 2.
    return parent ? parent->EffectiveSortingOrder() : _sortingOrder;
}

void Canvas::SetScaleFactor(float factor) {
    // The negated test also refuses NaN; FitToScreen divides by this factor, so it must stay above
    // zero.
    if (!(factor > 0.0f)) {
        Log::Warning("Canvas: scale factor " + NumberText::FromFloat(factor) + " is not positive; kept " +
                         NumberText::FromFloat(_scaleFactor),
                     this);
        return;
    }
    _scaleFactor = factor;
}

bool Canvas::FitToScreen(Vector2 screenSize) {
    SceneObject& object = GameObject();
    RectTransform& rect = object.GetRectTransform();
    Transform& transform = object.GetTransform();
    // A 1920x1080 screen at factor 2 gives a 960x540 rect centred at (960, 540) and scaled by 2.
    const RectTransform fitted{Vector2::Zero(), Vector2::Zero(), {0.5f, 0.5f}, screenSize * 0.5f,
                               screenSize * (1.0f / _scaleFactor)};
    const Vector3 scale{_scaleFactor, _scaleFactor, 1.0f};
    // Compared before the writes below, which would hide any difference.
    const bool changed = rect.sizeDelta != fitted.sizeDelta || rect.anchoredPosition != fitted.anchoredPosition ||
                         rect.anchorMin != fitted.anchorMin || rect.anchorMax != fitted.anchorMax ||
                         rect.pivot != fitted.pivot || transform.scale != scale || transform.rotationZ != 0.0f;
    rect = fitted;
    transform.scale = scale;
    transform.rotationZ = 0.0f;
    return changed;
}

void Canvas::OnEnable() { OwnerLoop().Ui().AddCanvas(*this); }

void Canvas::OnDisable() { OwnerLoop().Ui().RemoveCanvas(*this); }

}  // namespace Engine::UI
