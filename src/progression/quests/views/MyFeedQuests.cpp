/*
 * Drives the row of daily quest cards in the feed from the quests service. OnEnable fetches the
 * service and subscribes to its time and count events, and OnPageOpen fills the cards once and
 * scrolls to a quest ready to collect. UpdateCount is the common refresh, run at page opening and
 * at each count event: it updates the cards, the all-done panel and the number of pages. Scroll
 * positions depend on that page count, so it has to be current before a page is chosen. OnDisable
 * drops both subscriptions.
 */
#include "progression/quests/views/MyFeedQuests.h"

#include <algorithm>
#include <cmath>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::AnalyticsEvents;
using ContentApp::ContentAppConstants::AnalyticsProperties;

constexpr const char* SeeAllContentId = "tab_my_feed_daily_task";

}  // namespace

bool MyFeedQuests::IsUse() const {
    const auto* quests = Core::ServiceLocator::Get<IQuestsService>(true);
    return quests && quests->EnableService();
}

void MyFeedQuests::OnEnable() {
    _questsService = Core::ServiceLocator::Get<IQuestsService>(true);
    GameObject().SetActive(IsUse());
    IQuestsService* quests = _questsService.Get();
    if (!quests || !quests->GetQuestsServiceConfig().EnableQuestsServiceConfig) return;
    // An id of 0 means not subscribed; the test keeps a repeated enable from adding a second
    // handler.
    if (_timeSubscription == 0) {
        _timeSubscription = quests->OnTimeCompleteQuests().Subscribe([this](const std::string& text) { ShowTime(text); });
    }
    // With the day's rewards all taken, the row is replaced by the done panel and no count handler
    // is added; the timer text still updates.
    if (quests->GetIsTakenQuestAll()) {
        if (Engine::SceneObject* done = _complateAllTasks.Get()) done->SetActive(true);
        if (Engine::SceneObject* cards = _scrollContent.Get()) cards->SetActive(false);
        _isLoaded = true;
        return;
    }
    _isLoaded = true;
    // A first value from the day's list; UpdateCount later replaces it with one based on the cards
    // and what was collected.
    _pagesCount = static_cast<int>(quests->GetSaveDailyQuests().DailyQuests.size()) + 1;
    if (_countSubscription == 0) _countSubscription = quests->OnCheckCountCompleteQuests().Subscribe([this] { UpdateCount(); });
}

void MyFeedQuests::OnDisable() { Unsubscribe(); }

// The handlers capture a bare this, so they must be gone before the view is. The ids are cleared
// even if the service no longer exists, which lets the next OnEnable subscribe afresh.
void MyFeedQuests::Unsubscribe() {
    IQuestsService* quests = _questsService.Get();
    if (quests && _timeSubscription != 0) quests->OnTimeCompleteQuests().Unsubscribe(_timeSubscription);
    if (quests && _countSubscription != 0) quests->OnCheckCountCompleteQuests().Unsubscribe(_countSubscription);
    _timeSubscription = _countSubscription = 0;
}

void MyFeedQuests::OnPageOpen() {
    IQuestsService* quests = _questsService.Get();
    // The service reference is set in OnEnable; without it, or with quests switched off, the
    // content is hidden.
    if (!quests || !quests->GetQuestsServiceConfig().EnableQuestsServiceConfig) {
        if (Engine::SceneObject* content = _content.Get()) content->SetActive(false);
        return;
    }
    const std::vector<SaveQuests>& daily = quests->GetSaveDailyQuests().DailyQuests;
    if (!_isInit) {
        // Stops at the shorter of the two lists, so spare cards stay without Init and extra quests
        // get no card.
        for (size_t i = 0; i < _questTasks.size() && i < daily.size(); ++i) {
            if (QuestItemViewMyFeed* card = _questTasks[i].Get()) card->Init(i, daily[i]);
        }
        _isInit = true;
    }
    // Must precede the page lookup below, which relies on the cards' active state and on the page
    // count.
    UpdateCount();
    // The first quest that can be collected; a collected one's card is gone from the row.
    const auto complete = std::ranges::find_if(daily, [](const SaveQuests& quest) {
        return quest.IsComplete() && !quest.IsTakenQuest;
    });
    if (complete != daily.end()) GoToPage(PageOfQuest(static_cast<size_t>(complete - daily.begin())), true);
}

