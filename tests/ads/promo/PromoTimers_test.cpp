/*
 * Checks the countdown text of a timed promo, first the formatter by itself and then the handler
 * that writes it to a text component. The handler test shows one promo and leaves the other
 * unstarted, then steps half-second frames to see when the text changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/promo/PromoTestSupport.h"
#include "ads/promo/PromoTimers.h"
#include "engine/ui/Text.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

TEST(PromoTimerFormat, HoursGoOnPastADayAndMinutesAndSecondsTakeTwoDigits) {
    struct Case {
        int64_t left;
        std::string text;
    };
    constexpr int64_t Second = Engine::TicksPerSecond;
    // Hours are not folded into days, so 27 hours stay 27, and they take no leading zero. With
    // nothing left, or less than nothing, the text is empty and even the prefix is dropped.
    for (const Case& c : {Case{100 * TicksPerHour, "Ends 100:00:00"}, Case{59 * TicksPerMinute + 59 * Second, "Ends 0:59:59"},
                          Case{27 * TicksPerHour + 4 * TicksPerMinute + 5 * Second, "Ends 27:04:05"}, Case{0, ""},
                          Case{-5 * Second, ""}}) {
        EXPECT_EQ(Ads::PromoTimerFormat::Text("Ends", Engine::TimeSpan(c.left)), c.text) << c.left;
    }
}

class PromoTimer : public PromoTest {};

// The handler counts down to the end of the promo's active period from the first frame, and
// refreshes when a second of real time has gone by since; a promo that has not started shows
// nothing.
TEST_F(PromoTimer, TheHandlerCountsDownToTheEndOfTheActivePeriod) {
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({Promo("timed", R"("ActivePeriod":6000)"), Promo("idle", R"("ActivePeriod":60)")}));
    const auto timerFor = [&](const std::string& id) -> Ads::PromoTimerHandler& {
        Engine::SceneObject& object = CreateObject("Timer " + id);
        auto& text = object.AddComponent<UI::UniversalText>();
        text.SetTextUI(&object.AddComponent<Engine::UI::Text>());
        auto& timer = object.AddComponent<Ads::PromoTimerHandler>();
        timer._text = &text;
        timer.Init(*promos.GetPromoConfigByID(id));
        return timer;
    };
    promos.ShowPromo("timed");
    Ads::PromoTimerHandler& timed = timerFor("timed");
    Ads::PromoTimerHandler& idle = timerFor("idle");
    // The period of 6000 minutes is 100 hours; half a second in, the part second is cut off and
    // 99:59:59 is left. The leading space is what remains of the format when the prefix is empty.
    PassFrames(1, 0.5);
    EXPECT_EQ(timed.TimerString(), " 99:59:59");
    EXPECT_EQ(timed._text->GetTextUI()->GetText(), " 99:59:59");
    EXPECT_EQ(idle.TimerString(), "");
    // The text holds over these two frames and changes on the next one.
    PassFrames(2, 0.5);
    EXPECT_EQ(timed.TimerString(), " 99:59:59");
    PassFrames(1, 0.5);
    EXPECT_EQ(timed.TimerString(), " 99:59:58");
}

}  // namespace
