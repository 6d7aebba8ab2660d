/*
 * Builds the scrolling strip on a given viewport and returns its list for the caller to fill. Each
 * call adds a new mask, content child and scroll component, so call it once per viewport.
 */
#include "ui/widgets/HorizontalStrip.h"

#include "engine/SceneObject.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualCollection.h"

namespace Tintora::UI {

Engine::UI::VirtualList& HorizontalStrip(Engine::SceneObject& viewport, Engine::Vector2 itemSize, float padding) {
    viewport.AddComponent<Engine::UI::RectMask2D>();
    Engine::SceneObject& content = viewport.CreateChild("Content");
    Engine::RectTransform& rect = content.GetRectTransform();
    // The anchors pin the content to the left edge and stretch it over the viewport's full height;
    // with the pivot on the left, added width extends to the right.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {0.0f, 1.0f};
    rect.pivot = {0.0f, 0.5f};
    rect.sizeDelta = {0.0f, 0.0f};
    auto& scroll = viewport.AddComponent<Engine::UI::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    auto& list = content.AddComponent<Engine::UI::VirtualList>();
    list.SetAxis(Engine::UI::Axis::Horizontal);
    list.SetItemSize(itemSize);
    list.SetPadding({padding, padding, 0.0f, 0.0f});
    return list;
}

}  // namespace Tintora::UI
