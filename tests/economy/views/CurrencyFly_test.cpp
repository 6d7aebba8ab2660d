// The reward flight of a screen: the locator's CurrencyFly is the one enabled last, and none once
// it is disabled; the icons of a reward end at the end point of its currency (a booster button
// sets its own), the reward's sum shows once they have landed, and a flight whose screen goes
// away takes its icons with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "coloring/boosters/BoosterButtonSetup.h"
#include "economy/EconomyTestSupport.h"
#include "economy/counters/CurrencyPrefabs.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/views/CurrencyFly.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "ui/UiBuild.h"
#include "ui/layout/RectPositions.h"
#include "ui/text/UniversalText.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyFly;

// Durations in the tests are counted in these steps: 54 of them make 0.9 s, 300 make 5 s.
constexpr double Frame = 1.0 / 60.0;
constexpr Engine::Vector3 Start{540.0f, 300.0f, 0.0f};
constexpr Engine::Vector3 Target{540.0f, 960.0f, 0.0f};

// Gives each test a 1080 by 1920 screen, the currency prefabs and a loaded currency service that
// knows Coins and Hint. The tests add the flight layer themselves, since one of them needs two
// layers.
class CurrencyFlyTest : public EconomyTest {
protected:
    CurrencyFlyTest() {
        Engine::Loop& loop = RunLoop();
        loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Economy::RegisterCurrencyPrefabs(loop.PrefabRegistry());
        // The config must be written before LoadService below, which asks for it by the same name.
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":100},
            {"UniqueID":"Hint","DefaultValue":3}]})");
        LoadService<Economy::CurrencyService>("CurrencyService");
        screen = &CreateObject("Screen");
        UI::Build::RootCanvas(*screen, 0);
        PassFrames(1, Frame);
    }
    // The game's flight layer, filling the screen.
    CurrencyFly& AddFly() {
        // The layer is made under the screen, and the reference returned below is used long after
        // this local Ref has gone.
        const Engine::Ref<Engine::SceneObject> layer =
            RunLoop().PrefabRegistry().Instantiate(Economy::CurrencyFlyAddress, screen);
        PassFrames(1, Frame);  // started
        return *layer->GetComponent<CurrencyFly>();
    }
    // A bare 80 by 80 object on the screen, standing in for a counter or button that icons can fly
    // to.
    Engine::SceneObject& AddPoint(const std::string& name, Engine::Vector2 position) {
        return UI::Build::Placed(*screen, name, {0.0f, 0.0f}, position, {80.0f, 80.0f});
    }
    // Distance in the plane of the screen; z is ignored.
    static float Distance(Engine::Vector3 a, Engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // The container whose children are the flying carriers; it has no children left once a flight
    // is cut short.
    static Engine::SceneObject& Icons(const CurrencyFly& fly) { return *fly._currencyFlyContainer.Get(); }

    Engine::SceneObject* screen = nullptr;
};

TEST_F(CurrencyFlyTest, TheLocatorHoldsTheFlightEnabledLastAndNoneOnceItIsDisabled) {
    CurrencyFly& lobby = AddFly();
    EXPECT_EQ(Core::ServiceLocator::Get<CurrencyFly>(true), &lobby);
    CurrencyFly& coloring = AddFly();
    EXPECT_EQ(Core::ServiceLocator::Get<CurrencyFly>(true), &coloring);

    // Disabling another one leaves the binding alone.
    lobby.GameObject().SetActive(false);
    // The lobby was bound first and then displaced, so its disabling must clear the binding only
    // if it still holds it. An unconditional clear would give null here.
    EXPECT_EQ(Core::ServiceLocator::Get<CurrencyFly>(true), &coloring);
    coloring.GameObject().SetActive(false);
    EXPECT_EQ(Core::ServiceLocator::Get<CurrencyFly>(true), nullptr);

    lobby.GameObject().SetActive(true);
    EXPECT_EQ(Core::ServiceLocator::Get<CurrencyFly>(true), &lobby);
    // No frame passes before the next check, so the binding has to go during the destruction
    // itself. The lobby reference must not be used after this line.
    Engine::DestroyImmediate(lobby.GameObject());
    EXPECT_EQ(Core::ServiceLocator::Get<CurrencyFly>(true), nullptr);
}

