#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/views/AdsBoosterButtons.h"
#include "ads/views/AdsViewsTestSupport.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "core/contracts/ICurrencyManager.h"
#include "engine/ui/Button.h"

namespace Tintora::AdsTests {
namespace {

using Ads::AdsButtonBooster;

// A ledger that shows balances but takes nothing: every removal is refused.
class RefusingLedger final : public Core::Service, public Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::AdsTests::RefusingLedger)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    // An empty optional and a currency missing from the map both read as UnknownBalance, so a test
    // must list a currency with 0 to make it known but empty.
    int GetCurrency(std::optional<CURRENCY> currency) const override {
        return currency && balances.contains(*currency) ? balances.at(*currency) : UnknownBalance;
    }
    void AddCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return {}; }

    std::map<CURRENCY, int> balances;
};

class BoosterAdButton : public AdsViewsTest {
protected:
    // The free watch switch is static and outlives a test's services, so it is turned off here to
    // keep one test's setting from reaching the next.
    ~BoosterAdButton() override { Ads::AdsFreeWatchController::SetEnableFreeWatch(false); }

    // Builds the button on an inactive object so that place, booster and badge are set before its
    // first enable. The zero-length frame then lets it start without using up any game time.
    template <class TButton>
    TButton& AddButton() {
        Engine::SceneObject& object = InactiveObject("BoosterButton");
        object.AddComponent<Engine::UI::Button>();
        auto& button = object.AddComponent<TButton>();
        button._place = PLACE::BoosterHint;
        button._booster = CURRENCY::Hint;
        button._adsObject = &object.CreateChild("AdBadge");
        // The counter belongs to the fixture, not to the button, so a test that adds several
        // buttons has to reset it between them.
        button.OnBoosterUse.Subscribe([this] { ++uses; });
        object.SetActive(true);
        PassFrames(1, 0.0);
        return button;
    }
    // Invokes the click event directly, so no pointer input or layout is needed.
    static void Click(UI::ButtonClickListener& button) { button.GetButton()->OnClick().Invoke(); }
    bool Badge(const Ads::BoosterAdButtonBase& button) const { return button._adsObject.Get()->ActiveSelf(); }

    int uses = 0;
};

TEST_F(BoosterAdButton, AClickUsesAnOwnedBoosterThenAFreeWatchTokenThenAnAd) {
    // usesAtOnce is read straight after the click and usesAfterDelay 0.12 s later, which separates
    // an owned booster (1, 1) from one paid for by a token (0, 1).
    struct Case {
        const char* name;
        int hints;
        bool freeWatch;
        int tokens;
        bool adReady;
        int usesAtOnce;
        int usesAfterDelay;
        int tokensLeft;
        std::vector<std::string> calls;
    };
    // The order of payment shows in the rows. With 2 hints the token stays at 1 and no ad is
    // requested; with 0 hints the token goes from 1 to 0 and the ready ad is left alone; with the
    // switch off or no token the ad is requested. With nothing to pay with, the click has no
    // effect.
    const std::vector<Case> cases{
        {"owned", 2, true, 1, true, 1, 1, 1, {}},
        {"token", 0, true, 1, true, 0, 1, 0, {}},
        {"token while free watch is off", 0, false, 1, true, 0, 0, 1, {"ShowRewarded BoosterHint"}},
        {"no token", 0, true, 0, true, 0, 0, 0, {"ShowRewarded BoosterHint"}},
        {"nothing", 0, false, 0, false, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // Launch creates a new ledger and ads service for each row, so the expected calls hold
        // that row's requests alone.
        Restart();
        Launch();
        SetBalance(CURRENCY::Hint, c.hints);
        SetBalance(CURRENCY::FreeWatch, c.tokens);
        Ads::AdsFreeWatchController::SetEnableFreeWatch(c.freeWatch);
        if (c.adReady) ads->rewardedReady.insert(PLACE::BoosterHint);
        uses = 0;
        AdsButtonBooster& button = AddButton<AdsButtonBooster>();
        // The badge depends on hints and ad readiness only. In the "token" row it is shown even
        // though the click will spend a token instead of playing the ad.
        EXPECT_EQ(Badge(button), c.hints == 0 && c.adReady) << c.name;
        Click(button);
        EXPECT_EQ(uses, c.usesAtOnce) << c.name;
        PassFrames(6, 0.02);  // 0.12 s of game time
        EXPECT_EQ(uses, c.usesAfterDelay) << c.name;
        EXPECT_EQ(Balance(CURRENCY::FreeWatch), c.tokensLeft) << c.name;
        EXPECT_EQ(ads->calls, c.calls) << c.name;
    }
}

TEST_F(BoosterAdButton, AWatchedAdUsesTheBoosterATenthOfASecondOfGameTimeLater) {
    Launch();
    ads->rewardedReady.insert(PLACE::BoosterHint);
    AdsButtonBooster& button = AddButton<AdsButtonBooster>();
    Click(button);
    // Runs the success callback kept from the click's ShowRewarded and raises the completion
    // event. Without this call the ad stays unfinished and no booster would be used.
    ads->CompleteRewarded(PLACE::BoosterHint);
    // Four frames make 0.08 s, still inside the delay; the two that follow bring it to 0.12 s,
    // just past it.
    PassFrames(4, 0.02);
    EXPECT_EQ(uses, 0);
    PassFrames(2, 0.02);
    EXPECT_EQ(uses, 1);
}

// A token the ledger refuses to take pays for nothing: the ad path follows instead.
TEST_F(BoosterAdButton, AFreeWatchTokenIsUsedOnlyWhenItsSpendSucceeded) {
    Launch();
    auto& refusing = CreateService<RefusingLedger>("Refusing");
    // The balances are written straight into the map because this ledger's own setters do nothing,
    // and the fixture's SetBalance writes to the CurrencyService instead.
    refusing.balances = {{CURRENCY::Hint, 0}, {CURRENCY::FreeWatch, 1}};
    Ads::AdsFreeWatchController::SetEnableFreeWatch(true);
    AdsButtonBooster& button = AddButton<AdsButtonBooster>();
    Click(button);
    // 0.2 s is twice the token delay, so a use that was merely late would be counted here.
    PassFrames(10, 0.02);
    EXPECT_EQ(uses, 0);
    EXPECT_TRUE(ads->calls.empty());

    // With an ad now ready the same button requests it, again after the refused token. The count
    // stays at 0 because the ad is never completed.
    ads->rewardedReady.insert(PLACE::BoosterHint);
    Click(button);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded BoosterHint"}));
    EXPECT_EQ(uses, 0);
}

// The ledger reads a currency it does not carry as -1: that is no booster owned.
TEST_F(BoosterAdButton, ACurrencyTheLedgerDoesNotCarryIsNotOwned) {
    // The configuration lists Coins alone, so Hint is unknown to the ledger. A test for "not zero"
    // would take -1 as owned; the button has to treat it like an empty balance and offer the ad.
    Launch(R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0}]})");
    ads->rewardedReady.insert(PLACE::BoosterHint);
    AdsButtonBooster& button = AddButton<AdsButtonBooster>();
    EXPECT_FALSE(button.HaveBoosters());
    EXPECT_TRUE(Badge(button));
    Click(button);
    EXPECT_EQ(uses, 0);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded BoosterHint"}));
}

