#include "ui/popups/PopupAnimation.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UiTweens.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupOverlay.h"

namespace Tintora::UI {
namespace {

Engine::Vector3 Uniform(float scale) { return {scale, scale, 1.0f}; }

void StopTweens(Engine::UI::CanvasGroup& group, Engine::SceneObject& panel) {
    if (auto* manager = Engine::Tweens::ManagerOf(group)) {
        manager->KillByTarget(group);
        manager->KillByTarget(panel);
    }
}

}  // namespace

Engine::AnimatorController PopupAnimatorController() {
    return Engine::AnimatorBuilder()
        .Bool(Popup::ShowParameter)
        .Trigger(Popup::CloseTrigger)
        .DefaultState("Idle")
        .State("Idle", 0.0)
        .State("Show", PopupShowSeconds)
        .EndEvent("OnShowAnimationEnded")
        .State("ShowInstantly", 0.0)
        .EndEvent("OnShowAnimationEnded")
        .State("Shown", 1.0)
        .Looping()
        .State("Hide", PopupHideSeconds)
        .EndEvent("DestroyPopup")
        .Transition("Idle", "Show")
        .WhenBool(Popup::ShowParameter, true)
        .Transition("Idle", "Hide")
        .WhenTrigger(Popup::CloseTrigger)
        .Transition("Show", "Hide")
        .WhenBool(Popup::ShowParameter, false)
        .Transition("Show", "Shown")
        .ExitTime()
        .Transition("ShowInstantly", "Shown")
        .ExitTime()
        .Transition("Shown", "Hide")
        .WhenBool(Popup::ShowParameter, false)
        .Build();
}

Engine::AnimatorController OverlayAnimatorController() {
    return Engine::AnimatorBuilder()
        .Bool(PopupOverlay::EnabledParameter)
        .DefaultState("Off")
        .State("Off", 0.0)
        .State("FadeIn", OverlayFadeSeconds)
        .State("On", 1.0)
        .Looping()
        .State("FadeOut", OverlayFadeSeconds)
        .Transition("Off", "FadeIn")
        .WhenBool(PopupOverlay::EnabledParameter, true)
        .Transition("FadeIn", "FadeOut")
        .WhenBool(PopupOverlay::EnabledParameter, false)
        .Transition("FadeIn", "On")
        .ExitTime()
        .Transition("On", "FadeOut")
        .WhenBool(PopupOverlay::EnabledParameter, false)
        .Transition("FadeOut", "FadeIn")
        .WhenBool(PopupOverlay::EnabledParameter, true)
        .Transition("FadeOut", "Off")
        .ExitTime()
        .Build();
}

void AttachPopupAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, Engine::SceneObject& panel) {
    animator.SetUnscaledTime(true);
    // The hooks live in the animator, on the popup's root: the group and panel are there or below.
    Engine::UI::CanvasGroup* fading = &group;
    Engine::SceneObject* body = &panel;
    animator.SetEnterHook("Idle", [fading, body] {
        fading->SetAlpha(0.0f);
        body->GetTransform().scale = Uniform(PopupShowFromScale);
    });
    animator.SetEnterHook("Show", [fading, body] {
        StopTweens(*fading, *body);
        Engine::Tweens::Fade(*fading, 1.0f, PopupShowSeconds * 0.8).SetEase(Engine::Ease::OutQuad).SetUnscaledTime();
        Engine::Tweens::Scale(*body, Uniform(1.0f), PopupShowSeconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    });
    auto showAtOnce = [fading, body] {
        StopTweens(*fading, *body);
        fading->SetAlpha(1.0f);
        body->GetTransform().scale = Uniform(1.0f);
    };
    animator.SetEnterHook("ShowInstantly", showAtOnce);
    animator.SetEnterHook("Shown", showAtOnce);
    animator.SetEnterHook("Hide", [fading, body] {
        StopTweens(*fading, *body);
        fading->SetBlocksRaycasts(false);
        Engine::Tweens::Fade(*fading, 0.0f, PopupHideSeconds).SetEase(Engine::Ease::InQuad).SetUnscaledTime();
        Engine::Tweens::Scale(*body, Uniform(PopupHideToScale), PopupHideSeconds)
            .SetEase(Engine::Ease::InQuad)
            .SetUnscaledTime();
    });
    // Last: a controller set on an active animator enters its default state at once.
    animator.SetController(PopupAnimatorController());
}

void AttachOverlayAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group) {
    animator.SetUnscaledTime(true);
    Engine::UI::CanvasGroup* fading = &group;
    auto fadeTo = [fading](float alpha, bool blocks) {
        if (auto* manager = Engine::Tweens::ManagerOf(*fading)) manager->KillByTarget(*fading);
        fading->SetBlocksRaycasts(blocks);
        Engine::Tweens::Fade(*fading, alpha, OverlayFadeSeconds).SetEase(Engine::Ease::OutQuad).SetUnscaledTime();
    };
    animator.SetEnterHook("Off", [fading] {
        fading->SetAlpha(0.0f);
        fading->SetBlocksRaycasts(false);
    });
    animator.SetEnterHook("FadeIn", [fadeTo] { fadeTo(1.0f, true); });
    animator.SetEnterHook("FadeOut", [fadeTo] { fadeTo(0.0f, false); });
    animator.SetEnterHook("On", [fading] {
        fading->SetAlpha(1.0f);
        fading->SetBlocksRaycasts(true);
    });
    animator.SetController(OverlayAnimatorController());
}

}  // namespace Tintora::UI
