// The reward-grant path over fakes of the ledger, the popups manager and the save service, with
// the real icon flights: one call credits every reward, shows the reward popup when asked, flies
// the icons of each reward that has a flight and requests one save; a reward that can't be
// credited is left out, and without a ledger nothing happens at all.

#include <gmock/gmock.h>

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "iconsfly/FlightTestSupport.h"
#include "support/FakeSaveService.h"
#include "support/RecordingPopups.h"
#include "ui/iconsfly/FlyToCounter.h"
#include "ui/rewards/RewardGrantService.h"

namespace Tintora::UiTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps one line of text for each credit, so a test can compare currency, amount, reason, item and
// place at once. Balances read as 0 and removals are refused.
class RecordingLedger final : public Core::Service, public Economy::ICurrencyManager {
    TINTORA_LOCATOR_CLASS(Tintora::UiTests::RecordingLedger)
    TINTORA_SERVICE_BIND(Tintora::Economy::ICurrencyManager)
public:
    std::vector<std::string> grants;

    int GetCurrency(std::optional<CURRENCY>) const override { return 0; }
    // Needs a currency to be present, since the optional is read directly. Fifty coins for the
    // item day3 become "Coins 50 HourlyBonus day3 DailyBonus".
    void AddCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override {
        grants.push_back(EnumToString(*currency) + " " + std::to_string(value) + " " + EnumToString(reason) + " " + itemId +
                         " " + EnumToString(place));
    }
    void SetCurrencyBalance(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override {}
    bool RemoveCurrency(std::optional<CURRENCY>, int, REASON, const std::string&, PLACE) override { return false; }
    std::string GetCurrencyIconAddress(CURRENCY, bool) const override { return "Icons/Coin"; }
};

// Binds the icons, popups and save services before adding the service under test, but leaves the
// ledger out. A test that wants credits calls UseLedger() first.
class RewardGrant : public FlightsTest {
protected:
    RewardGrant() {
        Core::ServiceLocator::BindServicesFromComponent(*service);
        popups = &frames.Create("Popups").AddComponent<TestSupport::RecordingPopups>();
        Core::ServiceLocator::Bind<IPopupsManager>(popups);
        save = &frames.Create("Save").AddComponent<CoreTests::FakeSaveService>();
        Core::ServiceLocator::BindServicesFromComponent(*save);
        grants = &frames.Create("Grants").AddComponent<RewardGrantService>();
    }
    // May also be called after a grant has been tried: the grant service finds a ledger that was
    // bound later than itself, as the last test shows.
    void UseLedger() {
        ledger = &frames.Create("Ledger").AddComponent<RecordingLedger>();
        Core::ServiceLocator::BindServicesFromComponent(*ledger);
    }