// Counts the active cards before the quest. If card 0 is hidden and card 1 active, quest 2 is on
// page 1, not 2.
int MyFeedQuests::PageOfQuest(size_t index) const {
    int page = 0;
    for (size_t i = 0; i < index && i < _questTasks.size(); ++i) {
        const QuestItemViewMyFeed* card = _questTasks[i].Get();
        page += card && card->GameObject().ActiveSelf() ? 1 : 0;
    }
    return page;
}

void MyFeedQuests::UpdateCount() {
    IQuestsService* quests = _questsService.Get();
    if (!quests) return;
    // Hidden first and shown again below only if the quest of every card is collected, so the
    // panel does not linger into a new day.
    if (Engine::SceneObject* done = _complateAllTasks.Get()) done->SetActive(false);
    const std::vector<SaveQuests>& daily = quests->GetSaveDailyQuests().DailyQuests;
    size_t collected = 0;
    for (size_t i = 0; i < _questTasks.size(); ++i) {
        QuestItemViewMyFeed* card = _questTasks[i].Get();
        if (!card || i >= daily.size()) continue;
        card->UpdateView(daily[i]);
        collected += daily[i].IsTakenQuest ? 1 : 0;
    }
    if (collected == _questTasks.size()) {
        if (Engine::SceneObject* done = _complateAllTasks.Get()) done->SetActive(true);
    }
    // A collected quest's card is gone from the row: one page fewer.
    _pagesCount = static_cast<int>(_questTasks.size() - collected) + 1;
    if (Engine::UI::ScrollRect* scroll = _scrollRect.Get(); scroll && scroll->Content()) {
        Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(*scroll->Content());
    }
}

void MyFeedQuests::ShowTime(const std::string& text) {
    if (UI::UniversalText* timer = _timer.Get()) timer->SetText(text);
    if (UI::UniversalText* timer = _timer2.Get()) timer->SetText(text);
}

float MyFeedQuests::PagePosition(int page) const {
    // A single page has no distance to scroll, and the division below would be by zero.
    if (_pagesCount <= 1) return 0.0f;
    const int clamped = std::clamp(page, 0, _pagesCount - 1);
    // Spreads the pages evenly from 0 to 1: with 3 pages, page 1 lies at 1 / 2 = 0.5.
    return static_cast<float>(clamped) / static_cast<float>(_pagesCount - 1);
}

void MyFeedQuests::GoToPage(int page, bool animated) {
    // Ends a move still running, which would otherwise keep pulling towards its old target.
    StopAllRoutines();
    const float target = PagePosition(page);
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return;
    // A view that is not active in the hierarchy is placed at the target at once, without a
    // routine.
    if (animated && GameObject().ActiveInHierarchy()) {
        StartRoutine(ElasticMove(target));
    } else {
        scroll->SetHorizontalNormalizedPosition(target);
    }
}

// Moves one frame towards the target and returns true when there is nothing left to do, including
// when the scroll is gone.
bool MyFeedQuests::ElasticStep(float target, float frameSeconds) {
    Engine::UI::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) return true;
    const float position = scroll->HorizontalNormalizedPosition();
    if (position == target) return true;
    const float distance = target - position;
    const float least = MIN_SPEED / static_cast<float>(_pagesCount);
    // The speed shrinks with the remaining distance, so the move slows as it nears the target; the
    // least speed, given the same sign, keeps it from creeping for ever.
    const float speed = distance > 0.0f ? std::max(distance, least) : std::min(distance, -least);
    const float step = speed * _elasticSpeed * frameSeconds;
    // Lands exactly once two steps would pass the target: with 0.1 left and a step of 0.06, 0.1 is
    // below 0.12. This avoids overshooting.
    if (std::fabs(distance) < 2.0f * std::fabs(step)) {
        scroll->SetHorizontalNormalizedPosition(target);
        return true;
    }
    scroll->SetHorizontalNormalizedPosition(position + step);
    return false;
}

Engine::Routine MyFeedQuests::ElasticMove(float target) {
    // Uses unscaled time, so the scroll's pace does not follow the game's time scale.
    while (!ElasticStep(target, static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime()))) {
        co_await Engine::WaitForEndOfFrame{};
    }
}

// Only reports the press, to the log and, if present, to analytics; it changes nothing in the
// view.
void MyFeedQuests::OnSeeAll() const {
    Engine::Log::Info(" tn_btn_click - my_feed_daily_task", this);
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(EnumToString(AnalyticsEvents::tn_btn_click), 0,
                               {{EnumToString(AnalyticsProperties::pr_content_id), std::string(SeeAllContentId)}});
    }
}

}  // namespace Tintora::Progression
