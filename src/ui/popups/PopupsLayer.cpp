/*
 * Assembles the popups layer on a given object: canvas, manager and then the overlay, which is
 * built before the manager can create a popup beside it.
 */
#include "ui/popups/PopupsLayer.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupAnimation.h"
#include "ui/popups/PopupOverlay.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::UI {
PopupsManager& BuildPopupsLayer(Engine::SceneObject& object) {
    Build::RootCanvas(object, PopupsSortingOrder);
    auto& manager = object.AddComponent<PopupsManager>();
    BuildPopupOverlay(object);
    return manager;
}

Engine::SceneObject& BuildPopupOverlay(Engine::SceneObject& parent) {
    Engine::SceneObject& overlay = Build::Filling(parent, "PopupOverlay");
    Build::Sprite(overlay, "popup_overlay", {Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, OverlayDimAlpha}, true);
    auto& group = overlay.AddComponent<Engine::UI::CanvasGroup>();
    // Matches the animator's "Off" state, so the layer neither shows nor takes presses before the
    // first popup opens.
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    auto& animator = overlay.AddComponent<Engine::Animator>();
    AttachOverlayAnimation(animator, group);
    // Added after the animator, which PopupOverlay looks up on its own object in Awake.
    overlay.AddComponent<PopupOverlay>();
    return overlay;
}

}  // namespace Tintora::UI