TEST_F(BoosterAdButton, TheBadgeFollowsTheBalanceAndTheAdsEvents) {
    Launch();
    AdsButtonBooster& button = AddButton<AdsButtonBooster>();
    EXPECT_FALSE(Badge(button));
    ads->rewardedReady.insert(PLACE::BoosterHint);
    // Adding a place to rewardedReady notifies nobody, so the event must be raised for the badge
    // to be refreshed.
    ads->RewardReady().Raise();
    EXPECT_TRUE(Badge(button));
    // No ads event follows this change, so the badge has to react to the balance itself.
    SetBalance(CURRENCY::Hint, 1);
    EXPECT_FALSE(Badge(button));
}

TEST_F(BoosterAdButton, ThePlainFormsUseAnOwnedOrUnlimitedBoosterOrPlayAnAd) {
    struct Case {
        const char* name;
        int kind;  // 0 plain, 1 New, 2 Tmp
        int hints;
        int unlimited;
        int usesAtOnce;
        std::vector<std::string> calls;
    };
    // The "plain ad" row has an unlimited balance of 1 and still requests an ad: the plain form
    // looks at owned hints only, while the other two also accept the unlimited balance.
    const std::vector<Case> cases{
        {"plain owned", 0, 1, 0, 1, {}},
        {"plain ad", 0, 0, 1, 0, {"ShowRewarded BoosterHint"}},
        {"new unlimited", 1, 0, 1, 1, {}},
        {"new ad", 1, 0, 0, 0, {"ShowRewarded BoosterHint"}},
        {"tmp unlimited", 2, 0, 1, 1, {}},
        {"tmp owned", 2, 1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        Restart();
        Launch();
        SetBalance(CURRENCY::Hint, c.hints);
        SetBalance(CURRENCY::UnlimitedBoost, c.unlimited);
        ads->rewardedReady.insert(PLACE::BoosterHint);
        uses = 0;
        // The three button types share this base, which is all that Click needs.
        UI::ButtonClickListener* button = nullptr;
        if (c.kind == 0) button = &AddButton<Ads::RewardAdButtonBooster>();
        if (c.kind == 1) button = &AddButton<Ads::RewardAdButtonBoosterNew>();
        if (c.kind == 2) button = &AddButton<Ads::RewardAdButtonBoosterTmp>();
        Click(*button);
        EXPECT_EQ(uses, c.usesAtOnce) << c.name;
        EXPECT_EQ(ads->calls, c.calls) << c.name;
    }
}

}  // namespace
}  // namespace Tintora::AdsTests
