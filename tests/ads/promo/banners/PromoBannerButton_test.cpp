#include <gtest/gtest.h>

#include <string>

#include "ads/promo/banners/BannerTestSupport.h"
#include "ads/promo/banners/PromoBannerButton.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

class BannerButton : public PromoTest {
protected:
    Ads::PromoBannerButton& Make(const std::string& promoID, bool checkEmptyTime = false) {
        Engine::SceneObject& object = CreateObject("Button " + promoID);
        object.AddComponent<Engine::UI::Button>();
        auto& button = object.AddComponent<Ads::PromoBannerButton>();
        button.PromoID = promoID;
        button.CheckEmptyTime = checkEmptyTime;
        return button;
    }
    static constexpr double Frame = 1.0 / 60.0;
};

// A button shows while its promo may show, and with CheckEmptyTime only while the promo's
// active period runs; an unknown promo hides it with a warning.
TEST_F(BannerButton, ItShowsOnlyWhileItsPromoMayShow) {
    Launch(ConfigOf({BannerPromo("open"), BannerPromo("off", R"("Enabled":false)"), BannerPromo("timed", R"("ActivePeriod":60)")}));
    struct Case {
        std::string promo;
        bool checkEmptyTime;
        bool shown;
    };
    Engine::LogCapture log;
    for (const Case& c : {Case{"open", false, true}, Case{"off", false, false}, Case{"open", true, false},
                          Case{"timed", false, true}, Case{"unknown", false, false}}) {
        Ads::PromoBannerButton& button = Make(c.promo, c.checkEmptyTime);
        PassFrames(1, Frame);
        EXPECT_EQ(button.GameObject().ActiveSelf(), c.shown) << c.promo << (c.checkEmptyTime ? " with the end time" : "");
    }
    EXPECT_TRUE(log.Contains("PromoBannerButton: no promo unknown; the button is hidden"));
}

// Completing a promo that may be completed once hides its button; when the promo may show again
// the button shows at its next activation; a CheckEmptyTime button shows while its promo's active
// period runs.
TEST_F(BannerButton, ItFollowsItsPromosConditionsAsTheyChange) {
    Ads::PromoManagerLocal& promos =
        Launch(ConfigOf({BannerPromo("once", R"("MaxCompleteCount":1)"), BannerPromo("timed", R"("ActivePeriod":60)")}));
    Ads::PromoBannerButton& once = Make("once");
    Ads::PromoBannerButton& timed = Make("timed", true);
    PassFrames(1, Frame);
    ASSERT_TRUE(once.GameObject().ActiveSelf());
    EXPECT_FALSE(timed.GameObject().ActiveSelf()) << "not started: no end time yet";

    promos.CompletePromo(*promos.GetPromoConfigByID("once"));
    EXPECT_FALSE(once.GameObject().ActiveSelf());
    promos.ResetCompleteCounterByID("once");
    PassFrames(1, Frame);
    EXPECT_FALSE(once.GameObject().ActiveSelf()) << "a hidden button waits for its owner";
    once.GameObject().SetActive(true);
    EXPECT_TRUE(once.GameObject().ActiveSelf());

    promos.ShowPromo("timed");
    timed.GameObject().SetActive(true);
    EXPECT_TRUE(timed.GameObject().ActiveSelf());
    PassWallTime(61 * TicksPerMinute);
    PassFrames(70, Frame);
    EXPECT_FALSE(timed.GameObject().ActiveSelf()) << "its period ran out";
}

// A press shows the button's promo: its popup.
TEST_F(BannerButton, APressShowsItsPromo) {
    Launch(ConfigOf({BannerPromo("open")}));
    Ads::PromoBannerButton& button = Make("open");
    PassFrames(1, Frame);
    ASSERT_NE(button.GetButton(), nullptr);
    button.GetButton()->OnClick().Invoke();
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::Message});
}

}  // namespace
