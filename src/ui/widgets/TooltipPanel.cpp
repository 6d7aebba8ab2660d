/*
 * Builds a tooltip card that waits above the top edge and slides in and out. An animator holds the
 * show and hide states, and entering either one starts a tween of the card's anchored position.
 * The overlay component receives the animator, label and icon it needs to drive the card. Animator
 * and tweens both use unscaled time, so the card still moves while game time is stopped.
 */
#include "ui/widgets/TooltipPanel.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"
#include "ui/widgets/Indicators.h"

namespace Tintora::UI {
namespace {

constexpr Engine::Vector2 CardSize{1000.0f, 170.0f};
constexpr float ShownTop = -40.0f;
// Further up than the card's height of 170, so the waiting card is clear of the screen.
constexpr float HiddenTop = 260.0f;
// Shared by the tween and both animator states, so a state lasts as long as its slide.
constexpr double SlideSeconds = 0.3;
constexpr float IconSide = 110.0f;
constexpr float Inset = 30.0f;
constexpr int TextSize = 40;

void AddSlide(Engine::SceneObject& card, Engine::Animator& animator) {
    const Engine::Ref<Engine::SceneObject> cardRef = &card;
    auto slide = [cardRef](float y) {
        Engine::SceneObject* panel = cardRef.Get();
        if (!panel) return;
        // Ends a slide still running, so that a quick change from show to hide does not leave two
        // tweens pulling at the card.
        if (Engine::TweenManager* tweens = Engine::Tweens::ManagerOf(*panel)) tweens->KillByTarget(*panel);
        Engine::Tweens::AnchorPosition(*panel, {0.0f, y}, SlideSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    };
    animator.SetEnterHook(TooltipOverlay::ShowState, [slide] { slide(ShownTop); });
    animator.SetEnterHook(TooltipOverlay::HideState, [slide] { slide(HiddenTop); });
}

}  // namespace

void BuildTooltipPanel(Engine::SceneObject& object) {
    // Shown only: presses go through to the screen below, whose top bar the card covers.
    Build::DisplayCanvas(object, TooltipSortingOrder);
    Engine::SceneObject& card = Build::Placed(object, "Card", Anchors::Top, {0.0f, HiddenTop}, CardSize);
    Build::SoftShadow(card, 24.0f, 8.0f, 0.18f);
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White);
    Engine::SceneObject& icon = Build::Placed(card, "Icon", {0.0f, 0.5f}, {Inset, 0.0f}, {IconSide, IconSide});
    // The text starts at 2 * 30 + 110 = 170 and is 1000 - 90 - 110 = 800 wide, which leaves an
    // inset of 30 at the right edge.
    Engine::SceneObject& text = Build::Placed(card, "Text", {0.0f, 0.5f}, {2.0f * Inset + IconSide, 0.0f},
                                              {CardSize.x - 3.0f * Inset - IconSide, CardSize.y - Inset});
    auto& label = Build::Label(text, "", TextSize, Palette::Ink, Engine::TextAnchor::MiddleLeft, true);
    auto& animator = card.AddComponent<Engine::Animator>();
    animator.SetUnscaledTime(true);
    animator.SetController(Engine::AnimatorBuilder()
                               .DefaultState(TooltipOverlay::HideState)
                               .State(TooltipOverlay::HideState, SlideSeconds)
                               .State(TooltipOverlay::ShowState, SlideSeconds)
                               .Build());
    AddSlide(card, animator);
    auto& tooltip = object.AddComponent<TooltipOverlay>();
    tooltip._animator = &animator;
    tooltip._text = &label;
    tooltip._iconParent = &icon;
}

}  // namespace Tintora::UI
