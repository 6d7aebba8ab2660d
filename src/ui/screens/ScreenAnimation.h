#pragma once
// The show and hide animation of screens, as an animator controller whose state hooks drive
// tweens on real time (a popup over the screen may stop game time).
//
// "Idle" (default; the screen at rest, also the state of a returned show) and "Shown" draw the
// screen as it is; "Show" fades it in while its body rises into place, then ends in
// OnShowAnimationEnded and goes on to "Shown"; "Hide" fades it out and ends in
// AnimationClosedEnd. The screen plays the states by name.

#include "engine/anim/AnimatorController.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Tintora::UI {

inline constexpr double ScreenShowSeconds = 0.3;
inline constexpr double ScreenHideSeconds = 0.2;
// The body starts this far below its place (canvas units) when the screen is shown.
inline constexpr float ScreenShowRise = 80.0f;

Engine::AnimatorController ScreenAnimatorController();

// The screen's animator (on its root, with the fading group) fades the group and moves the body.
void AttachScreenAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, Engine::SceneObject& body);

}  // namespace Tintora::UI
