// The VIP periodic bonus on the stepped clock: one grant for a long absence, none while not VIP,
// one at the moment the player becomes VIP, none again for a clock set back, and the refused
// period.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "economy/ledger/CurrencyService.h"
#include "economy/timedbonus/TimedBonusSupport.h"
#include "economy/timedbonus/VipHourlyBonus.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::VipHourlyBonus;

// Every test here launches the bonus service at chosen times over one save and reads the hint
// balance afterwards. The service compares the current time with the date in its save: when a
// period has passed and the player is VIP it grants once and counts on from that moment. Time
// moves only by relaunching, so the grants seen come from the load itself or from a change of the
// VIP balance.
constexpr const char* VipBonus =
    R"({"BonusEveryHours":6,"CurrencyBonus":101,"CurrencyBonusValue":2})";  // 2 hints every 6 hours

class VipBonusTest : public EconomyTest {
protected:
    VipBonusTest() {
        WriteConfig("CurrencyService", TimedBonusCurrencies);
        WriteConfig("VipHourlyBonus", VipBonus);
    }
    VipHourlyBonus& StartAt(int64_t localTicks, int vip) {
        Restart();
        Clock().SetUtcNowTicks(localTicks);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        // Set before the bonus service loads, so that its check at load already sees whether the
        // player is VIP.
        ledger->SetCurrencyBalance(CURRENCY::Vip, vip, REASON::Cheat, "", PLACE::Project);
        return LoadService<VipHourlyBonus>("VipHourlyBonus");
    }
    int Hints() const { return ledger->GetCurrency(CURRENCY::Hint); }

    Economy::CurrencyService* ledger = nullptr;
};

TEST_F(VipBonusTest, AVipPlayerAwayTwentyHoursGetsOneGrantAndTheNextPeriodCountsFromThen) {
    StartAt(LocalTicks(2026, 5, 5, 8, 0), 1);
    EXPECT_EQ(Hints(), 0) << "the first bonus comes one period after the first start";
    // Twenty hours hold three full periods of 6, yet one grant of 2 hints is expected, not 6
    // hints.
    StartAt(LocalTicks(2026, 5, 6, 4, 0), 1);
    EXPECT_EQ(Hints(), 2);
    // Five hours after the grant at 04:00. Had the periods been counted on from 08:00 the day
    // before, one would have ended at 08:00 and this launch would grant.
    StartAt(LocalTicks(2026, 5, 6, 9, 0), 1);
    EXPECT_EQ(Hints(), 2);
    StartAt(LocalTicks(2026, 5, 6, 10, 1), 1);
    EXPECT_EQ(Hints(), 4);
}

TEST_F(VipBonusTest, APlayerWhoIsNotVipGetsNothingUntilTheVipBalanceBecomesPositive) {
    StartAt(LocalTicks(2026, 5, 5, 8, 0), 0);
    EXPECT_EQ(document.root["vip_hourly_1"]["LastGetDate"], "05/05/2026 08:00:00");
    StartAt(LocalTicks(2026, 5, 5, 20, 0), 0);
    EXPECT_EQ(Hints(), 0);
    // Twelve hours have passed since the stored date, so the bonus is due and waits for VIP alone.
    // The grant comes within this call, with no relaunch or clock step.
    ledger->SetCurrencyBalance(CURRENCY::Vip, 1, REASON::Cheat, "", PLACE::Project);
    EXPECT_EQ(Hints(), 2);
}

TEST_F(VipBonusTest, AClockSetBackGrantsNothingAndTheNextGrantComesOnePeriodLater) {
    StartAt(LocalTicks(2026, 5, 5, 8, 0), 1);
    StartAt(LocalTicks(2026, 5, 3, 8, 0), 1);
    // The stored date follows the clock back, written day first. Left at 5 May, it would hold the
    // next grant until 5 May 14:00; now 3 May 14:01 is enough.
    EXPECT_EQ(document.root["vip_hourly_1"]["LastGetDate"], "03/05/2026 08:00:00");
    StartAt(LocalTicks(2026, 5, 3, 14, 1), 1);
    EXPECT_EQ(Hints(), 2);
}

TEST_F(VipBonusTest, APeriodOfZeroOrLessIsRefusedAtLoad) {
    WriteConfig("VipHourlyBonus", R"({"BonusEveryHours":0,"CurrencyBonus":101,"CurrencyBonusValue":2})");
    StartAt(LocalTicks(2026, 5, 5, 8, 0), 1);
    StartAt(LocalTicks(2026, 5, 9, 8, 0), 1);
    EXPECT_EQ(Hints(), 0);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ::testing::Contains("VipHourlyBonus: BonusEveryHours must be at least 1, not 0; the VIP bonus is off"));
}

}  // namespace
}  // namespace Tintora::EconomyTests
