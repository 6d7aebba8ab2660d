/*
 * Shows a translated line by fading a canvas group in and scheduling its fade out. All changes of
 * visibility pass through FadeTo, and one pending hide call is kept at a time.
 */
#include "coloring/hint/HintView.h"

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/TimedCalls.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {

void HintView::Start() { SetEnabled(false, false); }

void HintView::ShowText(const std::string& key) {
    const auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    if (UI::UniversalText* text = _hintText.Get(); text && localisation) text->SetText(localisation->GetTranslation(key));
    FadeTo(1.0f, true);
    Engine::TimedCalls& timers = OwnerLoop().Timers();
    // Without this the hide call of an earlier text would cut the new one short: with a duration
    // of 2 seconds, texts at 0 and 1.5 stay until 3.5, not 2.
    if (_hideCall != Engine::TimedCalls::NoCall) timers.Cancel(_hideCall);
    _hideCall = timers.Schedule(*this, _showDuration, Engine::TimeMode::Scaled, [this] {
        _hideCall = Engine::TimedCalls::NoCall;
        Hide();
    });
}

void HintView::Hide() { FadeTo(0.0f, true); }

void HintView::SetEnabled(bool enabled, bool withAnimation) { FadeTo(enabled ? 1.0f : 0.0f, withAnimation); }

void HintView::FadeTo(float alpha, bool withAnimation) {
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // Stops a fade still running on the group, so that it cannot go on changing the alpha against
    // the new target.
    OwnerLoop().Tweens().KillByTarget(*group);
    if (withAnimation) {
        Engine::Tweens::Fade(*group, alpha, _animationDuration);
    } else {
        group->SetAlpha(alpha);
    }
}

}  // namespace Tintora::Coloring
