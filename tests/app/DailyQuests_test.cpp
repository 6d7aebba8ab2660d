// The daily quests in the running game: hints used on the colouring screen complete the day's
// hint quest, its collect button in the daily quests popup grants its rewards, and the next run
// of the same day finds it collected and the balances counted once.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "LobbyPages.h"
#include "PlayedGame.h"
#include "core/constants/ConstantsConvert.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "progression/quests/IQuestsService.h"
#include "progression/quests/views/PopupQuests.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Looks through successive days for one with a hint quest, then plays that day twice: once to
// complete and collect the quest, once to read back what was kept. The index found in the search
// is used to address the same quest in both later runs. Steps are queued first and executed by
// Run, with that run's stepped clock installed as the current one around it. Results leave the
// steps through captured locals, and the balances before the collection, after it and after the
// restart are compared at the end.
constexpr const char* Picture = "vehicle_sailboat";
constexpr const char* HintQuestKey = "UseBooster";
// Days tried until one holds a hint quest (a difficult day holds none).
constexpr int DaysToTry = 12;
// The first start reads the catalogue and loads the lobby's previews on worker threads.
constexpr int LobbyFrames = 3000;

Progression::IQuestsService* Quests() { return Core::ServiceLocator::Get<Progression::IQuestsService>(true); }
Economy::ICurrencyManager* Ledger() { return Core::ServiceLocator::Get<Economy::ICurrencyManager>(true); }

// The index of the day's hint quest; nothing on a day without one.
std::optional<size_t> HintQuest() {
    const Progression::IQuestsService* quests = Quests();
    if (!quests) return std::nullopt;
    const auto& daily = quests->GetSaveDailyQuests().DailyQuests;
    for (size_t i = 0; i < daily.size(); ++i) {
        if (quests->GetKeyById(daily[i].Id) == HintQuestKey) return i;
    }
    return std::nullopt;
}


// A snapshot of two balances, keyed by the names under which the quest's reward ids are looked up
// in the final comparison. It uses the currency manager without a null check, so call it only from
// steps of a started game.
std::map<std::string, int> Balances() {
    std::map<std::string, int> balances;
    for (const char* currency : {"Coins", "Hint"}) {
        balances[currency] = Ledger()->GetCurrency(ConstantsConvert::StringToCurrency(currency));
    }
    return balances;
}

class DailyQuests : public HeadlessGameTest {
protected:
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(0);
        options.frames = 8000;
        options.cdnDir = PackedPictures().string();
        return options;
    }
    // A run on the day (its wall clock is the run's stepped clock): the lobby is up, then the script.
    void StartOn(PlayedGame& game, int day) const {
        game.clock.SetUtcNowTicks(Engine::SteppedClock::DefaultUtcTicks + day * Engine::TicksPerDay);
        // Waiting for the quests service as well as the lobby lets the later steps use Quests()
        // without checking it.
        game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing() && Quests(); }, LobbyFrames);
    }
};

