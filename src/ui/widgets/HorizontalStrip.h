#pragma once
// A strip that scrolls sideways inside its viewport (clipped to it): a content from the
// viewport's left edge with a virtualised horizontal list of items `itemSize` large on it,
// `padding` in from either end. The list's object is the content.

#include "engine/Math.h"

namespace Engine {
class SceneObject;
namespace UI {
class VirtualList;
}
}  // namespace Engine

namespace Tintora::UI {

Engine::UI::VirtualList& HorizontalStrip(Engine::SceneObject& viewport, Engine::Vector2 itemSize, float padding);

}  // namespace Tintora::UI
