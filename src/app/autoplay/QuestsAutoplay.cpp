/*
 * Collects finished daily quests by moving through the lobby's states, with one gesture at most
 * per Step. Step decides afresh from what is on the screen: an open popup goes to InPopup, a feed
 * out of focus to ShowFeedTab, a focused feed to OpenPopupFromFeed. Little is remembered between
 * calls beyond the number collected and a frame countdown, so the caller keeps calling until Done
 * comes back.
 */
#include "app/autoplay/QuestsAutoplay.h"

#include <algorithm>

#include "app/autoplay/ScreenReach.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "progression/quests/IQuestsService.h"
#include "progression/quests/views/MyFeedQuests.h"
#include "progression/quests/views/PopupQuests.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::App {
namespace {

using Progression::IQuestsService;
using Progression::SaveQuests;

constexpr const char* LobbyScreenName = "Lobby";
constexpr const char* FeedPageID = "MyFeed";

// Null both when the service is not registered and when it is switched off, so callers need a
// single check.
const IQuestsService* EnabledQuests() {
    const auto* quests = Core::ServiceLocator::Get<IQuestsService>(true);
    return quests && quests->EnableService() ? quests : nullptr;
}

bool Collectable(const SaveQuests& quest) { return quest.IsComplete() && !quest.IsTakenQuest; }

}  // namespace

bool QuestsAutoplay::AnyToCollect(const IQuestsService& quests) const {
    // The flag for the whole day wins: once it is set, the single quests are not looked at.
    return !quests.GetIsTakenQuestAll() && std::ranges::any_of(quests.GetSaveDailyQuests().DailyQuests, Collectable);
}

QuestsAutoplay::Status QuestsAutoplay::Step(Engine::Loop& loop) {
    if (_input.Playing()) return Status::Playing;
    // Counts down only on calls where no gesture is playing, so the wait starts after the tap
    // itself has ended.
    if (_framesToWait > 0) {
        --_framesToWait;
        return Status::Waiting;
    }
    const IQuestsService* quests = EnabledQuests();
    if (!quests) return Status::Done;
    const auto* screens = Core::ServiceLocator::Get<UI::IScreenService>(true);
    const UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
    if (!screen || screen->IdName() != LobbyScreenName || !screen->IsShowing()) return Status::Waiting;
    if (loop.Ui().Events().TouchBlocked() || Core::UITouchBlockerHandler::TouchLocked()) return Status::Waiting;
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    // Popups are handled before the check for remaining quests. The other way round, the last
    // collected quest would give Done with its popup still open.
    if (popups && popups->IsPopupShowing()) return InPopup(loop, *quests);
    if (!AnyToCollect(*quests)) return Status::Done;
    const auto* feed = Engine::FindObjectOfType<Progression::MyFeedQuests>();
    const auto* page = feed ? feed->GameObject().GetComponentInParent<Lobby::Page>() : nullptr;
    if (!page || !page->IsFocused()) return ShowFeedTab(loop);
    return OpenPopupFromFeed(loop, *quests);
}

// Handles whichever popup is in front, in a fixed order: reward popup, collectable quest cards,
// then the back key. Step has already found the popup manager, so it is used here without a check.
QuestsAutoplay::Status QuestsAutoplay::InPopup(Engine::Loop& loop, const IQuestsService& quests) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    const UI::Popup* current = popups->GetCurrentPopup();
    if (!current || !current->IsShowing() || current->IsClosing()) return Status::Waiting;
    if (_rewards.Step(loop)) return Status::Playing;
    if (const auto* popup = dynamic_cast<const Progression::PopupQuests*>(current)) {
        const std::vector<SaveQuests>& daily = quests.GetSaveDailyQuests().DailyQuests;
        for (const Progression::QuestItemViewPopup* card : popup->Cards()) {
            // A card's index is its place in the saved daily list. The bounds test comes first
            // because the second half reads the list with that index.
            if (card->Index() >= daily.size() || !Collectable(daily[card->Index()])) continue;
            // A complete quest whose button cannot be tapped yet means waiting. Going on would
            // reach the back key and close the popup with the quest uncollected.
            if (!TapShownButton(_input, loop.Ui().Events(), card->_collect.Get())) return Status::Waiting;
            Engine::Log::Info("Autoplay: collecting the quest " + daily[card->Index()].Id);
            ++_collected;
            _framesToWait = FramesAfterCollect;
            return Status::Playing;
        }
    }
    // Reached by a quests popup with nothing left to collect and by other popups too; one that
    // does not accept the back key is waited out.
    if (!current->CloseByBackButton) return Status::Waiting;
    Engine::Log::Info("Autoplay: closing the popup " + current->GameObject().Name() + " with the back key");
    _input.Back();
    _framesToWait = FramesAfterCollect;
    return Status::Playing;
}

QuestsAutoplay::Status QuestsAutoplay::ShowFeedTab(Engine::Loop& loop) {
    for (Lobby::LobbyTabButton* tab : Engine::FindObjectsOfType<Lobby::LobbyTabButton>()) {
        const Lobby::Page* page = tab->GetPage();
        if (!page || page->UniqueID() != FeedPageID) continue;
        // A tab that cannot be tapped now ends the search with Waiting, and the next Step tries
        // again.
        if (!TapShownButton(_input, loop.Ui().Events(), tab->GameObject().GetComponent<Engine::UI::Button>())) break;
        Engine::Log::Info("Autoplay: going to the feed for the quests");
        return Status::Playing;
    }
    return Status::Waiting;
}

QuestsAutoplay::Status QuestsAutoplay::OpenPopupFromFeed(Engine::Loop& loop, const IQuestsService& quests) {
    const auto* feed = Engine::FindObjectOfType<Progression::MyFeedQuests>();
    if (!feed || !feed->IsLoaded()) return Status::Waiting;
    const std::vector<SaveQuests>& daily = quests.GetSaveDailyQuests().DailyQuests;
    for (const Engine::Ref<Progression::QuestItemViewMyFeed>& ref : feed->_questTasks) {
        const Progression::QuestItemViewMyFeed* card = ref.Get();
        if (!card || card->Index() >= daily.size() || !Collectable(daily[card->Index()])) continue;
        // Unlike in the popup, a card that cannot be tapped is passed over, since another complete
        // quest's card opens the popup as well.
        if (!TapShownButton(_input, loop.Ui().Events(), card->_collect.Get())) continue;
        Engine::Log::Info("Autoplay: opening the daily quests from the feed");
        _framesToWait = FramesAfterCollect;
        return Status::Playing;
    }
    return Status::Waiting;
}

std::string QuestsAutoplay::Summary() const {
    const IQuestsService* quests = EnabledQuests();
    if (!quests) return "quests off";
    const std::vector<SaveQuests>& daily = quests->GetSaveDailyQuests().DailyQuests;
    // Finished quests count as advanced too: points of 0, 2 and 5 give "2 of 3 advanced".
    const auto advanced = std::ranges::count_if(daily, [](const SaveQuests& quest) { return quest.Points() > 0; });
    return Engine::Format("quests: {0} of {1} advanced, {2} collected", static_cast<int>(advanced),
                          static_cast<int>(daily.size()), _collected);
}

}  // namespace Tintora::App
