#pragma once
// Tween shortcuts for the UI: a canvas group's alpha and a graphic's colour. Like every
// shortcut, the tween targets its owner (KillByTarget stops it) and dies with it.

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::Tweens {

inline Tween Fade(UI::CanvasGroup& group, float alpha, double seconds) {
    return Property(group, &UI::CanvasGroup::Alpha, &UI::CanvasGroup::SetAlpha, alpha, seconds);
}

inline Tween ColorTo(UI::Graphic& graphic, Color color, double seconds) {
    return Property(graphic, &UI::Graphic::GetColor, &UI::Graphic::SetColor, color, seconds);
}

}  // namespace Engine::Tweens
