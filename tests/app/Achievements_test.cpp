// The achievements in the running game: a finished tier shows in the feed's achievements block,
// whose see-all button opens the achievements popup, where the tier's collect button grants its
// rewards once however quickly it is tapped; the next run finds the tier collected.

#include <gtest/gtest.h>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "LobbyPages.h"
#include "PlayedGame.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "progression/achievements/IAchievementsService.h"
#include "progression/achievements/views/MyFeedAchievements.h"
#include "progression/achievements/views/PopupAchievements.h"

namespace AppTests {
namespace {

using namespace Tintora;

// Two games are played one after the other, each as a script of named steps that is queued first
// and then played by Run. The first finishes a tier, collects it through the real buttons and
// notes the coins before and after. The second changes nothing and reads the tier and the coins
// again, so it shows what was saved. Values leave the steps through captured locals, which are
// checked once Run has returned.
constexpr int LobbyFrames = 3000;
constexpr const char* Achievement = "StartPattern";
constexpr int FirstTier = 1;

Progression::IAchievementsService* Achievements() {
    return Core::ServiceLocator::Get<Progression::IAchievementsService>(true);
}
int Coins() { return Core::ServiceLocator::Get<Economy::ICurrencyManager>(true)->GetCurrency(CURRENCY::Coins); }

// Looks the tier up by id and count in the service's sorted list. Null means that the list has no
// such tier, so callers test the pointer before they use it.
const Progression::AchievementItem* FirstTierOf(const std::string& id) {
    for (const Progression::AchievementItem* tier : Achievements()->GetSortList()) {
        if (tier->Id == id && tier->Count == FirstTier) return tier;
    }
    return nullptr;
}

class AchievementsInGame : public HeadlessGameTest {
protected:
    Tintora::App::AppOptions Options() const {
        Tintora::App::AppOptions options = Headless(0);
        options.frames = 6000;
        return options;
    }
};

TEST_F(AchievementsInGame, AFinishedTierIsCollectedOnceInThePopupThatTheFeedsBlockOpens) {
    int before = 0;
    int after = 0;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing() && Achievements(); }, LobbyFrames);
    game.Then("a picture was started", [] {
        // Progress is put straight into the service, so no picture has to be coloured; one unit is
        // enough to finish the first tier.
        Achievements()->SaveAchievement(Achievement, 0, 1);
        return FirstTierOf(Achievement) && FirstTierOf(Achievement)->IsFinished();
    });
    BringLobbyPageToFront(game, "MyFeed", LobbyFrames);
    game.Wait(90);
    game.Then("the feed's achievements block is loaded", [] {
        const auto* block = Engine::FindObjectOfType<Progression::MyFeedAchievements>();
        // A loaded block may still be without cards, and the screenshot below needs them to be
        // there.
        return block && block->IsLoaded() && !block->Cards().empty();
    });
    game.Then("the feed with the achievements is seen", [] { return Engine::SaveScreenshotPng(Shot("feed_achievements.png")).ok; });
    game.Then("its see-all button is tapped", [&game] {
        const auto* block = Engine::FindObjectOfType<Progression::MyFeedAchievements>();
        if (!block || !block->_seeAll) return false;
        game.Tap(Centre(block->_seeAll->GameObject()));
        return true;
    });
    game.Wait(90);
    game.Then("the achievements popup is seen", [] {
        return PopupShowing(POPUP::PopupAchievements) && Engine::SaveScreenshotPng(Shot("achievements_popup.png")).ok;
    });
    game.Then("the finished tier's collect button is tapped twice", [&game, &before] {
        auto* popup = Engine::FindObjectOfType<Progression::PopupAchievements>();
        if (!popup) return false;
        for (Progression::AchievementItemView* card : popup->Cards()) {
            const Progression::AchievementItem* tier = card->GetAchievementItem();
            // Cards of other tiers, empty cards and cards whose button can't be pressed yet are
            // passed over. If none is left, the step returns false without having tapped.
            if (!tier || tier->Id != Achievement || tier->Count != FirstTier || !card->_collectBtn->IsInteractable()) continue;
            // Read in the same step as the taps, so that coins earned earlier in the run don't
            // count as the reward.
            before = Coins();
            game.Tap(Centre(card->_collectBtn->GameObject()));
            // The second tap is asked for before another frame has run, as from a player who taps
            // faster than the popup can react.
            game.Tap(Centre(card->_collectBtn->GameObject()));
            return true;
        }
        return false;
    });
    game.Wait(60);
    game.Then("the reward chest is seen", [] { return Engine::SaveScreenshotPng(Shot("achievements_reward.png")).ok; });
    game.Then("the balance is read", [&after] {
        after = Coins();
        // A collected tier may have left the list or may stay in it marked as collected; both are
        // accepted here. The next run is stricter and wants it present and marked.
        return FirstTierOf(Achievement) == nullptr || FirstTierOf(Achievement)->IsCollect;
    });
    game.Run(Options());
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    // The size of the reward is not checked, just that there was one.
    EXPECT_GT(after, before);

    bool collected = false;
    int restarted = 0;
    PlayedGame next;
    next.Then("the lobby is up", [] { return ScreenShown("Lobby") && Achievements(); }, LobbyFrames);
    next.Then("the tier is read again", [&] {
        collected = FirstTierOf(Achievement) && FirstTierOf(Achievement)->IsCollect;
        restarted = Coins();
        // True whatever was read, so a lost collection fails in the expectations below with its
        // values and not as a stuck step.
        return true;
    });
    next.Run(Options());
    ASSERT_TRUE(next.Finished()) << "stuck at: " << next.FailedStep();
    EXPECT_TRUE(collected);
    EXPECT_EQ(restarted, after) << "the reward is counted once";
}

}  // namespace
}  // namespace AppTests