    Engine::LogCapture log;
    TestSupport::RecordingPopups* popups = nullptr;
    CoreTests::FakeSaveService* save = nullptr;
    RecordingLedger* ledger = nullptr;
    RewardGrantService* grants = nullptr;
};

TEST_F(RewardGrant, OneCallCreditsShowsFliesAndRequestsOneSave) {
    UseLedger();
    // Shared with the flight in the request. The test keeps its own pointer to read the counters
    // after Grant returns.
    auto record = std::make_shared<RecordingWaitingData>();
    Engine::SceneObject& chest = RectAt("Chest", {540, 900});
    Engine::SceneObject& counter = RectAt("Counter", {900, 1800});
    Economy::RewardGrantRequest request({{"Coins", 50}, {"Hint", 2}}, REASON::HourlyBonus, PLACE::DailyBonus, "day3");
    request.showPopup = true;
    // Flights carry no currency, so they match the rewards by position: this single entry belongs
    // to the coins, and the hint has none.
    request.flights = {{&chest, &counter, record}};

    // The result is the number of rewards credited, not the sum of their amounts.
    EXPECT_EQ(grants->Grant(request), 2);
    EXPECT_THAT(ledger->grants, ElementsAre("Coins 50 HourlyBonus day3 DailyBonus", "Hint 2 HourlyBonus day3 DailyBonus"));
    ASSERT_EQ(popups->Count(POPUP::BonusGetPopup), 1);
    // Argument 0 of the popup's data must be the list of rewards. A null pointer means another
    // type or no argument, so it is checked before the size is read.
    const auto* shownRewards = PopupArgAs<std::vector<Economy::CurrencyReward>>(popups->shown[0].data, 0);
    ASSERT_NE(shownRewards, nullptr);
    EXPECT_EQ(shownRewards->size(), 2u);
    EXPECT_EQ(save->SaveRequests(), 1);
    // Only the coins had a flight: their icons reach the counter.
    ASSERT_TRUE(StepUntil([&] { return record->starts == 1 && record->steps == FlyToCounter::MAX_COUNT; }));
    EXPECT_EQ(record->cancels, 0);
}

TEST_F(RewardGrant, ARewardThatCantBeCreditedIsLeftOutAndAGrantOfNoneShowsAndSavesNothing) {
    UseLedger();
    // Three ways to fail: an unknown currency, an amount of zero and a negative amount.
    const std::vector<Economy::CurrencyReward> uncreditable{{"NoSuchCurrency", 5}, {"Coins", 0}, {"Coins", -3}};
    for (const Economy::CurrencyReward& reward : uncreditable) {
        SCOPED_TRACE(reward.currencyId + " " + std::to_string(reward.count));
        // Each reward goes in a request of its own, so that nothing creditable is left and the
        // whole grant comes to none, even with the popup asked for.
        Economy::RewardGrantRequest request({reward}, REASON::Quests, PLACE::Quests, "quest");
        request.showPopup = true;
        EXPECT_EQ(grants->Grant(request), 0);
        EXPECT_TRUE(log.ContainsSubstring("RewardGrantService : quest : no reward of"));
    }
    EXPECT_THAT(ledger->grants, IsEmpty());
    EXPECT_THAT(popups->shown, IsEmpty());
    // Read after the loop, so the zero covers the three requests together.
    EXPECT_EQ(save->SaveRequests(), 0);

    // The zero amount drops out and the seven coins remain, giving a result of 1. One bad reward
    // does not spoil the rest of its request.
    Economy::RewardGrantRequest mixed({{"Coins", 0}, {"Coins", 7}}, REASON::Quests, PLACE::Quests, "quest");
    EXPECT_EQ(grants->Grant(mixed), 1);
    EXPECT_THAT(ledger->grants, ElementsAre("Coins 7 Quests quest Quests"));
    EXPECT_THAT(popups->shown, IsEmpty()) << "not asked for";
    // The earlier grants saved nothing, so this total of one comes from the mixed request.
    EXPECT_EQ(save->SaveRequests(), 1);
}

TEST_F(RewardGrant, WithoutALedgerNothingIsGrantedShownOrSavedAndWithoutFlightsTheCounterStopsWaiting) {
    auto record = std::make_shared<RecordingWaitingData>();
    Economy::RewardGrantRequest request({{"Coins", 50}}, REASON::Ads, PLACE::CoinsByAds, "video");
    request.showPopup = true;
    request.flights = {{&RectAt("Ad", {540, 900}), &RectAt("Counter", {900, 1800}), record}};
    // Without a ledger the popup and the save are held back too, although the request asks for the
    // popup: the player must not be shown a reward that was not credited.
    EXPECT_EQ(grants->Grant(request), 0);
    EXPECT_TRUE(log.Contains("RewardGrantService : no currency ledger: nothing of video is granted"));
    EXPECT_THAT(popups->shown, IsEmpty());
    EXPECT_EQ(save->SaveRequests(), 0);

    UseLedger();
    // With the icons service gone no flight can start, yet the credit must still go through.
    Core::ServiceLocator::Unbind<IIconsFlyService>();
    EXPECT_EQ(grants->Grant(request), 1);
    // A counter that waits for icons would otherwise hold back its new amount, so the waiting is
    // cancelled. The count covers both calls of Grant.
    EXPECT_EQ(record->cancels, 1) << "no icons will come";
}

}  // namespace
}  // namespace Tintora::UiTests
