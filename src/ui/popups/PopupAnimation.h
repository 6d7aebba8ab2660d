#pragma once
// The show and hide animation of popups and the overlay's fade, as animator controllers whose
// state hooks drive tweens on real time (a popup may stop game time).
//
// Popup: "Idle" -isShow-> "Show" (ShowSeconds, ends in OnShowAnimationEnded) -> "Shown"
// -!isShow-> "Hide" (ends in DestroyPopup). "ShowInstantly" puts the popup in its shown looks at
// once and ends in OnShowAnimationEnded, for a popup that must appear without motion.
// Overlay: "Off" -IsEnabled-> "FadeIn" -> "On" -!IsEnabled-> "FadeOut" -> "Off".

#include "engine/anim/AnimatorController.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

namespace Tintora::UI {

inline constexpr double PopupShowSeconds = 0.25;
inline constexpr double PopupHideSeconds = 0.2;
inline constexpr double OverlayFadeSeconds = 0.25;
// The panel grows from this scale when shown and shrinks to the other when hidden.
inline constexpr float PopupShowFromScale = 0.82f;
inline constexpr float PopupHideToScale = 0.9f;
// The overlay's dim, as the alpha of its ink tint.
inline constexpr float OverlayDimAlpha = 0.6f;

Engine::AnimatorController PopupAnimatorController();
Engine::AnimatorController OverlayAnimatorController();

// The popup's animator (on its root, with the fading group) scales the panel and fades the group.
void AttachPopupAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, Engine::SceneObject& panel);
// The overlay's animator fades its group and lets presses through only while it is on.
void AttachOverlayAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group);

}  // namespace Tintora::UI
