// The conditions behind user tags: counting within periods, the places of ad conditions, and the
// set-up and propagation of combined conditions, cycles among them included.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "progression/usertags/UserTagConditions.h"

namespace Tintora::ProgressionTests {
namespace {

using namespace Progression;

// Drives the conditions with a clock the tests set by hand, so that days, sessions and longer
// periods pass without waiting. The first fixture makes single ads conditions from a fresh record,
// feeds them watched ads and reads their state, counts and log lines. The second one builds AND
// and OR conditions over named members, binds the names and passes each completion on to all
// conditions. Dates come from this helper, at noon unless an hour is given, and must be valid
// because the result of TryCreate is used unchecked.
Engine::DateTime Local(int year, int month, int day, int hour = 12) {
    return Engine::DateTime::TryCreate(year, month, day, hour, 0, 0)->WithKind(Engine::DateTimeKind::Local);
}

class ConditionsTest : public ::testing::Test {
protected:
    ConditionsTest() : _clockScope(clock) { SetNow(Local(2026, 3, 2)); }

    // The local ticks are handed over unchanged as UTC ticks, so Now() gives the same date and
    // hour as long as the clock's zone has no offset.
    void SetNow(const Engine::DateTime& local) { clock.SetUtcNowTicks(local.Ticks()); }

    // A false ads condition of rewarded ads at every place, its period starting now.
    std::unique_ptr<AdsCondition> Ads(const std::string& period, bool reset, int count,
                                      const std::string& places = "All", const std::string& type = "Rewarded") {
        // The number after the configuration is the current session; all conditions made here
        // belong to session 1.
        auto condition = std::make_unique<AdsCondition>(
            UserTagServiceConfig::AdsConditionConfigData{"ads", type, places, period, reset, count}, 1);
        // The record is dated by the clock, so a test has to set the time before it calls this
        // helper.
        condition->LoadFromSave(condition->NewRecord(Engine::DateTime::Now()));
        condition->OnDoneConditionEvent = [this](const std::string& name) { done.push_back(name); };
        return condition;
    }

