/*
 * Keeps the promo banner in step with the quests service while it is enabled and handles its
 * press. OnEnable sets the timer's visibility from the current state and subscribes to the time
 * and all-complete events; OnDisable drops both. The stored promo config comes from Init and is
 * what gets reported as completed.
 */
#include "progression/quests/views/QuestsBanner.h"

#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lobby/pages/PagesList.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Progression {

void QuestsBanner::OnEnable() {
    _questsService = Core::ServiceLocator::Get<IQuestsService>(true);
    IQuestsService* quests = _questsService.Get();
    // With the quests service missing or switched off, the timer's visibility is left as it is and
    // nothing is subscribed.
    if (!quests || !quests->EnableService()) return;
    // The state is read here because completion events raised while the banner was disabled did
    // not reach it.
    if (Engine::SceneObject* timer = _timerParent.Get()) timer->SetActive(!quests->GetIsTakenQuestAll());
    if (_timeSubscription == 0) {
        _timeSubscription = quests->OnTimeCompleteQuests().Subscribe([this](const std::string& text) {
            if (UI::UniversalText* timer = _timer.Get()) timer->SetText(text);
        });
    }
    if (_completeSubscription == 0) {
        _completeSubscription = quests->OnCompleteAllQuests().Subscribe([this] { OnCompleteAllQuests(); });
    }
}

void QuestsBanner::OnDisable() { Unsubscribe(); }

void QuestsBanner::Unsubscribe() {
    IQuestsService* quests = _questsService.Get();
    if (quests && _timeSubscription != 0) quests->OnTimeCompleteQuests().Unsubscribe(_timeSubscription);
    if (quests && _completeSubscription != 0) quests->OnCompleteAllQuests().Unsubscribe(_completeSubscription);
    // Zeroed IDs mark the banner as unsubscribed, so the next OnEnable subscribes afresh.
    _timeSubscription = _completeSubscription = 0;
}

void QuestsBanner::OnCompleteAllQuests() {
    if (Engine::SceneObject* timer = _timerParent.Get()) timer->SetActive(false);
    if (auto* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true)) promos->CompletePromo(_promoConfig);
}

void QuestsBanner::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    // The page is changed before the popup is requested, and the popup is stacked. Analytics come
    // last and are skipped when no manager is bound.
    Lobby::UsePagesList::GoToPage(MYFEED, false, true);
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>()) popups->ShowPopup(POPUP::PopupQuests, UI::PopupShow::STACK);
    Engine::Log::Info(" tn_btn_click ban_daily_task", this);
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(Analytics::Events::ButtonClick, 0, {{Analytics::Properties::ContentId, ContentId}});
    }
}

}  // namespace Tintora::Progression