TEST_F(CurrencyFlyTest, IconsEndAtTheLastEndPointOfTheirCurrencyElseAtTheDefault) {
    CurrencyFly& fly = AddFly();
    // The layer's own end point, used for a currency that has no target of its own.
    const Engine::Vector3 fallback = UI::RectWorldPosition(*fly._rewardFlyEndPoint.Get());
    Engine::SceneObject& counter = AddPoint("Counter", {100.0f, 1800.0f});
    Engine::SceneObject& first = AddPoint("First", {900.0f, 1800.0f});
    Engine::SceneObject& second = AddPoint("Second", {900.0f, 1600.0f});

    fly.AddTarget(CURRENCY::Coins, counter);
    fly.AddTarget(CURRENCY::Hint, first);
    // Hint now has two points, and the later one must win.
    fly.AddTarget(CURRENCY::Hint, second);
    struct Case {
        std::optional<CURRENCY> currency;
        Engine::Vector3 end;
    };
    // Bomb was never given a target, and nullopt is a reward without a currency; both fall back to
    // the default.
    for (const Case& c : {Case{CURRENCY::Coins, UI::RectWorldPosition(counter)},
                          Case{CURRENCY::Hint, UI::RectWorldPosition(second)}, Case{CURRENCY::Bomb, fallback},
                          Case{std::nullopt, fallback}}) {
        EXPECT_LT(Distance(fly.RewardEndPoint(c.currency), c.end), 0.01f);
    }
    // Removes both Hint points, not just the latest: if First had stayed, it would be the answer
    // instead of the default. Coins keeps its counter.
    fly.RemoveTargets(CURRENCY::Hint);
    EXPECT_LT(Distance(fly.RewardEndPoint(CURRENCY::Hint), fallback), 0.01f);
    EXPECT_LT(Distance(fly.RewardEndPoint(CURRENCY::Coins), UI::RectWorldPosition(counter)), 0.01f);
}

TEST_F(CurrencyFlyTest, ABoosterButtonMadeForACurrencyBecomesItsOnlyEndPoint) {
    CurrencyFly& fly = AddFly();
    Engine::SceneObject& hint = AddPoint("HintButton", {900.0f, 1800.0f});
    Engine::SceneObject& other = AddPoint("OtherButton", {700.0f, 1800.0f});
    // Both buttons claim Hint in turn, each with the layer set by hand before the change of
    // booster.
    for (Engine::SceneObject* button : {&hint, &other}) {
        auto& script = button->AddComponent<Booster::BoosterButtonChangeBoosterScript>();
        script._currencyFly = &fly;
        script.ChangeBoosterInButton(button->Name(), CURRENCY::Hint, nullptr, PLACE{});
    }
    EXPECT_LT(Distance(fly.RewardEndPoint(CURRENCY::Hint), UI::RectWorldPosition(other)), 0.01f);
    // The end point alone would also be right with two entries, because the last one wins. The
    // size shows that the second button replaced the first.
    EXPECT_EQ(fly._customRewardFlyEndPoints.size(), 1u);
}

TEST_F(CurrencyFlyTest, TheIconsGatherAtTheTargetFlyToTheEndPointAndTheSumShows) {
    CurrencyFly& fly = AddFly();
    Engine::SceneObject& counter = AddPoint("Counter", {100.0f, 1800.0f});
    fly.AddTarget(CURRENCY::Coins, counter);
    const Engine::Vector3 end = UI::RectWorldPosition(counter);
    int started = 0;
    int away = 0;
    int ended = 0;
    fly.RewardFlyStartEvent().Subscribe([&started] { ++started; });
    fly.RewardFlyAwayEvent().Subscribe([&away] { ++away; });
    fly.RewardFlyEndEvent().Subscribe([&ended] { ++ended; });
    EXPECT_FALSE(fly._rewardSum->ActiveSelf());

    fly.FlyReward({"Coins", 3}, Start, Engine::Vector3::One(), Target, 1.5f);
    // The start event fires inside FlyReward, before any frame has passed.
    EXPECT_EQ(started, 1);
    PassFrames(54, Frame);  // 0.9 s: every icon waits around the target at twice its size
    // Stops the test here if the count is wrong, since the loop below checks nothing when there
    // are no carriers.
    ASSERT_EQ(fly.CarriersInFlight(), 3u);
    EXPECT_EQ(away, 1);
    // The spread for 3 icons: sqrt(3) x 0.5 x (5 / 7) scene units of 192 pixels on a 1920 high screen.
    const float spread = std::sqrt(3.0f) * 0.5f * (5.0f / 7.0f) * 192.0f;
    for (size_t i = 0; i < Icons(fly).ChildCount(); ++i) {
        const Engine::SceneObject& carrier = *Icons(fly).Child(i);
        // An icon may be off by the full spread on both axes at once, hence the square root of 2:
        // 118.8 x 1.414 + 0.5 gives a limit of about 168.5 pixels.
        EXPECT_LE(Distance(UI::RectWorldPosition(carrier), Target), spread * std::sqrt(2.0f) + 0.5f);
        EXPECT_NEAR(carrier.GetTransform().scale.x, 2.0f, 0.01f);
    }
    // In small frames the closest an icon comes to the end point is where its last leg ends.
    float closest = 1e9f;
    // At most 480 steps of 1/240 s, so 2 s, and fewer once the last carrier has landed. Positions
    // are sampled between steps, which is why the limit below is 25 pixels and not a fraction of
    // one.
    for (int frame = 0; frame < 480 && fly.CarriersInFlight() > 0; ++frame) {
        for (size_t i = 0; i < Icons(fly).ChildCount(); ++i) {
            closest = std::min(closest, Distance(UI::RectWorldPosition(*Icons(fly).Child(i)), end));
        }
        PassFrames(1, 1.0 / 240.0);
    }
    EXPECT_LT(closest, 25.0f);
    EXPECT_EQ(fly.CarriersInFlight(), 0u);
    // Another 0.2 s, by which the end event must have fired and the sum must be showing.
    PassFrames(12, Frame);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(fly._rewardSum->ActiveSelf());
    EXPECT_EQ(fly._rewardSumCountText->text(), "+3");
    // The sum shows a single icon however many flew.
    EXPECT_EQ(fly._rewardSumIconContainer->ChildCount(), 1u);
}