    Engine::SteppedClock clock;
    Engine::LogCapture log;
    std::vector<std::string> done;

private:
    // Declared after the clock, so it is built once the clock exists and is destroyed before it.
    Engine::ScopedCurrentClock _clockScope;
};

TEST_F(ConditionsTest, ADayTargetIsMetOnlyWithinOneSingleDayAndStaysMetThen) {
    auto condition = Ads("Day", false, 3);
    // Two ads on the 2nd and two on the 3rd make four in all, but no day holds three. The count
    // starts again on the 3rd while the maximum stays at 2.
    for (int day : {2, 2, 3, 3}) {
        SetNow(Local(2026, 3, day));
        condition->OnWatchAds("Rewarded", PLACE::Shop);
    }
    EXPECT_EQ(condition->State(), ConditionState::False) << "the best day holds two";
    EXPECT_EQ(condition->MaxEventsCount, 2);
    // The third ad on the 3rd brings that day's count to the target.
    condition->OnWatchAds("Rewarded", PLACE::Shop);
    EXPECT_EQ(condition->State(), ConditionState::True);
    EXPECT_EQ(done, std::vector<std::string>{"ads"});
    condition->OnWatchAds("Rewarded", PLACE::Shop);
    EXPECT_EQ(condition->MaxEventsCount, 3) << "a true condition counts no more";
}

TEST_F(ConditionsTest, ATargetOfZeroOrLessIsNeverMetByEvents) {
    // A plain "count has reached target" comparison would be met at once by 0 and -2; five ads
    // show that neither is.
    for (int target : {0, -2}) {
        auto condition = Ads("All", false, target);
        for (int i = 0; i < 5; ++i) condition->OnWatchAds("Rewarded", PLACE::Shop);
        EXPECT_EQ(condition->State(), ConditionState::False) << target;
    }
}

TEST_F(ConditionsTest, APeriodEndsAsItsKindSays) {
    struct Case {
        const char* period;
        Engine::DateTime start;
        Engine::DateTime now;
        bool newPeriod;
    };
    // The hour matters: midnight of the 6th is 14 hours later and already a new day, while the
    // longer periods run from this exact time. Three days are 72 hours, a week is 7 days and a
    // month is 30 days, whatever the calendar says.
    const Engine::DateTime start = Local(2026, 1, 5, 10);
    const Case cases[] = {
        {"Day", start, Local(2026, 1, 5, 23), false},
        {"Day", start, Local(2026, 1, 6, 0), true},
        {"Day", start, Local(2027, 1, 5, 9), false},  // the day of the year only
        {"ThreeDays", start, start.AddHours(71), false},
        {"ThreeDays", start, start.AddHours(72), true},
        {"ThreeDays", start, start.AddHours(-1), true},  // the clock set back
        {"Week", start, start.AddDays(6.9), false},
        {"Week", start, start.AddDays(7), true},
        {"Month", start, start.AddDays(29.9), false},
        {"Month", start, start.AddDays(30), true},
        {"All", start, start.AddDays(400), false},
    };
    for (const Case& c : cases) {
        // The helper starts the period at the clock's time, so the clock is set first. The later
        // time goes to CheckDate directly.
        SetNow(c.start);
        auto condition = Ads(c.period, true, 5);
        EXPECT_EQ(condition->CheckDate(c.now), c.newPeriod) << c.period << " at " << ConditionDateText(c.now);
        // A new period moves the saved date to the time checked; otherwise the date stays at the
        // start, so repeated checks cannot stretch a period.
        EXPECT_EQ(condition->LastSaveDate, c.newPeriod ? c.now : c.start) << c.period;
    }
}

TEST_F(ConditionsTest, AResettingConditionMetYesterdayIsFalseWithNoCountsAfterTodaysLoad) {
    auto condition = Ads("Day", true, 2);
    // The record is dated the day before the clock's 2 March and already holds its target of 2.
    ConditionTriggerSave record = condition->NewRecord(Local(2026, 3, 1));
    record.State = true;
    record.CurrentValue = 2.0f;
    record.MaxValue = 2.0f;
    condition->LoadFromSave(record);
    // Loading alone keeps the saved state, even from a past day; the reset is a separate step that
    // has to follow it.
    ASSERT_EQ(condition->State(), ConditionState::True);
    condition->ResetOnNewPeriod(Engine::DateTime::Now());
    EXPECT_EQ(condition->State(), ConditionState::False);
    EXPECT_EQ(condition->CurrentEventsCount, 0);
    EXPECT_EQ(condition->MaxEventsCount, 0);
    EXPECT_TRUE(log.ContainsSubstring("UserTagService: Condition RESET by PERIOD : Condition ads"));
}

TEST_F(ConditionsTest, TheSessionPeriodEndsWithAnotherSessionNumber) {
    AdsCondition condition({"ads", "All", "All", "Session", true, 2}, 7);
    ConditionTriggerSave record = condition.NewRecord(Engine::DateTime::Now());
    // The condition runs in session 7 but its record comes from session 6. Were the saved count
    // carried over, the next ad would make 2 and meet the target.
    record.SessionNumber = 6;
    record.CurrentValue = 1.0f;
    record.MaxValue = 1.0f;
    condition.LoadFromSave(record);
    condition.OnWatchAds("Interstitial", PLACE::Project);
    EXPECT_EQ(condition.CurrentEventsCount, 1) << "the count of session 6 is not carried into session 7";
    EXPECT_EQ(condition.LastSessionNumber, 7);
    // Now two ads fall in session 7, and with the type "All" an interstitial and a rewarded ad add
    // up.
    condition.OnWatchAds("Rewarded", PLACE::Shop);
    EXPECT_EQ(condition.State(), ConditionState::True);
}

TEST_F(ConditionsTest, AnAdsConditionCountsAtItsPlacesOnly) {
    struct Case {
        const char* type;
        const char* places;
        const char* adType;
        PLACE place;
        bool counts;
    };
    // The place list decides for the types "Rewarded" and "All". For "Interstitial" it has no
    // effect, so "Shop" still counts an ad from the project place.
    const Case cases[] = {
        {"Rewarded", "Shop, Lobby", "Rewarded", PLACE::Shop, true},
        {"Rewarded", "Shop, Lobby", "Rewarded", PLACE::Lobby, true},
        {"Rewarded", "Shop, Lobby", "Rewarded", PLACE::Project, false},
        {"Rewarded", "Shop", "Rewarded", PLACE::Shop, true},
        {"Rewarded", "All", "Rewarded", PLACE::Promo, true},
        {"Rewarded", "All", "Interstitial", PLACE::Project, false},
        {"Interstitial", "Shop, Lobby", "Interstitial", PLACE::Project, true},  // the place text is ignored
        {"Interstitial", "Shop", "Interstitial", PLACE::Project, true},
        {"All", "Shop", "Interstitial", PLACE::Project, false},  // interstitials come from the project place
        {"All", "Project", "Interstitial", PLACE::Project, true},
    };
    for (const Case& c : cases) {
        // A target of 5 is out of reach of one ad, so the count alone shows whether the ad was
        // accepted.
        auto condition = Ads("All", false, 5, c.places, c.type);
        condition->OnWatchAds(c.adType, c.place);
        EXPECT_EQ(condition->CurrentEventsCount, c.counts ? 1 : 0) << c.type << " / " << c.places << " / " << c.adType;
    }
}

TEST_F(ConditionsTest, AnUnknownOrLoadingPlaceIsLeftOutWithItsError) {
    for (const char* places : {"Nowhere", "Loading", "Shop, Nowhere"}) {
        auto condition = Ads("All", false, 1, places);
        // The message carries the whole configured text, so "Shop, Nowhere" appears in full and
        // not just the unknown name.
        EXPECT_TRUE(log.Contains(std::string("UserTagService: AdsCondition - ads Can't find Ads PLACE ") + places));
        // Even the condition configured with "Loading" does not count an ad from the loading
        // place.
        condition->OnWatchAds("Rewarded", PLACE::Loading);
        EXPECT_EQ(condition->CurrentEventsCount, 0) << places;
    }
}

// Combined conditions made and bound as the service does, over members in a name table.
class Combined : public ConditionsTest {
protected:
    template <class T>
    T& Add(const std::string& name, const std::vector<std::string>& members) {
        auto condition = std::make_unique<T>(name);
        // The reference stays valid after the pointer is moved into the list, because the
        // condition itself does not move.
        T& made = *condition;
        // Members are entered by name with a null pointer and bound later in Settle, so a
        // condition may name one that is added after it.
        for (const std::string& member : members) made.Conditions.emplace_back(member, nullptr);
        made.OnDoneConditionEvent = [this](const std::string& done) { Propagate(done); };
        binaries.push_back(&made);
        all.push_back(std::move(condition));
        return made;
    }
    AdsCondition& AddAds(const std::string& name) {
        // A target of 1 for any ad at any place, without an ending period, means that a single ad
        // completes it.
        auto condition = std::make_unique<AdsCondition>(UserTagServiceConfig::AdsConditionConfigData{name, "All", "All", "All", false, 1}, 1);
        condition->LoadFromSave(condition->NewRecord(Engine::DateTime::Now()));
        condition->OnDoneConditionEvent = [this](const std::string& done) { Propagate(done); };
        AdsCondition& made = *condition;
        all.push_back(std::move(condition));
        return made;
    }
    void Settle() {
        // All names are bound before the first update, so a condition that refers to a later one
        // finds its members in place. A name without a match keeps its null pointer.
        for (BinaryCondition* binary : binaries) {
            for (auto& [name, member] : binary->Conditions) {
                for (auto& condition : all) {
                    if (condition->Name == name) member = condition.get();
                }
            }
        }
        // One list serves the whole pass, so it carries the names from one update to the next.
        std::vector<std::string> visited;
        for (BinaryCondition* binary : binaries) binary->UpdateEvent(visited);
    }
    void Propagate(const std::string& name) {
        // The name is noted before the others are told. A condition completed by this raises its
        // own event and comes back here inside the loop, so the list shows the order of
        // completion, and no condition may be added or removed meanwhile.
        done.push_back(name);
        for (auto& condition : all) condition->CheckConditionListEvent(name);
    }

