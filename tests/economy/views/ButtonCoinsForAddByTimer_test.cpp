/*
 * Drives a button that pays a configured amount of coins and then locks itself for a set number of
 * seconds. Launch loads the ledger and the coins service, AddButton builds a button on top of
 * them, and the tests click it and let frames pass to move the time on. The moment of unlocking is
 * kept in the preferences, which is how a lock outlives a restart and how two buttons share one.
 * The tests also take the button down its paid path, with ads blocked, with a free-watch token and
 * with neither. Launch must come before AddButton in each run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/contracts/AdsFreeWatchController.h"
#include "economy/EconomyTestSupport.h"
#include "economy/coins/CoinsService.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/views/ButtonCoinsForAddByTimer.h"
#include "engine/SceneObject.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::ButtonCoinsForAddByTimer;

// Holds 1 while the button can be used and 0 while it is locked.
constexpr const char* ReadyFlagKey = "ButtonCoinsForAddByTimer";

class TimedCoinsButton : public EconomyTest {
protected:
    // A run of the game with the ledger and the coins, the preferences in the test's folder.
    void Launch(const std::string& ledgerConfig = R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0},
        {"UniqueID":"FreeWatch","DefaultValue":2},{"UniqueID":"BlockRewardedAds","DefaultValue":0}]})") {
        // The folder is the same for every Launch of one test, so preferences written before a
        // Restart are found again after it.
        Engine::Files::CreateDirectories(temp.Path() / "data");
        Engine::PersistentFolder::Set(temp.Path() / "data");
        WriteConfig("CurrencyService", ledgerConfig);
        // One activity worth 25 coins: each paid click adds 25 to the balance, and a refused one
        // leaves it alone.
        WriteConfig("CoinsService", R"({"EnableCoinsServiceConfig":true,
            "CoinActivitiesDictInfos":[{"id":"FreeCoins","price":25}]})");
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        LoadService<Economy::CoinsService>("CoinsService");
    }
    ButtonCoinsForAddByTimer& AddButton(int lockSeconds, bool freeReward) {
        Engine::SceneObject& object = CreateObject("TimedButton");
        // Kept inactive while the parts are added and the fields set, so that the component wakes
        // with its label, its lock time and its button already in place.
        object.SetActive(false);
        auto& button = object.AddComponent<Engine::UI::Button>();
        Engine::SceneObject& timer = object.CreateChild("Timer");
        timer.AddComponent<Engine::UI::Text>();
        auto& timed = object.AddComponent<ButtonCoinsForAddByTimer>();
        timed._coinsID = "FreeCoins";
        timed._timerLabel = &timer.AddComponent<UI::UniversalText>();
        // lockSeconds is the length of the lock. freeReward decides whether a click pays at once
        // or goes by way of an ad or a free-watch token.
        timed._lockButtonTime = lockSeconds;
        timed._freeReward = freeReward;
        timed._hideIfNotReady = false;
        timed._button = &button;
        object.SetActive(true);
        PassFrames(1, 0.0);  // its start
        return timed;
    }
    static std::string Timer(const ButtonCoinsForAddByTimer& button) {
        return button._timerLabel.Get()->GetTextUI()->GetText();
    }
    int Balance(CURRENCY currency) const { return ledger->GetCurrency(currency); }

    Economy::CurrencyService* ledger = nullptr;
};

TEST_F(TimedCoinsButton, AUseLocksItForItsTimeAcrossARestartAndItUnlocksWhenThatHasPassed) {
    Launch();
    ButtonCoinsForAddByTimer& button = AddButton(30, true);
    // Nothing is stored yet, so a new button starts unlocked.
    EXPECT_FALSE(button.LockButton());
    EXPECT_EQ(Engine::Preferences::GetInt(ReadyFlagKey), 1);

    button.OnButtonClick();
    EXPECT_EQ(Balance(CURRENCY::Coins), 25);
    EXPECT_TRUE(button.LockButton());
    EXPECT_FALSE(button._button.Get()->IsInteractable());
    EXPECT_EQ(Timer(button), "00:30");
    EXPECT_EQ(Engine::Preferences::GetInt(ReadyFlagKey), 0);
    button.OnButtonClick();  // locked: nothing
    EXPECT_EQ(Balance(CURRENCY::Coins), 25);
    // 200 frames of 0.1 s are 20 s, which leaves 10 of the 30.
    PassFrames(200, 0.1);
    EXPECT_EQ(Timer(button), "00:10");

    Restart();
    Launch();
    ButtonCoinsForAddByTimer& restored = AddButton(30, true);
    EXPECT_TRUE(restored.LockButton());
    // The new button was given 30 s as well, so 10 can only come from the stored unlock moment.
    EXPECT_EQ(restored.SecondsLeft(), 10);
    // 101 frames make 10.1 s, just past the 10 s left.
    PassFrames(101, 0.1);
    EXPECT_FALSE(restored.LockButton());
    EXPECT_TRUE(restored._button.Get()->IsInteractable());
    EXPECT_EQ(Engine::Preferences::GetInt(ReadyFlagKey), 1);
}

// The lobby's button and the shop's share the unlock moment: a use of one locks the other at
// once, so the gift is not paid twice, and both unlock together.
TEST_F(TimedCoinsButton, AUseOfOneButtonLocksTheOtherOfTheSameKey) {
    Launch();
    ButtonCoinsForAddByTimer& lobby = AddButton(30, true);
    ButtonCoinsForAddByTimer& shop = AddButton(30, true);
    shop.OnButtonClick();
    EXPECT_TRUE(lobby.LockButton());
    // The lobby's button was not clicked. It shows the full 30 s without a frame having passed
    // since the shop's click.
    EXPECT_EQ(lobby.SecondsLeft(), 30);
    lobby.OnButtonClick();
    EXPECT_EQ(Balance(CURRENCY::Coins), 25);
    // 31 s, one more than the lock, so both are open again and the next click pays a second 25.
    PassFrames(310, 0.1);
    EXPECT_FALSE(lobby.LockButton());
    EXPECT_FALSE(shop.LockButton());
    lobby.OnButtonClick();
    EXPECT_EQ(Balance(CURRENCY::Coins), 50);
    EXPECT_TRUE(shop.LockButton());
}

TEST_F(TimedCoinsButton, ALockOfMoreThanAnHourShowsItsHours) {
    Launch();
    // 7200 s are exactly two hours. Under an hour the label has minutes and seconds alone, as in
    // 00:30.
    ButtonCoinsForAddByTimer& button = AddButton(7200, true);
    button.OnButtonClick();
    EXPECT_EQ(Timer(button), "02:00:00");
}

TEST_F(TimedCoinsButton, BlockedAdsPayNothingAndStillLockWhenSoSet) {
    // BlockRewardedAds starts at 1 here, which turns ads off for this player.
    Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"BlockRewardedAds","DefaultValue":1}]})");
    ButtonCoinsForAddByTimer& button = AddButton(30, false);
    // Makes a show that failed start the lock too, though no coins were paid.
    button._updateTimerIfShowFail = true;
    button.OnButtonClick();
    EXPECT_EQ(Balance(CURRENCY::Coins), 0);
    EXPECT_TRUE(button.LockButton());
}

TEST_F(TimedCoinsButton, AFreeWatchTokenPaysInPlaceOfAnAd) {
    Launch();
    // The switch is static and not part of the fixture, so it is turned off again right after the
    // click and does not stay on for what follows.
    Ads::AdsFreeWatchController::SetEnableFreeWatch(true);
    ButtonCoinsForAddByTimer& button = AddButton(30, false);
    button.OnButtonClick();
    Ads::AdsFreeWatchController::SetEnableFreeWatch(false);
    // The balance began at 2, so the click spent one token.
    EXPECT_EQ(Balance(CURRENCY::FreeWatch), 1);
    EXPECT_EQ(Balance(CURRENCY::Coins), 25);
    EXPECT_TRUE(button.LockButton());

    // With free watching off and no ads service a click does nothing, nor does it lock.
    Engine::Preferences::DeleteKey(ButtonCoinsForAddByTimer::SAVE_TIME_KEY);
    // The first click's lock would hold this button as well. With the stored moment deleted it
    // starts unlocked, so the missing reward is not due to a lock.
    ButtonCoinsForAddByTimer& other = AddButton(30, false);
    other.OnButtonClick();
    EXPECT_EQ(Balance(CURRENCY::Coins), 25);
    EXPECT_FALSE(other.LockButton());
}

}  // namespace
}  // namespace Tintora::EconomyTests