TEST_F(CurrencyFlyTest, ARewardFliesOneToThirtyTwoIcons) {
    struct Case {
        int count;
        size_t icons;
    };
    CurrencyFly& fly = AddFly();
    // The count is held between 1 and 32: 0 and -4 still send one icon, 5 sends five and 100 sends
    // 32. All cases share one layer, so each flight must be over before the next begins.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{5, 5}, Case{100, 32}}) {
        fly.FlyReward({"Coins", c.count}, Start, Engine::Vector3::One(), Target, 3.0f);
        size_t most = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // Takes the peak over 5 s, read before each step so that carriers present right after
            // FlyReward count too.
            most = std::max(most, fly.CarriersInFlight());
            PassFrames(1, Frame);
        }
        EXPECT_EQ(most, c.icons) << c.count;
        EXPECT_EQ(fly.CarriersInFlight(), 0u);
    }
}

TEST_F(CurrencyFlyTest, AnIconThatDoesNotLoadIsNamedAndItsCarrierFliesOn) {
    CurrencyFly& fly = AddFly();
    RunLoop().PrefabRegistry().SetFailureForTests("Currency/Hint", true);
    int ended = 0;
    fly.RewardFlyEndEvent().Subscribe([&ended] { ++ended; });
    fly.FlyReward({"Hint", 2}, Start, Engine::Vector3::One(), Target, 1.5f);
    PassFrames(30, Frame);
    // After 0.5 s both carriers are up although neither has an icon.
    EXPECT_EQ(fly.CarriersInFlight(), 2u);
    EXPECT_TRUE(log.Contains("CurrencyFly: the icon \"Currency/Hint\" did not load; its carrier flies empty"));
    PassFrames(120, Frame);
    // The end event still comes, once, within 2.5 s in all; a carrier dropped for its missing icon
    // must not hold it back.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fly._rewardSumCountText->text(), "+2");
}

TEST_F(CurrencyFlyTest, AFlightWhoseScreenGoesAwayTakesItsIconsAndCallsNothingMore) {
    CurrencyFly& fly = AddFly();
    int ended = 0;
    fly.RewardFlyEndEvent().Subscribe([&ended] { ++ended; });
    fly.FlyReward({"Coins", 4}, Start, Engine::Vector3::One(), Target, 1.5f);
    PassFrames(20, Frame);
    // Makes sure the flight is really under way, or disabling it would prove nothing.
    ASSERT_GT(fly.CarriersInFlight(), 0u);
    fly.GameObject().SetActive(false);
    PassFrames(1, Frame);
    EXPECT_EQ(fly.CarriersInFlight(), 0u);
    EXPECT_EQ(Icons(fly).ChildCount(), 0u);
    // Waits 3 s, longer than the 2.5 s in which the same kind of flight ends in the test above, so
    // a late end event would be seen.
    PassFrames(180, Frame);
    EXPECT_EQ(ended, 0);

    // Nothing flies from a disabled flight.
    fly.FlyReward({"Coins", 1}, Start, Engine::Vector3::One(), Target, 1.5f);
    EXPECT_TRUE(log.Contains("CurrencyFly: a reward flight was asked of a disabled component; nothing flies"));
    // Destroys the layer along with the screen, then runs two frames so that anything still
    // scheduled would show itself.
    Engine::DestroyImmediate(*screen);
    PassFrames(2, Frame);
}

}  // namespace
}  // namespace Tintora::EconomyTests
