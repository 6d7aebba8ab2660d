#pragma once
// The popups' layer of the game: a root canvas above the screens holding the popups manager,
// the overlay (its first child, so every popup draws over it) and the popups it creates.

namespace Engine {
class Prefabs;
class SceneObject;
}

namespace Tintora::UI {

class PopupsManager;

inline constexpr int PopupsSortingOrder = 100;

// Makes object the popups layer and returns its manager (a service: bind and load it as any).
PopupsManager& BuildPopupsLayer(Engine::SceneObject& object);
// The overlay of a popups layer, under parent.
Engine::SceneObject& BuildPopupOverlay(Engine::SceneObject& parent);

// Registers the generic popups' templates at "Popups/Message", "Popups/PopupConfirm",
// "Popups/PopupError" and "Popups/PopupProgress".
void RegisterGenericPopupPrefabs(Engine::Prefabs& prefabs);
// Registers the no-network popup's template at "Popups/ConnectionProblem".
void RegisterConnectionProblemPopupPrefab(Engine::Prefabs& prefabs);

}  // namespace Tintora::UI
