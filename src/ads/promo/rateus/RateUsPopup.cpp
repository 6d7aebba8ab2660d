/*
 * Chooses the popup's opening step and moves it on when a star is picked. Start takes one of three
 * ways: press the set rate button and close, go straight to the final step on iOS, or show the
 * stars. StarChoised then stores the rating that both UpdateView and FinalStep read, so it has to
 * be set before either runs.
 */
#include "ads/promo/rateus/RateUsPopup.h"

#include "ads/promo/rateus/RateUsButton.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "ui/text/Translated.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {
namespace {

constexpr const char* IosPlatform = "iOS";

}  // namespace

bool RunsOnIPhone() {
    Engine::Loop* loop = Engine::Loop::Current();
    return loop && loop->Render().GetScreen().Profile().platform == IosPlatform;
}

void RateUsPopup::Start() {
    PromoPopup::Start();
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(ShowEvent, 0, {});
    }
    if (RateUsButton* button = _rateUsButton.Get()) {
        // The subscription holds a Ref instead of this, so a click raised after the popup is gone
        // finds nothing to close.
        const Engine::Ref<RateUsPopup> self = this;
        button->ClickedEvent.Subscribe([self] {
            if (RateUsPopup* popup = self.Get()) popup->Rated();
        });
        button->OnButtonClick();
        Close();
        return;
    }
    if (RunsOnIPhone()) {
        _stars = HighestRating;
        FinalStep();
        return;
    }
    ShowStep(StarsStep);
}

void RateUsPopup::StarChoised(int star) {
    if (RunsOnIPhone()) return;
    _stars = star;
    FreezeHint();
    UpdateView();
    FinalStep();
}

// With 4 as the lowest good rating, 3 stars lead to step 3 and 4 stars to step 2.
void RateUsPopup::FinalStep() { ShowStep(_stars < LowestGoodRating ? LowRatingStep : GoodRatingStep); }

void RateUsPopup::ShowStep(int step) {
    _step = step;
    for (size_t i = 0; i < Steps.size(); ++i) {
        if (Engine::SceneObject* panel = Steps[i].Get()) panel->SetActive(static_cast<int>(i) == step);
    }
}

void RateUsPopup::UpdateView() {
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (Engine::UI::Image* star = Stars[i].Get()) {
            // Images count from 0 and ratings from 1: a rating of 3 colours images 0 to 2, and its
            // text is ReviewTexts[2].
            star->SetColor(static_cast<int>(i) < _stars ? ChoisedStarColor : NotChoisedStarColor);
        }
    }
    UI::UniversalText* text = ReviewText.Get();
    if (text && _stars >= 1 && ReviewTexts.size() >= static_cast<size_t>(_stars)) {
        text->SetText(UI::Translated(ReviewTexts[static_cast<size_t>(_stars - 1)]));
    }
}

void RateUsPopup::Rated() { Close(); }

void RateUsPopup::FreezeHint() {
    Engine::Animator* hint = TutorialAnimator.Get();
    if (!hint) return;
    const std::string state(hint->CurrentStateName());
    if (!state.empty()) hint->Play(state);
    hint->SetEnabled(false);
}

}  // namespace Tintora::Ads