    std::vector<std::unique_ptr<ConditionData>> all;
    std::vector<BinaryCondition*> binaries;
};

TEST_F(Combined, TwoConditionsListingEachOtherEndFalseWithOneLogicProblem) {
    for (bool useAnd : {false, true}) {
        // The second list points into the first, so both are emptied together. The log is emptied
        // as well, because the error count below is for one round.
        all.clear();
        binaries.clear();
        log.Clear();
        if (useAnd) {
            Add<ANDCondition>("first", {"second"});
            Add<ANDCondition>("second", {"first"});
        } else {
            Add<ORCondition>("first", {"second"});
            Add<ORCondition>("second", {"first"});
        }
        // "first" was added first and is therefore updated first, which is why the error names it.
        Settle();
        EXPECT_EQ(all[0]->State(), ConditionState::False);
        EXPECT_EQ(all[1]->State(), ConditionState::False);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("UserTagService: LOGIC PROBLEM with condition: first")) << useAnd;
    }
}

TEST_F(Combined, WithoutMembersAnAndHoldsAndAnOrDoesNot) {
    Add<ANDCondition>("and", {});
    Add<ORCondition>("or", {});
    Settle();
    // No member fails an AND without members, so it is true, whereas an OR needs at least one true
    // member. The cycle above ends false even for AND.
    EXPECT_EQ(all[0]->State(), ConditionState::True);
    EXPECT_EQ(all[1]->State(), ConditionState::False);
}

TEST_F(Combined, AnAdThatCompletesAMemberCompletesAChainOfCombinedConditionsInOnePass) {
    AdsCondition& first = AddAds("firstAd");
    // Completed before the combined conditions exist, so "both" is waiting for "either" alone.
    AddAds("secondAd").OnWatchAds("Rewarded", PLACE::Shop);
    Add<ORCondition>("either", {"firstAd", "missing"});
    Add<ANDCondition>("both", {"either", "secondAd"});
    Add<ORCondition>("top", {"both"});
    // "missing" has no condition to be bound to, so its entry is removed before Settle and
    // "either" depends on "firstAd" alone.
    std::erase_if(binaries[0]->Conditions, [](const auto& member) { return member.second == nullptr && member.first == "missing"; });
    Settle();
    // Index 4 is "top", after the two ads, "either" and "both". It is false because "firstAd" has
    // not been watched yet.
    ASSERT_EQ(all[4]->State(), ConditionState::False);
    // The completions noted so far, such as that of "secondAd", would otherwise stand before the
    // chain.
    done.clear();
    // One ad completes "firstAd", which completes "either"; with "secondAd" already true that
    // completes "both", and then "top". No second Settle is needed.
    first.OnWatchAds("Rewarded", PLACE::Shop);
    EXPECT_EQ(done, (std::vector<std::string>{"firstAd", "either", "both", "top"}));
    for (const auto& condition : all) EXPECT_TRUE(condition->IsTrue()) << condition->Name;
}

}  // namespace
}  // namespace Tintora::ProgressionTests
