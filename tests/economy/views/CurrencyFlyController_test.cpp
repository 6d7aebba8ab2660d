// The flight of what a rewarded ad pays: per reward line, 1, 3 or 7 icons fly into the centre,
// each landing pulses there, a little further up and right than the one before, and flies on to
// the target; the pulses are gone with their component.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "economy/EconomyTestSupport.h"
#include "economy/counters/CurrencyPrefabs.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/views/CurrencyFlyController.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "support/FakeAdsManager.h"
#include "ui/UiBuild.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::CurrencyFlyController;

// Seconds per frame at 60 frames a second, so n * 60 frames below are n seconds.
constexpr double Frame = 1.0 / 60.0;

TEST(CurrencyFlyControllerCounts, ALineFliesOneThreeOrSevenIcons) {
    // The values sit at the edges of the groups: nothing for zero or less, one icon for 1, three
    // from 2 to 5, seven from 6 up. The number of icons is a matter of looks and can exceed the
    // count, as 2 coins fly three icons.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 3}, {5, 3}, {6, 7}, {500, 7}};
    for (const auto& [count, flights] : cases) EXPECT_EQ(CurrencyFlyController::FlightsForCount(count), flights) << count;
}

// Sets up a screen with a centre and a target rect, the layer for the icons, and the controller
// made from its prefab. The rewards come from a fake ads manager, which a test fills per place
// before it calls Fly.
class CurrencyFlyControllerTest : public EconomyTest {
protected:
    CurrencyFlyControllerTest() {
        Engine::Loop& loop = RunLoop();
        loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Economy::RegisterCurrencyPrefabs(loop.PrefabRegistry());
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":100}]})");
        LoadService<Economy::CurrencyService>("CurrencyService");
        ads = &CreateService<Ads::FakeAdsManager>("Ads");
        Engine::SceneObject& layer = CreateObject("IconsFly");
        layer.SetActive(false);
        Core::ServiceLocator::BindServicesFromComponent(UI::BuildIconsFlyLayer(layer));
        layer.SetActive(true);
        screen = &CreateObject("Screen");
        UI::Build::RootCanvas(*screen, 0);
        centre = &UI::Build::Placed(*screen, "Centre", {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
        target = &UI::Build::Placed(*screen, "Target", {1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f});
        // The prefab is created under the screen canvas, and its registration above has to come
        // first.
        const Engine::Ref<Engine::SceneObject> layerOfFlights =
            loop.PrefabRegistry().Instantiate(Economy::CurrencyFlyAddress, screen);
        controller = layerOfFlights->GetComponent<CurrencyFlyController>();
        PassFrames(1, Frame);
    }
    // The icons start at a point low in the middle of the 1080 by 1920 screen, go to the centre
    // and then on to the target. The place decides which rewards fly.
    void Fly(PLACE place) {
        controller->CurrencyFly({540.0f, 200.0f}, screen, centre, target, place);
    }
    // The pulses under the centre rect now.
    std::set<std::pair<int, int>> PulsePositions() const {
        // A set, so a pulse seen in the same spot over many frames counts once. Positions are
        // rounded to whole units, which keeps small float differences from making two entries of
        // one.
        std::set<std::pair<int, int>> positions;
        for (size_t i = 0; i < centre->ChildCount(); ++i) {
            const Engine::Vector3 at = UI::RectWorldPosition(*centre->Child(i));
            positions.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))});
        }
        return positions;
    }

    Ads::FakeAdsManager* ads = nullptr;
    Engine::SceneObject* screen = nullptr;
    Engine::SceneObject* centre = nullptr;
    Engine::SceneObject* target = nullptr;
    CurrencyFlyController* controller = nullptr;
};

TEST_F(CurrencyFlyControllerTest, FourCoinsFlyThreeIconsThatPulseOneAfterAnotherAtTheCentre) {
    // 4 falls in the group from 2 to 5, so three icons fly.
    ads->SetPlaceRewards(PLACE::CoinsByAds, {{"Coins", 4}});
    Fly(PLACE::CoinsByAds);
    std::set<std::pair<int, int>> seen;
    size_t most = 0;
    // Twelve seconds, looked at frame by frame, because a pulse lives for a short time and a check
    // at the end would find none.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        PassFrames(1, Frame);
        const std::set<std::pair<int, int>> now = PulsePositions();
        seen.insert(now.begin(), now.end());
        most = std::max(most, controller->PulsesShown());
    }
    // Arrivals 0, 1 and 2 of the line, 50 units apart on both axes from the centre.
    const Engine::Vector3 at = UI::RectWorldPosition(*centre);
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{x, y}, {x + 50, y + 50}, {x + 100, y + 100}}));
    // At some moment all three pulses were up together, so an earlier one is still showing when
    // the last icon lands.
    EXPECT_EQ(most, 3u);
    EXPECT_EQ(controller->PulsesShown(), 0u);
    // The pulses are children of the centre rect, so none left there means that their objects were
    // removed and not just hidden.
    EXPECT_EQ(centre->ChildCount(), 0u);
}

TEST_F(CurrencyFlyControllerTest, APlaceThatPaysNothingFliesNothing) {
    // No rewards were set for this place, so there is no line to fly.
    Fly(PLACE::CoinsByAds);
    PassFrames(4 * 60, Frame);
    EXPECT_TRUE(PulsePositions().empty());
}

TEST_F(CurrencyFlyControllerTest, DisabledItsPulsesGoAndNoMoreStart) {
    ads->SetPlaceRewards(PLACE::CoinsByAds, {{"Coins", 1}});
    Fly(PLACE::CoinsByAds);
    // Waits for the first pulse, for six seconds at most, so a flight that never lands fails the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 6 * 60 && controller->PulsesShown() == 0; ++frame) PassFrames(1, Frame);
    ASSERT_EQ(controller->PulsesShown(), 1u);
    // Disabled in the middle of a pulse, the moment when something could be left behind under a
    // rect the controller does not own.
    controller->GameObject().SetActive(false);
    PassFrames(1, Frame);
    EXPECT_EQ(controller->PulsesShown(), 0u);
    EXPECT_EQ(centre->ChildCount(), 0u);
    // Four more seconds give a late pulse the time to appear, and none may.
    PassFrames(4 * 60, Frame);
    EXPECT_EQ(centre->ChildCount(), 0u);
}

}  // namespace
}  // namespace Tintora::EconomyTests
