/*
 * Drives the promo manager through its placement checks, the queue they build, its saved
 * completions and dates, its banner lists and its custom behaviours. A test launches with a JSON
 * config, triggers a check or completes a promo, then reads the popups shown, the log, the saved
 * lists or the reason a promo is held back. An empty reason means the promo may show. Time moves
 * through PassWallTime, and Relaunch starts the manager again over the same saved data, which is
 * how later runs are tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/promo/PromoTestSupport.h"
#include "core/dates/DateUtils.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

// Adds nothing to PromoTest; it gives these tests a suite name of their own.
class PromoManager : public PromoTest {};

// The same config serves both runs, so the difference comes from the save left by the first one.
// The log is cleared in between, because the second half also checks that NewLoading is absent.
TEST_F(PromoManager, TheFirstRunChecksNewLoadingAndLaterRunsLoading) {
    const std::string config = ConfigOf({R"({"PromoID":"welcome","PopupID":"RateUs","Placements":["NewLoading"]})",
                                         R"({"PromoID":"back","PopupID":"Settings","Placements":["Loading"]})"});
    Launch(config);
    EXPECT_TRUE(log.Contains("PromoManager CheckPromoPlacement NewLoading"));
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::RateUs});

    log.Clear();
    Relaunch(config);
    EXPECT_TRUE(log.Contains("PromoManager CheckPromoPlacement Loading"));
    EXPECT_FALSE(log.Contains("PromoManager CheckPromoPlacement NewLoading"));
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::Settings});
}

// Highest priority first, the later of equal priorities first; one per notice that all popups
// closed, three at most: the fourth goes with the queue.
TEST_F(PromoManager, FourShowablePromosShowThreeOnePerAllClosedNotice) {
    // Listed out of priority order on purpose. The turns are top (9), second (5, later in the
    // config), first (5), then low (1), which falls outside the three.
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({Promo("low", R"("Priority":1)", "RateUs"),
                                                      Promo("first", R"("Priority":5)", "Settings"),
                                                      Promo("second", R"("Priority":5)", "PopupShop"),
                                                      Promo("top", R"("Priority":9)", "Message")}));
    promos.CheckPromoPlacement(PLACE::Lobby);
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::Message});
    AllPopupsClosed();
    EXPECT_EQ(Shown(), (std::vector<POPUP>{POPUP::Message, POPUP::PopupShop}));
    AllPopupsClosed();
    // The first of these two notices shows Settings; the second finds nothing left, as low was
    // dropped with the queue.
    AllPopupsClosed();
    EXPECT_EQ(Shown(), (std::vector<POPUP>{POPUP::Message, POPUP::PopupShop, POPUP::Settings}));
    EXPECT_TRUE(promos.QueuedIds().empty());
    EXPECT_EQ(promos.ShowedInThisSession(), (std::vector<std::string>{"top", "second", "first"}));
}

// Without OneTimeForSession a second check can show the same promo again, as the teaser in the
// next test does.
TEST_F(PromoManager, APromoShownOncePerSessionIsNotQueuedAgain) {
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({Promo("once", R"("OneTimeForSession":true)")}));
    promos.CheckPromoPlacement(PLACE::Lobby);
    promos.CheckPromoPlacement(PLACE::Lobby);
    EXPECT_EQ(Shown().size(), 1u);
}

// The interstitial promo stands in the queue by priority and plays through the ads service; it
// keeps no start date and does not count as shown in the session.
TEST_F(PromoManager, TheInterstitialPromoPlaysAnAdInItsTurn) {
    // The interstitial entry has no PopupID: its turn goes to the ads service instead of the
    // popups.
    const std::string config = ConfigOf({R"({"PromoID":"interstitial","Priority":9,"Placements":["EnterContent"]})",
                                         R"({"PromoID":"teaser","PopupID":"RateUs","Placements":["EnterContent"]})"});
    Ads::PromoManagerLocal& promos = Launch(config);
    promos.CheckPromoPlacement(PLACE::EnterContent);
    EXPECT_TRUE(ads->ShowInterstitialCalls().empty()) << "no ad ready: only the teaser";
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::RateUs});

    // Readiness is set per place and looked at during the check, so the same config now gives a
    // different queue.
    ads->SetInterstitialReady(PLACE::EnterContent, true);
    promos.CheckPromoPlacement(PLACE::EnterContent);
    // The fake's ad closes at once, and its close brings the next promo.
    EXPECT_EQ(ads->ShowInterstitialCalls(), std::vector<PLACE>{PLACE::EnterContent});
    // The second RateUs came without an AllPopupsClosed call: the closing ad moved the queue on.
    EXPECT_EQ(Shown(), (std::vector<POPUP>{POPUP::RateUs, POPUP::RateUs}));
    // The teaser was shown twice but is listed once.
    EXPECT_EQ(promos.ShowedInThisSession(), std::vector<std::string>{"teaser"});
    EXPECT_EQ(Ads::PromoSaveLists::FindDate(promos.SaveVO().StartDates, "interstitial"), nullptr);
}

TEST_F(PromoManager, ACompletionIsCountedStampedSavedAndReported) {
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({Promo("a")}));
    std::vector<std::string> completed;
    promos.PromoCompleted().Subscribe([&](const Ads::PromoConfig& config) { completed.push_back(config.PromoID); });
    // Taken after the launch, so saves requested while starting are not counted against the
    // completions.
    const int requests = save->SaveRequests();
    promos.CompletePromo(*promos.GetPromoConfigByID("a"));
    promos.CompletePromo(*promos.GetPromoConfigByID("a"));
    EXPECT_EQ(Ads::PromoSaveLists::CounterValue(promos.SaveVO(), "a"), 2);
    const Ads::DateVO* stamp = Ads::PromoSaveLists::FindDate(promos.SaveVO().CompleteDates, "a");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->Value, Core::DateUtils::Now());
    // Each completion asks for its own save; two in a row are not merged.
    EXPECT_EQ(save->SaveRequests(), requests + 2);
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "tn_promo_completed 0 pr_content_id=a"), 2);
}

// How one promo's completions and show decide another's conditions.
TEST_F(PromoManager, CompletionsAndStartsOfOtherPromosDecideRelations) {
    // Keys must be typed as they are spelt here. The first letter of АfterCompletePromo is a
    // Cyrillic А, in the config and in the reason, so a Latin A would make a different key.
    // AfterEndedPomo must keep its spelling too.
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({
        Promo("a", R"("ActivePeriod":60)"),
        Promo("afterA", R"("АfterCompletePromo":"a")"),
        Promo("notWithA", R"("DontShowIfCompletePromo":["x","a"])"),
        Promo("twice", R"("MaxCompleteCount":2)"),
        Promo("afterAEnded", R"("AfterEndedPomo":"a")"),
    }));
    // Fetches the config anew by id each time and returns the first thing holding the promo back,
    // or an empty string when it may show.
    const auto reason = [&](const std::string& id) { return promos.IsPromoCanBeShowedReason(*promos.GetPromoConfigByID(id)); };
    // Nothing has happened to a yet: afterA waits for a completion, notWithA is free, and
    // afterAEnded waits because a has not even started.
    EXPECT_EQ(reason("afterA"), "АfterCompletePromo");
    EXPECT_EQ(reason("notWithA"), "");
    EXPECT_EQ(reason("afterAEnded"), "AfterEndedPomo");

    // Showing and completing are separate steps: the show starts a's 60 minutes, the completion
    // raises its counter.
    promos.ShowPromo("a");
    promos.CompletePromo(*promos.GetPromoConfigByID("a"));
    EXPECT_EQ(reason("afterA"), "");
    // Names just the completed promo from the list, so x is absent, and each name is followed by a
    // space.
    EXPECT_EQ(reason("notWithA"), "Dont show promo, because relation promo complete: a ");
    EXPECT_EQ(reason("afterAEnded"), "AfterEndedPomo") << "a is still in its hour";
    // 61 minutes pass the 60-minute period; having completed a was not enough to end it.
    PassWallTime(61 * TicksPerMinute);
    EXPECT_EQ(reason("afterAEnded"), "");

    // Resetting the counter blocks afterA again, so its condition asks for a current count and not
    // for whether a was ever completed.
    promos.ResetCompleteCounterByID("a");
    EXPECT_EQ(reason("afterA"), "АfterCompletePromo");

    // With a limit of 2, the first completion still leaves the promo showable and the second
    // reaches the limit.
    promos.CompletePromo(*promos.GetPromoConfigByID("twice"));
    EXPECT_EQ(reason("twice"), "");
    promos.CompletePromo(*promos.GetPromoConfigByID("twice"));
    EXPECT_EQ(reason("twice"), "MaxCompleteCount");
}

// A check builds its queue with no promo shown yet: a promo that may show only right after
// another is never queued, and one that may not follow another is dropped when its turn comes
// right after it.
TEST_F(PromoManager, PromosThatDependOnThePreviousOneOfTheCheck) {
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({
        Promo("first", R"("Priority":3)", "RateUs"),
        Promo("onlyAfterFirst", R"("Priority":2,"ShowOnlyAfterThisPromo":["first"])", "Settings"),
        Promo("notAfterFirst", R"("Priority":1,"DontShowAfterPromo":["first"])", "PopupShop"),
        Promo("last", R"("Priority":0)", "Message"),
    }));
    promos.CheckPromoPlacement(PLACE::Lobby);
    // The queue is stored lowest priority first, with the next promo at the back. first is already
    // out and showing, and onlyAfterFirst was refused when the queue was built.
    EXPECT_EQ(promos.QueuedIds(), (std::vector<std::string>{"last", "notAfterFirst"}));
    AllPopupsClosed();
    // A single notice was enough: notAfterFirst was dropped, because first was the one before it,
    // and last took the turn.
    EXPECT_EQ(Shown(), (std::vector<POPUP>{POPUP::RateUs, POPUP::Message}));
}

// The counter returns to 0 at a load more than its whole days after the last completion.
TEST_F(PromoManager, TheCompletionCounterResetsAfterMoreThanItsDays) {
    struct Case {
        int64_t later;
        int counter;
    };
    const std::string config = ConfigOf({Promo("weekly", R"("CompleteCounterResetDays":7)")});
    // 7 days and 23 hours count as 7 whole days, which is not more than 7, so the counter stays 1.
    // 8 days are more, so it returns to 0.
    for (const Case& c : {Case{7 * TicksPerDay + 23 * TicksPerHour, 1}, Case{8 * TicksPerDay, 0}}) {
        SCOPED_TRACE(c.later / TicksPerHour);
        // Empties the save and restarts, so the second case does not begin with the first one's
        // completion and date.
        document.root = Core::JsonValue::object();
        Restart();
        Ads::PromoManagerLocal& first = Launch(config);
        first.CompletePromo(*first.GetPromoConfigByID("weekly"));
        PassWallTime(c.later);
        Ads::PromoManagerLocal& later = Relaunch(config);
        EXPECT_EQ(Ads::PromoSaveLists::CounterValue(later.SaveVO(), "weekly"), c.counter);
        // The reset touches the counter and keeps the completion date.
        EXPECT_NE(Ads::PromoSaveLists::FindDate(later.SaveVO().CompleteDates, "weekly"), nullptr);
    }
}

// A saved timestamp that can't be read counts as absent, and says so: the promo is fresh again
// instead of being taken as started at the minimum date and expired for good.
TEST_F(PromoManager, AnUnreadableSavedDateCountsAsAbsent) {
    // Written before the launch, since the manager reads its save while starting.
    document.root["promo"] = Core::JsonValue::parse(
        R"({"InstallDate":"not a date","StartDates":[{"Key":"timed","Value":"31/31/2024 99:00:00"}],
            "CompleteDates":[{"Key":"timed","Value":"garbage"}],"CompleteCounters":[{"Key":"timed","Value":1}]})");
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({Promo("timed", R"("ActivePeriod":60,"CompleteCounterResetDays":1)")}));
    // With the install date counted as absent, this is taken for a first run.
    EXPECT_TRUE(log.Contains("PromoManager CheckPromoPlacement NewLoading"));
    EXPECT_TRUE(log.ContainsSubstring("the saved install date ('not a date') can't be read; it counts as absent"));
    EXPECT_TRUE(log.ContainsSubstring("the saved start date of the promo timed ('31/31/2024 99:00:00') can't be read"));
    EXPECT_TRUE(log.ContainsSubstring("the saved completion date of the promo timed ('garbage') can't be read"));
    const Ads::PromoConfig config = *promos.GetPromoConfigByID("timed");
    EXPECT_EQ(promos.IsPromoCanBeShowedReason(config), "");
    // A promo that has not started has no time left to show, so its end is the present moment, yet
    // the line above proves it may be shown.
    EXPECT_EQ(promos.GetPromoEndDate(config), Engine::DateTime::Now());
    EXPECT_EQ(Ads::PromoSaveLists::CounterValue(promos.SaveVO(), "timed"), 1) << "no completion date: nothing to reset";

    std::vector<std::string> started;
    promos.PromoStarted().Subscribe([&](const Ads::PromoConfig& promo) { started.push_back(promo.PromoID); });
    // Showing starts the promo afresh: the event is raised and the end moves to 60 minutes from
    // now, in place of the unreadable date.
    promos.ShowPromo(config);
    EXPECT_EQ(started, std::vector<std::string>{"timed"});
    EXPECT_EQ(promos.GetPromoEndDate(config), Engine::DateTime::Now().AddMinutes(60));
}

// Equal priorities keep their config order here, early before late, while the show queue takes the
// later one first. off is left out as disabled, none for having no banner address, and timed
// because its period has not started.
TEST_F(PromoManager, BannerListsHoldShowablePromosHighestPriorityFirst) {
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({
        Promo("early", R"("Priority":1,"MainPromoBanner":"Banners/A","ShopPromoBanner":"Shop/A")"),
        Promo("late", R"("Priority":1,"MainPromoBanner":"Banners/B")"),
        Promo("top", R"("Priority":4,"MainPromoBanner":"Banners/C")"),
        Promo("timed", R"("Priority":9,"ActivePeriod":60,"MainPromoBanner":"Banners/D")"),
        Promo("off", R"("Priority":9,"Enabled":false,"MainPromoBanner":"Banners/E")"),
        Promo("none", R"("Priority":9)"),
    }));
    const auto ids = [](const std::vector<Ads::PromoConfig>& banners) {
        std::vector<std::string> list;
        for (const Ads::PromoConfig& banner : banners) list.push_back(banner.PromoID);
        return list;
    };
    EXPECT_EQ(ids(promos.GetAllPromoMainBanners()), (std::vector<std::string>{"top", "early", "late"}));
    EXPECT_EQ(ids(promos.GetAllPromoShopBanners()), std::vector<std::string>{"early"});
    // Showing the promo starts its 60 minutes, and with priority 9 it goes to the head of the
    // list.
    promos.ShowPromo("timed");
    EXPECT_EQ(ids(promos.GetAllPromoMainBanners()), (std::vector<std::string>{"timed", "top", "early", "late"}));
}

// Returning after more than the configured seconds away checks PLACE::Expand.
TEST_F(PromoManager, ReturningAfterALongPauseChecksExpand) {
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({}));
    // The limit itself does not count: 60.0 s away brings no check, 60.5 s does. The log is
    // cleared each round so that one round's entry can't answer for the other.
    for (const double away : {60.0, 60.5}) {
        log.Clear();
        promos.OnApplicationPause(true);
        PassWallTime(static_cast<int64_t>(away * Engine::TicksPerSecond));
        promos.OnApplicationPause(false);
        EXPECT_EQ(log.Contains("PromoManager CheckPromoPlacement Expand"), away > 60.0) << away;
    }
}

// A component that is also a promo condition, so a template can carry it and the manager can find
// it there. It remembers which promo it was initialised for and lets the test decide the answer.
class ScriptedBehavior final : public Engine::Component, public Ads::IPromoCustomBehavior {
public:
    void InitPromo(const Ads::PromoConfig& config) override { initialisedFor = config.PromoID; }
    bool CanBeShowed() const override { return canShow; }
    std::string initialisedFor;
    // Starts as a refusal, so a promo with this behaviour is held back until the test changes it.
    bool canShow = false;
};

// Custom conditions are made after the loading check, which they therefore do not hold back; an
// address that is no plain relative path never reaches the templates.
TEST_F(PromoManager, CustomBehavioursComeFromTheirTemplatesAfterTheLoadingCheck) {
    RunLoop().PrefabRegistry().Register("Tests/Behavior", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& root = parent.CreateChild("Behavior");
        root.AddComponent<ScriptedBehavior>();
        return root;
    });
    // A template that exists but carries no behaviour, to be told apart from an address with no
    // template at all.
    RunLoop().PrefabRegistry().Register("Tests/Empty", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return parent.CreateChild("Empty");
    });
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({
        R"({"PromoID":"custom","PopupID":"RateUs","Placements":["NewLoading","Lobby"],"CustomPromoBehavior":"Tests/Behavior"})",
        Promo("empty", R"("CustomPromoBehavior":"Tests/Empty")"),
        Promo("missing", R"("CustomPromoBehavior":"Tests/Missing")"),
        Promo("outside", R"("CustomPromoBehavior":"../Tests/Behavior")"),
        Promo("scheme", R"("CustomPromoBehavior":"file:Tests/Behavior")"),
    }));
    // Shown although the behaviour would refuse, because the loading check ran before it was made.
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::RateUs});
    // These frames let the behaviours be created; the reason below is CUSTOM only after that.
    World().Step(2);
    const auto reason = [&](const std::string& id) { return promos.IsPromoCanBeShowedReason(*promos.GetPromoConfigByID(id)); };
    EXPECT_EQ(reason("custom"), "CUSTOM");
    // The behaviour lives under the manager's own object, and the instance is named after the
    // promo, not after its template.
    auto* behavior = promos.GameObject().GetComponentInChildren<ScriptedBehavior>();
    ASSERT_NE(behavior, nullptr);
    EXPECT_EQ(behavior->initialisedFor, "custom");
    EXPECT_EQ(behavior->GameObject().Name(), "custom");
    // The answer is asked for each time and not remembered, so the change counts at once.
    behavior->canShow = true;
    EXPECT_EQ(reason("custom"), "");
    EXPECT_TRUE(log.Contains("PromoManager can't find customBehavior Tests/Empty for promo:empty"));
    EXPECT_TRUE(log.Contains("PromoManager can't load customBehavior Tests/Missing for promo:missing"));
    // Both addresses would lead to the registered template if the parent step or the scheme were
    // ignored. The refusal is logged, the messages about the templates never appear, and the promo
    // stays showable without its condition.
    for (const char* id : {"outside", "scheme"}) {
        EXPECT_TRUE(log.ContainsSubstring("Promo " + std::string(id) + ": the custom behaviour address")) << id;
        EXPECT_FALSE(log.ContainsSubstring("for promo:" + std::string(id))) << id << " reached the templates";
        EXPECT_EQ(reason(id), "");
    }
}

}  // namespace
