/*
 * Checks how reward views turn into flying copies: how many are made, how long the flight lasts
 * and where the copies are at given moments. View builds a reward cell on the screen, and Flight
 * wraps such cells in a flight that the service then plays. ContainersAt finds a view's copies by
 * their screen position, so the tests call it right after FlyIcon, before the copies move. They
 * then step a counted number of frames and compare scales, sizes and positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui/iconsfly/FlightTestSupport.h"
#include "ui/iconsfly/OpenRewardCurrencyFly.h"

using namespace Tintora::UiTests;

namespace {

class OpenRewardCurrencyFlyTest : public FlightsTest {
protected:
    OpenRewardCurrencyFlyTest() {
        service->IconsFinishedFlyingEvent().Subscribe([this] { ++finishedEvents; });
    }

    // Cells are 120 wide, and later expectations are shares of that width: 84 for a small copy, 72
    // for an icon at the end of its flight.
    TestRewardView& View(int itemCount, Engine::Vector2 at = {540.0f, 900.0f}) {
        Engine::SceneObject& cell = RectAt("Reward", at, {120.0f, 100.0f});
        auto& view = cell.AddComponent<TestRewardView>();
        view.itemCount = itemCount;
        return view;
    }
    std::shared_ptr<OpenRewardCurrencyFly> Flight(std::vector<Engine::Ref<Tintora::Economy::IRewardView>> views,
                                                  const std::string& particle = "") {
        auto flight = std::make_shared<OpenRewardCurrencyFly>(std::move(views), 1.0f, particle,
                                                              service->GetDefaultTargetPosition(), Mark(starts));
        RecordFinish(flight);
        return flight;
    }
    // The containers of a view in creation order: its big copy first, then its small ones.
    std::vector<Engine::SceneObject*> ContainersAt(Engine::Vector2 screenPoint) const {
        std::vector<Engine::SceneObject*> found;
        for (Engine::SceneObject* container : Containers()) {
            const Engine::Vector3 at = RectWorldPosition(*container);
            // Position is the only link between a copy and its view, so two views in one test need
            // different points or their copies would be mixed.
            if (std::abs(at.x - screenPoint.x) < 1e-3f && std::abs(at.y - screenPoint.y) < 1e-3f) {
                found.push_back(container);
            }
        }
        return found;
    }

    int finishedEvents = 0;
};

}  // namespace

TEST_F(OpenRewardCurrencyFlyTest, CountIsTheCappedTotalButAtLeastTheNumberOfViews) {
    struct Case {
        std::vector<int> items;
        int count;
    };
    // 33 items are capped to 20, totals of 2 and 3 are kept, and three views without items still
    // count as 3.
    const Case cases[] = {{{1, 2, 30}, 20}, {{1, 1}, 2}, {{0, 0, 0}, 3}, {{3}, 3}};
    for (const Case& c : cases) {
        std::vector<Engine::Ref<Tintora::Economy::IRewardView>> views;
        for (int items : c.items) views.emplace_back(&View(items));
        auto flight = Flight(views);
        EXPECT_EQ(flight->Count, c.count);
        // The added time shrinks per icon as the count grows: for 20 icons it is about 0.00833 s
        // each, so 1 + 19 x 0.00833 = 1.158 s; for 2 it is 0.0833 s, so 1.083 s.
        const float perIcon = (1.0f / 3.0f) * 0.5f / static_cast<float>(c.count);
        EXPECT_NEAR(flight->GetFlyTime(), 1.0f + static_cast<float>(c.count - 1) * perIcon, 1e-5f);
    }
}

TEST_F(OpenRewardCurrencyFlyTest, ManyItemsBurstIntoFiveSmallIconsThatFlyAway) {
    // A wait of 0.05 s is 5 of these frames but 2.5 frames of 0.02 s, which would spoil the exact
    // duration checked at the end.
    frameSeconds = 0.01;  // every wait of this flight is a whole number of frames
    const Engine::Vector2 at{540.0f, 900.0f};
    auto flight = Flight({&View(7, at)});
    service->FlyIcon(flight);
    const std::vector<Engine::SceneObject*> copies = ContainersAt(at);
    ASSERT_EQ(copies.size(), 6u) << "one big copy and five small ones";
    EXPECT_EQ(copies[0]->GetRectTransform().sizeDelta, (Engine::Vector2{120.0f, 100.0f}));
    for (size_t k = 1; k < copies.size(); ++k) {
        EXPECT_EQ(copies[k]->GetTransform().scale, Engine::Vector3::Zero());
        // A small copy has 0.7 of the big one's width: 0.7 x 120 = 84.
        EXPECT_NEAR(copies[k]->GetRectTransform().sizeDelta.x, 84.0f, 1e-3f);
    }
    frames.Step(1, frameSeconds);
    ASSERT_EQ(starts.size(), 1u);
    // 0.4 s lies between 0.25 s, when the five burst steps of 0.05 s are over, and 0.8 s, when the
    // pause of 0.55 s ends.
    frames.Step(40, frameSeconds);  // the burst is over, the fly-away not begun
    for (size_t k = 1; k < copies.size(); ++k) {
        EXPECT_EQ(copies[k]->GetTransform().scale, Engine::Vector3::One());
        // The layer's origin is the screen's centre (540, 960), so the cell at (540, 900) is at
        // (0, -60) in it.
        const Engine::Vector2 offset = copies[k]->GetRectTransform().anchoredPosition - Engine::Vector2{0.0f, -60.0f};
        EXPECT_NEAR(std::hypot(offset.x, offset.y), 84.0f / 2.5f, 1e-2f) << "burst around the big icon";
    }
    EXPECT_EQ(copies[0]->GetComponent<IconContainer>()->IconRectTransform()->GetTransform().scale,
              Engine::Vector3::Zero())
        << "the big icon shrank away";
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }));
    // Burst 5 x 0.05, pause 0.55, fly-away 5 x 0.05, final wait 0.95.
    EXPECT_NEAR(finishes[0] - starts[0], 2.0, 1e-6);
    EXPECT_TRUE(completeAtFinish);
    EXPECT_EQ(LayerChildren(), 0u) << "its copies are destroyed at the end";
}

TEST_F(OpenRewardCurrencyFlyTest, ARewardOfOneItemPulsesAndFliesAwayInTheSecondPass) {
    const Engine::Vector2 at{300.0f, 900.0f};
    auto flight = Flight({&View(1, at)});
    service->FlyIcon(flight);
    const std::vector<Engine::SceneObject*> copies = ContainersAt(at);
    ASSERT_EQ(copies.size(), 2u);
    const Engine::Ref<Engine::SceneObject> big = copies[0];
    Engine::Vector2 endPosition;
    Engine::Vector2 endSize;
    // Read inside the callback, while the copy still exists; the flight's copies are destroyed at
    // its end.
    flight->CallbackOnFinish = [&] {
        endPosition = big->GetRectTransform().anchoredPosition;
        endSize = big->GetRectTransform().sizeDelta;
    };
    Engine::SceneObject& iconSlot = *big->GetComponent<IconContainer>()->IconRectTransform();
    frames.Step(5);  // loaded, then 0.1 s of pulse
    EXPECT_NEAR(iconSlot.GetTransform().scale.x, 0.7f, 1e-3f);
    // The pulse goes down to 0.7 in the first 0.1 s and is back at full size 0.2 s later.
    frames.Step(10);
    EXPECT_NEAR(iconSlot.GetTransform().scale.x, 1.0f, 1e-3f);
    EXPECT_EQ(copies[1]->GetTransform().scale, Engine::Vector3::Zero()) << "its small copy is never shown";
    ASSERT_TRUE(StepUntil([&] { return flight->IsComplete(); }, 1.5));
    EXPECT_NEAR(endPosition.x, 0.0f, 1e-2f);
    // The top edge is 960 above the centre, so the icon ends 100 beyond it. It began at x = 300 -
    // 540 = -240, so it has moved sideways too.
    EXPECT_NEAR(endPosition.y, 100.0f + 960.0f, 1e-2f);
    // The icon shrinks to 0.6 of its width on the way: 0.6 x 120 = 72.
    EXPECT_NEAR(endSize.x, 72.0f, 1e-2f);
}

TEST_F(OpenRewardCurrencyFlyTest, ViewsArePreparedLastFirstButAnimatedFirstFirst) {
    const Engine::Vector2 first{200.0f, 900.0f};
    const Engine::Vector2 second{800.0f, 900.0f};
    auto flight = Flight({&View(3, first), &View(3, second)});
    service->FlyIcon(flight);
    // Two views with one big and three small copies each.
    ASSERT_EQ(Containers().size(), 8u);
    const std::vector<Engine::SceneObject*> firstCopies = ContainersAt(first);
    const std::vector<Engine::SceneObject*> secondCopies = ContainersAt(second);
    // The first container made belongs to the second view, which shows that preparation runs from
    // the last view to the first.
    EXPECT_EQ(secondCopies[0], Containers()[0]);
    frames.Step(2);  // loaded, and the first burst pass under way
    EXPECT_GT(firstCopies[1]->GetTransform().scale.x, 0.0f);
    EXPECT_GT(secondCopies[1]->GetTransform().scale.x, 0.0f);
    EXPECT_EQ(firstCopies[2]->GetTransform().scale, Engine::Vector3::Zero()) << "one per view per pass";
}

TEST_F(OpenRewardCurrencyFlyTest, NoViewsOrAnIconThatCantBeCreatedEndTheFlightAtOnce) {
    struct Case {
        const char* name;
        bool withView;
        const char* icon;
    };
    for (const Case c : {Case{"no views", false, Coin}, Case{"missing icon", true, "Icons/Missing"}}) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture, so what the first one recorded must not count for the
        // second.
        finishes.clear();
        finishedEvents = 0;
        std::vector<Engine::Ref<Tintora::Economy::IRewardView>> views;
        if (c.withView) {
            TestRewardView& view = View(4);
            view.iconPath = c.icon;
            views.emplace_back(&view);
        }
        auto flight = Flight(views);
        service->FlyIcon(flight);
        // The run has to finish although no copy ever flew.
        ASSERT_TRUE(StepUntil([&] { return finishedEvents == 1; }, 0.1));
        EXPECT_TRUE(flight->IsComplete());
        EXPECT_EQ(finishes.size(), 1u);
        EXPECT_EQ(LayerChildren(), 0u);
    }
}

TEST_F(OpenRewardCurrencyFlyTest, BurstPositionsLieAroundTheIconAtTheStatedAngles) {
    for (int n = 1; n <= 5; ++n) {
        for (int k = 0; k < n; ++k) {
            // The distance from the centre is the size divided by 2.5, here 50 / 2.5 = 20,
            // whatever k and n are.
            const Engine::Vector2 p = OpenRewardCurrencyFly::BurstPosition({10.0f, 20.0f}, 50.0f, k, n);
            const float angle = static_cast<float>((180 / n) * (k + 1));
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            // (c - s, s + c) has the length sqrt(2) for any angle, so it is brought to length 1
            // before it is scaled by 20.
            const float length = std::hypot(c - s, s + c);
            EXPECT_NEAR(p.x, 10.0f + (c - s) / length * 20.0f, 1e-3f);
            EXPECT_NEAR(p.y, 20.0f + (s + c) / length * 20.0f, 1e-3f);
        }
    }
}
