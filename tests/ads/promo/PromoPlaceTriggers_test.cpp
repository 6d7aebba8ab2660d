/*
 * Checks when two trigger components ask the promo manager about a place: one after a minute
 * without touches, the other each time its object becomes active. The fixture launches with no
 * promos and feeds touches from a scripted source, and the tests count the manager's log lines, so
 * they measure the asking and not a popup.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/promo/PromoPlaceTriggers.h"
#include "ads/promo/PromoTestSupport.h"
#include "engine/input/ScriptedInputSource.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

class PromoTriggers : public PromoTest {
protected:
    PromoTriggers() {
        Launch(ConfigOf({}));
        RunLoop().UserInput().SetSource(&input);
    }
    size_t Checks(PLACE place) const {
        size_t count = 0;
        // The whole message is compared, and a match adds 1 to the count.
        for (const std::string& line : log.Messages()) count += line == "PromoManager CheckPromoPlacement " + EnumToString(place);
        return count;
    }
    void Tap() {
        input.FingerDown(1, {10.0f, 10.0f});
        PassSeconds(1);
        input.FingerUp(1, {10.0f, 10.0f});
        PassSeconds(1);
    }

    Engine::ScriptedInputSource input;
};

// The idle check repeats every minute of a game left alone; a tap starts the count again, and
// the time under a popup or an ad is not counted.
TEST_F(PromoTriggers, TheIdleCheckComesAfterAMinuteUntouched) {
    Engine::SceneObject& object = CreateObject("Idle");
    object.AddComponent<Ads::PromoPlaceWithoutActions>();
    for (int i = 0; i < 4; ++i) {
        PassSeconds(48);
        Tap();
    }
    EXPECT_EQ(Checks(PLACE::WithoutAction), 0u) << "a tap every 50 seconds";
    PassSeconds(60);
    EXPECT_EQ(Checks(PLACE::WithoutAction), 1u);
    PassSeconds(30);
    popups->current = POPUP::Settings;
    PassSeconds(120);
    ads->SetAdShowing(true);
    // The ad is already showing when the popup goes, so the pause has no gap: 30 seconds before it
    // and 30 after it make up the second minute.
    popups->current.reset();
    PassSeconds(120);
    ads->SetAdShowing(false);
    EXPECT_EQ(Checks(PLACE::WithoutAction), 1u) << "paused under the popup and the ad";
    PassSeconds(30);
    EXPECT_EQ(Checks(PLACE::WithoutAction), 2u);
}

TEST_F(PromoTriggers, AnObjectEnabledAgainChecksItsPlaceEachTime) {
    Engine::SceneObject& object = CreateObject("Page");
    // Made inactive before the component is added, so the place is set before the first enabling.
    object.SetActive(false);
    object.AddComponent<Ads::PromoPlaceOnEnable>().place = PLACE::Album;
    for (int i = 0; i < 3; ++i) {
        object.SetActive(true);
        object.SetActive(false);
    }
    EXPECT_EQ(Checks(PLACE::Album), 3u);
}

}  // namespace
