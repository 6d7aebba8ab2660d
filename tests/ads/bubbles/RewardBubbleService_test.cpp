/*
 * Runs the reward bubble cycle in game time and compares the names that come on screen with the
 * expected order. Each test builds a config from a table of bubbles, starts the service, opens the
 * screen, which starts the cycle, and then lets seconds pass. Unless a test sets other times, the
 * start delay is 5 s, a show lasts 3 s and the gap is 2 s, so shows begin at 5, 10, 15 s and so
 * on, and a window of 5n seconds from opening holds n shows. Tests with several cases restart
 * before each one, while the test's data folder carries preferences across.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/bubbles/BubblesTestSupport.h"
#include "engine/io/Preferences.h"

namespace Tintora::AdsTests {
namespace {

// A sequenceOrder of 3 makes Priority a candidate on every third show; the others keep 0 and take
// turns in table order. Tests change the chance through index 1, so Priority has to stay second.
const std::vector<BubbleSpec> ThreeRegularAndAPriority{
    {.name = "A", .place = PLACE::BoosterCoinsMulty},
    {.name = "Priority", .place = PLACE::BoosterBombMulty, .sequenceOrder = 3, .chance = 0.5f},
    {.name = "B", .place = PLACE::BoosterHintMulty},
    {.name = "C", .place = PLACE::BoosterFillMulty},
};

// Covers a chance decided by draws, a certain one and an impossible one.
TEST_F(BubbleRun, APriorityBubbleComesOnEveryThirdShowWhenItsChanceIsDrawnElseTheSequenceGoesOn) {
    struct Case {
        float chance;
        std::deque<float> draws;
        Shows expected;
        int drawsMade;
    };
    // At chance 0.5 the draw of 0.4 lets Priority in as the third show, and C, whose turn it would
    // have been, follows it. Two regular shows later the draw of 0.7 fails, so B simply takes the
    // sixth show. A chance of 1 is decided without a draw. A chance of 0 still draws on the third
    // and sixth shows; the empty queue answers with ChanceDrawMax and both fail.
    const std::vector<Case> cases{
        {0.5f, {0.4f, 0.7f}, {"A", "B", "Priority", "C", "A", "B", "C"}, 2},
        {1.0f, {}, {"A", "B", "Priority", "C", "A", "Priority", "B"}, 0},
        {0.0f, {}, {"A", "B", "C", "A", "B", "C", "A"}, 2},
    };
    for (const Case& c : cases) {
        Restart();
        std::vector<BubbleSpec> bubbles = ThreeRegularAndAPriority;
        bubbles[1].chance = c.chance;
        Start(BubbleConfig(bubbles), bubbles);
        // Set after Start, since the count and the queue belong to the fixture and would otherwise
        // carry over from the previous case.
        draws = c.draws;
        drawsMade = 0;
        screen.Open();
        // The first after the start delay, then one every show time and gap.
        EXPECT_EQ(ShowsOver(35.0), c.expected) << "chance " << c.chance;
        EXPECT_EQ(drawsMade, c.drawsMade) << "chance " << c.chance;
    }
}

TEST_F(BubbleRun, TheFirstBubbleComesAfterTheStartDelayOrTheGapWithoutOne) {
    struct Case {
        float startDelay;
        double expected;
    };
    // A start delay of 0 or below counts as none, and the first bubble then waits the 2 s gap.
    for (const Case c : {Case{5.0f, 5.0}, Case{0.0f, 2.0}, Case{-1.0f, 2.0}}) {
        Restart();
        const std::vector<BubbleSpec> bubbles{{.name = "A"}};
        Start(BubbleConfig(bubbles, {}, {.startDelay = c.startDelay, .gap = 2.0f}), bubbles);
        screen.Open();
        EXPECT_EQ(SecondsToFirstShow(20.0), c.expected) << "start delay " << c.startDelay;
        EXPECT_TRUE(ViewShown("A"));
    }
}

// C and A come from the first-show list, and the unknown name is passed over without using up a
// show. The regular sequence then starts from its beginning, which is why A appears twice in a
// row. Priority comes third after the list, not third overall, so the two listed shows don't count
// towards it.
TEST_F(BubbleRun, FirstShowBubblesComeFirstInTheirOrderAndRestartThePriorityCount) {
    std::vector<BubbleSpec> bubbles = ThreeRegularAndAPriority;
    bubbles[1].chance = 1.0f;
    Start(BubbleConfig(bubbles, {"C", "A", "NoSuchBubble"}), bubbles);
    screen.Open();
    EXPECT_EQ(ShowsOver(30.0), (Shows{"C", "A", "A", "B", "Priority", "C"}));
}

// Only B lacks an ad. A is ready throughout and still may not go ahead of a listed bubble.
TEST_F(BubbleRun, AFirstShowBubbleWithoutAnAdHoldsBackEveryOtherUntilItsAdIsReady) {
    const std::vector<BubbleSpec> bubbles{{.name = "A", .place = PLACE::BoosterCoinsMulty},
                                          {.name = "B", .place = PLACE::BoosterHintMulty}};
    Start(BubbleConfig(bubbles, {"B"}), bubbles);
    ads->rewardedReady.erase(PLACE::BoosterHintMulty);
    screen.Open();
    EXPECT_TRUE(ShowsOver(30.0).empty());
    ads->rewardedReady.insert(PLACE::BoosterHintMulty);
    // Nine seconds are enough for B to come soon after its ad is ready and for A to follow 5 s
    // later.
    EXPECT_EQ(ShowsOver(9.0), (Shows{"B", "A"}));
}

TEST_F(BubbleRun, ABubbleWithoutAnAdGivesItsTurnOnlyWhenItSkips) {
    struct Case {
        bool skip;
        Shows whileMissing;
        Shows onceReady;
    };
    // With skipping, A and C alternate over the four shows, and B is back in its place after A
    // once it has an ad. Without skipping, the cycle stops after A at 5 s, and B is the first to
    // show when its ad arrives.
    const std::vector<Case> cases{
        // It passes its turn on: the next ready one takes it.
        {true, {"A", "C", "A", "C"}, {"A", "B", "C"}},
        // It holds its turn: nothing shows until it has an ad.
        {false, {"A"}, {"B", "C", "A"}},
    };
    for (const Case& c : cases) {
        Restart();
        const std::vector<BubbleSpec> bubbles{
            {.name = "A", .place = PLACE::BoosterCoinsMulty},
            {.name = "B", .place = PLACE::BoosterHintMulty, .skipIfNotReady = c.skip},
            {.name = "C", .place = PLACE::BoosterFillMulty},
        };
        Start(BubbleConfig(bubbles), bubbles);
        ads->rewardedReady.erase(PLACE::BoosterHintMulty);
        screen.Open();
        EXPECT_EQ(ShowsOver(20.0), c.whileMissing) << "skip " << c.skip;
        ads->rewardedReady.insert(PLACE::BoosterHintMulty);
        EXPECT_EQ(ShowsOver(15.0), c.onceReady) << "skip " << c.skip;
    }
}

// UsedInCycle outranks the other ways in: A is also on the first-show list, and Priority has a
// chance of 1 on every show.
TEST_F(BubbleRun, ABubbleOutsideTheCycleNeverShowsNorDoesAnyWhenNoneIsInIt) {
    const std::vector<BubbleSpec> bubbles{{.name = "A", .usedInCycle = false},
                                          {.name = "Priority", .sequenceOrder = 1, .chance = 1.0f, .usedInCycle = false}};
    Start(BubbleConfig(bubbles, {"A"}), bubbles);
    screen.Open();
    EXPECT_TRUE(ShowsOver(60.0).empty());
}

TEST_F(BubbleRun, AOneTimeBubbleShowsOncePerSessionNumberAcrossRestarts) {
    const std::vector<BubbleSpec> bubbles{{.name = "Once", .place = PLACE::BoosterBombMulty, .oneTime = true},
                                          {.name = "A", .place = PLACE::BoosterCoinsMulty}};
    const std::string config = BubbleConfig(bubbles);
    struct Run {
        int session;
        Shows expected;
    };
    // In the second run the number is still 4, so Once stays out and A takes all four shows. The
    // change to 5 lets it in again.
    const std::vector<Run> runs{
        {4, {"Once", "A", "A", "A"}},
        {4, {"A", "A", "A", "A"}},  // the same session after a restart: it stays out
        {5, {"Once", "A", "A", "A"}},
    };
    for (const Run& run : runs) {
        Restart();
        // The folder is set here as well as in Start, because the session number has to be in the
        // preferences before Start loads the service.
        Engine::Files::CreateDirectories(temp.Path() / "data");
        Engine::PersistentFolder::Set(temp.Path() / "data");
        Engine::Preferences::SetInt("sessionsCount", run.session);
        Start(config, bubbles);
        screen.Open();
        EXPECT_EQ(ShowsOver(20.0), run.expected) << "session " << run.session;
    }
    // The shown mark and the last session number are kept under these keys, and that is how the
    // second run knew to leave Once out. Renaming a key would bring shown bubbles back for players
    // who have the old one saved.
    EXPECT_TRUE(Engine::Preferences::HasKey("bubbleShowed_Once"));
    EXPECT_EQ(Engine::Preferences::GetInt("RBLastSessionsCount"), 5);
}

// Where the analytics session tracker writes no session number, the player's launch count is it.
TEST_F(BubbleRun, WithoutASessionNumberTheLaunchCountDecidesWhenOneTimeBubblesComeBack) {
    const std::vector<BubbleSpec> bubbles{{.name = "Once", .place = PLACE::BoosterBombMulty, .oneTime = true},
                                          {.name = "A", .place = PLACE::BoosterCoinsMulty}};
    struct Run {
        int launches;
        Shows expected;
    };
    // Two launches numbered 2 count as one session, so Once shows only in the first of them;
    // launch 3 brings it back.
    for (const Run& run : {Run{2, {"Once", "A"}}, Run{2, {"A", "A"}}, Run{3, {"Once", "A"}}}) {
        Restart();
        // Created before Start, so the player is there when the bubble service loads.
        CreateService<TestPlayer>("Player").sessions = run.launches;
        Start(BubbleConfig(bubbles), bubbles);
        screen.Open();
        EXPECT_EQ(ShowsOver(10.0), run.expected) << "launch " << run.launches;
    }
    // Confirms that the runs really used the launch count, with no session number saved along the
    // way.
    EXPECT_FALSE(Engine::Preferences::HasKey("sessionsCount"));
}

// Last leaves the sequence on its own show, when the next turn would lie past the end. The turn
// has to wrap to A, and from then on A and B alternate.
TEST_F(BubbleRun, AOneTimeBubbleAtTheEndOfTheSequenceHandsTheNextTurnToTheStart) {
    const std::vector<BubbleSpec> bubbles{{.name = "A", .place = PLACE::BoosterCoinsMulty},
                                          {.name = "B", .place = PLACE::BoosterHintMulty},
                                          {.name = "Last", .place = PLACE::BoosterBombMulty, .oneTime = true}};
    Start(BubbleConfig(bubbles), bubbles);
    screen.Open();
    EXPECT_EQ(ShowsOver(30.0), (Shows{"A", "B", "Last", "A", "B", "A"}));
}

// A one-time priority bubble leaves the cycle without shortening the regular sequence: every
// regular bubble keeps its turn.
TEST_F(BubbleRun, AOneTimePriorityBubbleLeavesTheCycleAndEveryRegularBubbleKeepsItsTurn) {
    // Gift may come on every second show and takes the second one, then leaves for good. B, whose
    // turn it had taken, comes next, and A, B, C repeat from there. Gift stands between A and B in
    // the table, so a turn counted by table position would skip or repeat a bubble once it is
    // gone.
    const std::vector<BubbleSpec> bubbles{
        {.name = "A", .place = PLACE::BoosterCoinsMulty},
        {.name = "Gift", .place = PLACE::BoosterBombMulty, .sequenceOrder = 2, .chance = 1.0f, .oneTime = true},
        {.name = "B", .place = PLACE::BoosterHintMulty},
        {.name = "C", .place = PLACE::BoosterFillMulty},
    };
    Start(BubbleConfig(bubbles), bubbles);
    screen.Open();
    EXPECT_EQ(ShowsOver(40.0), (Shows{"A", "Gift", "B", "C", "A", "B", "C", "A"}));
}

TEST_F(BubbleRun, APauseHidesTheBubbleAndAPlayWaitsTheStartDelayAgainUntilTheFirstShowTimeHasRun) {
    const std::vector<BubbleSpec> bubbles{{.name = "A", .place = PLACE::BoosterCoinsMulty},
                                          {.name = "B", .place = PLACE::BoosterHintMulty}};
    Start(BubbleConfig(bubbles), bubbles);
    screen.Open();
    // Stops 1 s short of the first show. The play further down must wait 5 s, not the 1 s that was
    // left.
    ShowsOver(4.0);
    service->PauseCycle();
    service->PauseCycle();  // a second pause changes nothing
    EXPECT_FALSE(service->CycleIsActive());
    EXPECT_TRUE(ShowsOver(30.0).empty()) << "nothing while paused";
    service->PlayCycle();
    service->PlayCycle();  // nor a second play: one cycle runs
    EXPECT_EQ(SecondsToFirstShow(20.0), 5.0) << "the start delay in full";
    EXPECT_TRUE(ViewShown("A"));

    // Paused while the first bubble shows: it hides, and the start delay comes again.
    service->PauseCycle();
    EXPECT_FALSE(ViewShown("A"));
    EXPECT_EQ(service->CurrentBubble(), nullptr);
    service->PlayCycle();
    EXPECT_EQ(SecondsToFirstShow(20.0), 5.0);
    // A's show was cut short by the pause but still used its turn, so B is next.
    EXPECT_EQ(service->CurrentBubble()->bubbleData.RewardName, "B");
    // Once a show time has run out, a pause and a play wait the gap.
    ShowsOver(3.0);
    // B's 3 s are over, so a full show time has now run and the wait drops from the 5 s start
    // delay to the 2 s gap.
    service->PauseCycle();
    service->PlayCycle();
    EXPECT_EQ(SecondsToFirstShow(20.0), 2.0);
    EXPECT_EQ(service->CurrentBubble()->bubbleData.RewardName, "A");
    EXPECT_TRUE(log.Contains("RewardBubbleService: Pause Cycle"));
    EXPECT_TRUE(log.Contains("RewardBubbleService: Play Cycle"));
}

// Each switch currency at a balance of 1 stops all bubbles, while MinCurrency and MaxCurrency act
// on the one bubble that carries them.
TEST_F(BubbleRun, BalancesSwitchBubblesOffOrLockOneBubble) {
    const std::string ledgerConfig = R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":11},
        {"UniqueID":"DisableRewardBubbles","DefaultValue":0},{"UniqueID":"DisableRewardBubblesVip","DefaultValue":0},
        {"UniqueID":"UnlimitedBoost","DefaultValue":0}]})";
    const std::vector<BubbleSpec> bubbles{{.name = "A", .place = PLACE::BoosterCoinsMulty},
                                          {.name = "B", .place = PLACE::BoosterHintMulty}};
    nlohmann::json config = nlohmann::json::parse(BubbleConfig(bubbles));
    // 11 coins lock B, whose bound is 10; a name that is no currency locks nothing.
    config["BubblesData"][1]["MaxCurrency"] = {{{"Currency", "Coins"}, {"Value", 10}}, {{"Currency", "Nonsense"}, {"Value", 0}}};
    // The balance of 11 equals A's minimum, and A still shows: the bound itself is allowed.
    config["BubblesData"][0]["MinCurrency"] = {{{"Currency", "Coins"}, {"Value", 11}}};
    struct Case {
        std::optional<CURRENCY> raised;
        Shows expected;
    };
    // With no switch raised, B is locked, so A takes all three shows in 15 s.
    const std::vector<Case> cases{{std::nullopt, {"A", "A", "A"}},
                                  {CURRENCY::DisableRewardBubbles, {}},
                                  {CURRENCY::DisableRewardBubblesVip, {}},
                                  {CURRENCY::UnlimitedBoost, {}}};
    for (const Case& c : cases) {
        Restart();
        Start(config.dump(), bubbles, ledgerConfig);
        // Raised before the screen opens, so the switch already holds when the cycle starts.
        if (c.raised) SetBalance(*c.raised, 1);
        screen.Open();
        EXPECT_EQ(ShowsOver(15.0), c.expected) << (c.raised ? EnumToString(*c.raised) : "no switch");
    }
}

}  // namespace
}  // namespace Tintora::AdsTests
