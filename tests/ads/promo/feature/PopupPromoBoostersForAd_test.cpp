// The boosters-for-an-ad promo popup: what its settings text makes of it (a bad setting is one
// warning and keeps the default), its countdown in game time and the close two seconds after
// 00:00, and the watch button, which closes the popup whether or not an ad plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/build/PromoPrefabs.h"
#include "ads/promo/FeaturePromoTestSupport.h"
#include "ads/promo/feature/PopupPromoBoostersForAd.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/text/UniversalText.h"

namespace Tintora::PromoTests {
namespace {

using Ads::PopupPromoBoostersForAd;
constexpr POPUP Boosters = POPUP::PopupPromoBoostersForAd;
constexpr const char* PromoId = Ads::BoostersForAdPromoId;
// Counting by this prefix keeps warnings from other parts of the program out of the popup's own
// total.
constexpr const char* OwnPrefix = "PopupPromoBoostersForAd: ";

class BoostersForAd : public FeaturePromoTest {
protected:
    // Hides the base fixture's Open, which is why a plain test popup has to be opened as
    // PopupsTest::Open.
    Engine::Ref<PopupPromoBoostersForAd> Open(const std::string& settings) {
        return OpenForPromo<PopupPromoBoostersForAd>(Boosters, PromoId, settings);
    }
    static std::string TextOf(const Engine::Ref<UI::UniversalText>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const Engine::Ref<UI::UniversalText>& label) { return label && label->GameObject().ActiveSelf(); }
};

TEST_F(BoostersForAd, TheSettingsTextShapesTheOfferAndABadSettingIsOneWarningThatKeepsTheDefault) {
    // One settings text and the whole offer expected from it; fields the text doesn't mention are
    // expected at their defaults, such as 30 seconds and PLACE::Promo.
    struct Case {
        const char* settings;
        const char* iconPath;
        const char* title;  // "" when hidden
        const char* description;
        int showTime;
        PLACE place;
        const char* timer;
        int warnings;  // of the popup's own and the place converter's
    };
    const char* defaultTitle = "Free boosters";
    // Keys lose their spaces and case and a value ends at a second colon, so "TI ME:12:99" means
    // time 12. The label is minutes and seconds: 65 gives 01:05. Zero, a word and 99999999999,
    // which is beyond a 32-bit int, each keep 30. A negative time is the exception: -5 is stored,
    // with one warning and an empty label. A piece without a colon, like "broken", costs one
    // warning while the pairs on both sides of it still apply.
    const Case cases[] = {
        {"", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 0},
        {"icon:Hint, count:+5, time:45, ads:BoosterHint", "CurrencyBig/Hint", defaultTitle, "Get +5 boosters", 45,
         PLACE::BoosterHint, "00:45", 0},
        {"count: + 3", "CurrencyBig/Bomb", defaultTitle, "Get +3 boosters", 30, PLACE::Promo, "00:30", 0},
        {"time:65", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 65, PLACE::Promo, "01:05", 0},
        {"TI ME:12:99", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 12, PLACE::Promo, "00:12", 0},
        {"time:0", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"time:soon", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"time:99999999999", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"time:-5", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", -5, PLACE::Promo, "", 1},
        {"ads:Nowhere", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"icon:Rocket", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"icon:../Hint", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"description:NoSuchText", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"icon:Hint, broken, time:20", "CurrencyBig/Hint", defaultTitle, "Get +2 boosters", 20, PLACE::Promo, "00:20", 1},
        {"colour:red", "CurrencyBig/Bomb", defaultTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 1},
        {"title:TitleKey", "CurrencyBig/Bomb", KnownTitle, "Get +2 boosters", 30, PLACE::Promo, "00:30", 0},
        {"title:", "CurrencyBig/Bomb", "", "Get +2 boosters", 30, PLACE::Promo, "00:30", 0},
        {"title:Missing Key", "CurrencyBig/Bomb", "Missing Key", "Get +2 boosters", 30, PLACE::Promo, "00:30", 0},
    };
    // The default title is looked up by this key, so the translation has to be there before the
    // first popup opens.
    texts->SetTranslation("PromoBoosterForAdTitle", defaultTitle);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("settings \"") + c.settings + "\"");
        // Warnings are counted per case, so those of the previous case must go first.
        log.Clear();
        const Engine::Ref<PopupPromoBoostersForAd> popup = Open(c.settings);
        ASSERT_TRUE(popup && popup->IsShowing());
        EXPECT_EQ(popup->_iconPath, c.iconPath);
        // A hidden title counts as "", whatever text its label still holds; that is how the
        // "title:" row is told from a shown title.
        EXPECT_EQ(Shown(popup->_title) ? TextOf(popup->_title) : "", c.title);
        EXPECT_EQ(TextOf(popup->_description), c.description);
        EXPECT_EQ(popup->_showTime, c.showTime);
        EXPECT_EQ(popup->_adsPlace, c.place);
        EXPECT_EQ(TextOf(popup->_timerLabel), c.timer);
        // An unknown place or icon may be reported by the converter instead of the popup. The two
        // prefixes are summed, so a case fixes the total and not which of them spoke.
        EXPECT_EQ(WarningsStartingWith(OwnPrefix) + WarningsStartingWith("ConstantsConvert"), c.warnings);
        // A title key without a translation is shown as it is and logged under another wording, so
        // that row expects 0 warnings above and this line instead.
        EXPECT_EQ(log.ContainsSubstring("Can't find text for title key: Missing Key"), std::string(c.title) == "Missing Key");
        // The popup is closed and given two frames to go, so that the next case opens on an empty
        // stack.
        manager->CloseAllPopups();
        frames.Step(2);
    }
}

TEST_F(BoostersForAd, TheCountdownRunsInGameTimeAndClosesThePopupTwoSecondsAfterZero) {
    const Engine::Ref<PopupPromoBoostersForAd> popup = Open("time:3");
    ASSERT_TRUE(popup);
    // The first reading is taken before any time passes: the label already shows the full time
    // when the popup opens.
    std::vector<std::string> seen{TextOf(popup->_timerLabel)};
    // With the scale at 0, ten seconds go by and the label must stay at 00:03; a countdown on real
    // time would have run out here.
    frames.loop.FrameTime().SetTimeScale(0.0);
    PassGameSeconds(10.0);
    EXPECT_EQ(TextOf(popup->_timerLabel), "00:03") << "a stopped game time holds the countdown";
    frames.loop.FrameTime().SetTimeScale(1.0);
    for (int second = 0; second < 3; ++second) {
        PassGameSeconds(1.0);
        seen.push_back(TextOf(popup->_timerLabel));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    // The two checks stand on either side of the two-second limit: 1.9 seconds after 00:00 the
    // popup is still up, and at 2.1 it has closed itself.
    PassGameSeconds(1.9);
    EXPECT_TRUE(popup && popup->IsShowing()) << "the grace after 00:00";
    PassGameSeconds(0.2);
    LetClosedPopupsGo();
    EXPECT_FALSE(popup);
    // Running out completes the promo exactly once, as a close by hand does.
    EXPECT_EQ(promos->completed, std::vector<std::string>{PromoId});
}

// A popup hidden under another holds its countdown and goes on from there when it comes back;
// one closed by hand before the end is completed once and counts no further.
TEST_F(BoostersForAd, TheCountdownPausesUnderAnotherPopupAndEndsWithThePopup) {
    const Engine::Ref<PopupPromoBoostersForAd> popup = Open("time:5");
    ASSERT_TRUE(popup);
    PassGameSeconds(1.0);
    // One of the five seconds is used up when the other popup covers this one. The ten seconds
    // below would more than finish the countdown if it ran while hidden, so 4 left proves that it
    // waited.
    PopupsTest::Open(A);
    PassGameSeconds(10.0);
    EXPECT_EQ(popup->SecondsLeft(), 4);
    manager->CloseCurrentPopup();
    // Gives the covered popup a few frames to come back before time is counted again; one more
    // second then takes 4 to 3.
    frames.Step(3);
    ASSERT_TRUE(popup && popup->IsShowing());
    PassGameSeconds(1.0);
    EXPECT_EQ(TextOf(popup->_timerLabel), "00:03");
    popup->Close();
    LetClosedPopupsGo();
    // Longer than the three seconds left plus the two of grace. A countdown outliving its popup
    // would end in this span and add a second completion.
    PassGameSeconds(10.0);
    EXPECT_FALSE(popup);
    EXPECT_EQ(promos->completed, std::vector<std::string>{PromoId});
}

TEST_F(BoostersForAd, WatchPlaysTheRewardedAdOfItsPlaceWhenOneIsReadyAndClosesEitherWay) {
    struct Case {
        const char* name;
        bool ready;
        // The place comes from the "ads:BoosterHint" setting and differs from the default Promo,
        // so a popup that ignored its settings would fail here.
        std::vector<PLACE> shown;
        bool clickSent;
    };
    for (const Case& c : {Case{"ready", true, {PLACE::BoosterHint}, true}, Case{"no ad", false, {}, false}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        promos->completed.clear();
        // Readiness is set for the same place the popup will ask about, before the popup opens.
        ads->SetRewardedReady(PLACE::BoosterHint, c.ready);
        const Engine::Ref<PopupPromoBoostersForAd> popup = Open("ads:BoosterHint");
        ASSERT_TRUE(popup);
        // The list of ad calls grows over both cases. Remembering its size lets the check below
        // look at this case's calls alone: the second case starts from 1 and must add none.
        const size_t before = ads->ShowRewardedCalls().size();
        popup->OnPressWatchAds();
        popup->OnPressWatchAds();
        LetClosedPopupsGo();
        EXPECT_FALSE(popup);
        const std::vector<PLACE> calls(ads->ShowRewardedCalls().begin() + static_cast<long>(before),
                                       ads->ShowRewardedCalls().end());
        EXPECT_EQ(calls, c.shown) << "a second press on a closing popup plays nothing";
        EXPECT_EQ(log.Contains("analytics tn_ads_rewarded_button_click "), c.clickSent);
        // The warning is tied to the missing ad: it must appear when none was ready and must be
        // absent when one played.
        EXPECT_EQ(log.Contains(PopupPromoBoostersForAd::NoAdWarning), !c.ready);
        EXPECT_EQ(promos->completed, std::vector<std::string>{PromoId});
    }
}

}  // namespace
}  // namespace Tintora::PromoTests
