/*
 * Builds a screen's state controller and gives each state an enter hook that sets or tweens the
 * group's alpha and the body's offset. The hooks write the same values, so each one stops the
 * running tweens before it sets its own. State lengths and tween lengths share their constants,
 * which makes the end events fall due when the tweens do.
 */
#include "ui/screens/ScreenAnimation.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UiTweens.h"
#include "ui/screens/Screen.h"

namespace Tintora::UI {
namespace {

void SetBodyOffset(Engine::SceneObject& body, Engine::Vector2 offset) { body.GetRectTransform().anchoredPosition = offset; }
Engine::Vector2 BodyOffset(const Engine::SceneObject& body) { return body.GetRectTransform().anchoredPosition; }

// Both targets are killed through the group's manager; without one nothing is stopped.
void StopTweens(Engine::UI::CanvasGroup& group, Engine::SceneObject& body) {
    if (auto* manager = Engine::Tweens::ManagerOf(group)) {
        manager->KillByTarget(group);
        manager->KillByTarget(body);
    }
}

}  // namespace

// Hide has no transition out, so a hidden screen stays in it until another state is played.
Engine::AnimatorController ScreenAnimatorController() {
    return Engine::AnimatorBuilder()
        .DefaultState(Screen::ANIM_STATE_IDLE)
        .State(Screen::ANIM_STATE_IDLE, 1.0)
        .Looping()
        .State(Screen::ANIM_STATE_SHOW, ScreenShowSeconds)
        .EndEvent("OnShowAnimationEnded")
        .State("Shown", 1.0)
        .Looping()
        .State(Screen::ANIM_STATE_HIDE, ScreenHideSeconds)
        .EndEvent("AnimationClosedEnd")
        .Transition(Screen::ANIM_STATE_SHOW, "Shown")
        .ExitTime()
        .Build();
}

void AttachScreenAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, Engine::SceneObject& body) {
    animator.SetUnscaledTime(true);
    // Pointers, since the hooks outlive this call's parameters; the group and the body must live
    // as long as the hooks can run.
    Engine::UI::CanvasGroup* fading = &group;
    Engine::SceneObject* moving = &body;
    auto atRest = [fading, moving] {
        StopTweens(*fading, *moving);
        fading->SetAlpha(1.0f);
        fading->SetBlocksRaycasts(true);
        SetBodyOffset(*moving, {});
    };
    animator.SetEnterHook(Screen::ANIM_STATE_IDLE, atRest);
    animator.SetEnterHook("Shown", atRest);
    animator.SetEnterHook(Screen::ANIM_STATE_SHOW, [fading, moving] {
        StopTweens(*fading, *moving);
        fading->SetAlpha(0.0f);
        fading->SetBlocksRaycasts(true);
        // Start values go in before the tweens, which run from the current ones: alpha 0 to 1 and
        // offset -80 to 0, both in 0.3 s.
        SetBodyOffset(*moving, {0.0f, -ScreenShowRise});
        Engine::Tweens::Fade(*fading, 1.0f, ScreenShowSeconds).SetEase(Engine::Ease::OutQuad).SetUnscaledTime();
        Engine::Tweens::Property(*moving, &BodyOffset, &SetBodyOffset, Engine::Vector2{}, ScreenShowSeconds)
            .SetEase(Engine::Ease::OutCubic)
            .SetUnscaledTime();
    });
    animator.SetEnterHook(Screen::ANIM_STATE_HIDE, [fading, moving] {
        StopTweens(*fading, *moving);
        // A screen on its way out takes no presses.
        fading->SetBlocksRaycasts(false);
        // Only alpha is tweened: a hide that interrupts a show at alpha 0.5 fades from 0.5 to 0,
        // and the body stays where its tween was stopped.
        Engine::Tweens::Fade(*fading, 0.0f, ScreenHideSeconds).SetEase(Engine::Ease::InQuad).SetUnscaledTime();
    });
    // Last: a controller set on an active animator enters its default state at once.
    animator.SetController(ScreenAnimatorController());
}

}  // namespace Tintora::UI