TEST_F(DailyQuests, HintsCompleteTheHintQuestWhoseCollectionIsGrantedOnceAcrossARestart) {
    if (!std::filesystem::exists(PackedPictures() / Picture / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    int day = 0;
    std::optional<size_t> hintQuest;
    std::string days;
    for (; day < DaysToTry && !hintQuest; ++day) {
        PlayedGame look;
        StartOn(look, day);
        look.Then("the day's quests are read", [&] {
            const auto& saved = Quests()->GetSaveDailyQuests();
            days += " day " + std::to_string(saved.LastDailyDate) + ":";
            for (const auto& quest : saved.DailyQuests) days += " " + quest.Id;
            // The comma's true ends the step even on a day without a hint quest; the loop outside
            // then goes on to the next day.
            return hintQuest = HintQuest(), true;
        });
        const Engine::ScopedCurrentClock wallClock(look.clock);
        look.Run(Options());
        ASSERT_TRUE(look.Finished()) << "stuck at: " << look.FailedStep();
    }
    ASSERT_TRUE(hintQuest) << "no day with a hint quest:" << days;
    // The loop's increment runs once more after the day that had the quest: found on day 3, the
    // loop ends with day at 4, and 4 - 1 gives back 3.
    const int questDay = day - 1;

    std::map<std::string, int> before, after;
    std::map<std::string, int> rewards;
    PlayedGame game;
    StartOn(game, questDay);
    game.Then("the picture is asked for", [] { return OpenPictureOfAll(Picture); });
    game.Then("it opens", [] { return ShownPicture() != nullptr; });
    game.Wait(60);
    game.Then("there are hints for the quest", [&] {
        const auto& quest = Quests()->GetSaveDailyQuests().DailyQuests[*hintQuest];
        // The balance is set from the quest's own number of fulfillment points plus one, so 3
        // points give 4 hints. This happens before the first snapshot and so stays out of the
        // reward sum.
        Ledger()->SetCurrencyBalance(CURRENCY::Hint, static_cast<int>(quest.IsFulfillmentPoints.size()) + 1,
                                     REASON::Cheat, "Hint", PLACE::Project);
        return true;
    });
    // Up to three taps, each followed by a pause. Once the quest is complete the remaining rounds
    // pass without tapping, so no further hints are spent.
    for (int use = 0; use < 3; ++use) {
        game.Then("the hint button is tapped", [&] {
            const auto& quest = Quests()->GetSaveDailyQuests().DailyQuests[*hintQuest];
            if (quest.IsComplete()) return true;
            Engine::SceneObject* button = Engine::Find("HintButton");
            if (!button) return false;
            game.Tap(Centre(*button));
            return true;
        });
        game.Wait(40);
    }
    game.Then("the hint quest is complete", [&] {
        return Quests()->GetSaveDailyQuests().DailyQuests[*hintQuest].IsComplete();
    });
    // The first tries ask for the popup and return false; a later try finds it showing and ends
    // the step. It is asked for only while no other popup is up.
    game.Then("the daily quests popup opens", [] {
        if (PopupShowing(POPUP::PopupQuests)) return true;
        auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
        if (popups && !popups->IsPopupShowing()) popups->ShowPopupAsync(POPUP::PopupQuests, UI::PopupShow::STACK).Forget();
        return false;
    });
    game.Wait(60);
    game.Then("its collect button is tapped", [&] {
        auto* popup = Engine::FindObjectOfType<Progression::PopupQuests>();
        if (!popup) return false;
        for (Progression::QuestItemViewPopup* card : popup->Cards()) {
            // A card that is not yet interactable is passed over, which makes the step return
            // false and be tried again.
            if (card->Index() != *hintQuest || !card->_collect || !card->_collect->IsInteractable()) continue;
            // Balances and rewards are taken in the same try that taps, after the hints were
            // spent. As that try returns true, the rewards are added up only once.
            before = Balances();
            for (const auto& reward : Quests()->GetSaveDailyQuests().DailyQuests[*hintQuest].Rewards) {
                rewards[reward.Id] += reward.Count;
            }
            game.Tap(Centre(card->_collect->GameObject()));
            game.Tap(Centre(card->_collect->GameObject()));  // a quick second tap
            return true;
        }
        return false;
    });
    game.Wait(120);
    game.Then("the balances are read", [&] {
        // Read anew on each try, so the values kept are those of the try in which the quest counts
        // as taken.
        after = Balances();
        return Quests()->GetSaveDailyQuests().DailyQuests[*hintQuest].IsTakenQuest;
    });
    game.Then("the popup with the quest collected is seen",
              [] { return Engine::SaveScreenshotPng(Shot("daily_quests_popup_collected.png")).ok; });
    {
        // The block ends this clock's scope before the restarted run installs its own.
        const Engine::ScopedCurrentClock wallClock(game.clock);
        game.Run(Options());
    }
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    // With 100 coins before and a reward of 50, exactly 150 must be there; a second grant from the
    // quick second tap would make 200 and fail. A currency without a reward reads as 0 from the
    // map, so its balance must be unchanged.
    for (const auto& [currency, count] : before) EXPECT_EQ(after[currency], count + rewards[currency]) << currency;

    bool collected = false;
    std::map<std::string, int> restarted;
    PlayedGame next;
    StartOn(next, questDay);
    next.Then("the day is read again", [&] {
        collected = Quests()->GetSaveDailyQuests().DailyQuests[*hintQuest].IsTakenQuest;
        restarted = Balances();
        return true;
    });
    BringLobbyPageToFront(next, "MyFeed", LobbyFrames);
    next.Wait(90);
    next.Then("the feed with the quests is seen", [] { return Engine::SaveScreenshotPng(Shot("feed_quests.png")).ok; });
    const Engine::ScopedCurrentClock wallClock(next.clock);
    next.Run(Options());
    ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
    EXPECT_TRUE(collected);
    // Compares both currencies at once with the balances at the end of the previous run, so a
    // grant repeated at the start would show here.
    EXPECT_EQ(restarted, after) << "the rewards are counted once";
}

}  // namespace
}  // namespace AppTests
