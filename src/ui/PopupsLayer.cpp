/*
 * Assembles the popups layer on a given object: a scaled and sorted canvas that takes presses, the
 * popups manager, and a dimming overlay as a child. The overlay starts invisible and lets presses
 * through, and its animation works on its canvas group.
 */
#include "ui/PopupsLayer.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/PopupAnimation.h"
#include "ui/PopupOverlay.h"
#include "ui/PopupsManager.h"
#include "ui/UiBuild.h"

namespace Tintora::UI {
namespace {
// Matches the width on phones and the height on wider screens alike.
constexpr float ScalerMatch = 0.5f;
}  // namespace

// Adds its components without looking for existing ones, so it is meant to run once per object.
PopupsManager& BuildPopupsLayer(Engine::SceneObject& object) {
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.SetSortingOrder(PopupsSortingOrder);
    auto& scaler = object.AddComponent<Engine::UI::CanvasScaler>();
    scaler.SetReferenceResolution(ReferenceResolution);
    scaler.SetMatchWidthOrHeight(ScalerMatch);
    object.AddComponent<Engine::UI::GraphicRaycaster>();
    auto& manager = object.AddComponent<PopupsManager>();
    BuildPopupOverlay(object);
    return manager;
}

Engine::SceneObject& BuildPopupOverlay(Engine::SceneObject& parent) {
    Engine::SceneObject& overlay = Build::Filling(parent, "PopupOverlay");
    Build::Sprite(overlay, "popup_overlay", {Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, OverlayDimAlpha}, true);
    auto& group = overlay.AddComponent<Engine::UI::CanvasGroup>();
    group.SetAlpha(0.0f);
    // The overlay's image is a press target, but while the group does not block raycasts, presses
    // pass through the invisible dim.
    group.SetBlocksRaycasts(false);
    auto& animator = overlay.AddComponent<Engine::Animator>();
    AttachOverlayAnimation(animator, group);
    overlay.AddComponent<PopupOverlay>();
    return overlay;
}

}  // namespace Tintora::UI
