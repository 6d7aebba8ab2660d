#pragma once
// Canvas: the root of a UI tree. A root canvas (no canvas above it) covers the screen: each
// frame before drawing its rect is set to the screen size divided by its scale factor, and its
// scale to the scale factor, so that everything under it is laid out in canvas units and its
// world coordinates are screen pixels. A nested canvas is laid out like any element; it keeps
// its parent's sorting order unless it overrides sorting.

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
public:
    Canvas() { MarkKind(ComponentKind::UiCanvas); }

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // The order drawing and raycasts use: a root canvas's or an overriding canvas's own order,
    // otherwise the enclosing canvas's.
    int EffectiveSortingOrder() const;

    // Screen pixels per canvas unit of a root canvas; a CanvasScaler on the object sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    // The nearest enabled canvas above this one; null for a root canvas.
    Canvas* ParentCanvas() const;
    // The root canvas of this canvas's tree.
    const Canvas& RootCanvas() const;

    // Places and sizes a root canvas for the screen. True when its size or scale changed.
    bool FitToScreen(Vector2 screenSize);

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
};

// The nearest enabled canvas of an object (itself or a parent); null outside a canvas.
Canvas* CanvasOf(const SceneObject& object);

// The object's own first Canvas: GetComponent<Canvas>() without its dynamic_cast.
inline Canvas* FirstCanvasOn(const SceneObject& object) {
    return static_cast<Canvas*>(object.FirstOfKind(ComponentKind::UiCanvas));
}

}  // namespace Engine::UI
