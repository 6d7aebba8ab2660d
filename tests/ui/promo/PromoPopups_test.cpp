/*
 * Opens real popups through the popup manager, with a scripted promo manager behind the service
 * locator, and checks when a promo popup may show, when its close completes the promo, and how the
 * day mark holds a promo back. The registered prefab carries both the popup and the once-a-day
 * trigger, so one opening exercises the two together. A test binds the promo manager if it needs
 * one, opens through OpenForPromo, steps frames until the popup is up or gone, and then reads the
 * completed ids. Day marks live in the preferences, which have to be wiped between uses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ServiceLocator.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "ui/PopupsTestSupport.h"
#include "ui/promo/ScriptedPromos.h"
#include "ui/promo/OneShowPerDay.h"
#include "ui/promo/PromoPopup.h"

using namespace Tintora;
using namespace Tintora::UI;

namespace {

using UiTests::ScriptedPromos;

constexpr POPUP PromoId = POPUP::NewSkinPromo;
constexpr POPUP OtherId = POPUP::Settings;
constexpr const char* DayPromo = "daily";

class PromoPopups : public UiTests::PopupsTest {
protected:
    PromoPopups() {
        frames.loop.PrefabRegistry().Register(
            std::string(PopupsManager::PopupsAddressPrefix) + EnumToString(PromoId), [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                Engine::SceneObject& root = parent.CreateChild("SimplePromo");
                // Kept inactive while the components are added, so the trigger already has its
                // popup and promo id when the object is activated.
                root.SetActive(false);
                auto& popup = root.AddComponent<SimplePromoPopup>();
                auto& trigger = root.AddComponent<OneShowPerDayPromoTrigger>();
                trigger._promoPopup = &popup;
                trigger._promoID = DayPromo;
                return root;
            });
        StartPopups();
        // A day mark left behind by another test would otherwise still hold the promo.
        Engine::Preferences::DeleteAll();
    }
    void BindPromos() {
        // The scene object owns the component, while the fixture and the locator hold plain
        // pointers to the same instance. A test that unbinds it therefore also has to reset
        // promos.
        promos = &frames.Create("Promos").AddComponent<ScriptedPromos>();
        Core::ServiceLocator::Bind<Ads::IPromoManager>(promos);
    }
    // The popup shown by the promo manager's way: its config handed over before it shows.
    Engine::Ref<SimplePromoPopup> OpenForPromo(bool withConfig) {
        // The init callback writes into this local by reference, so it has to run within the two
        // frames stepped below, before the function returns.
        Engine::Ref<SimplePromoPopup> made;
        manager
            ->ShowPopupAsyncWithInit(PromoId, PopupShow::STACK,
                                     [&made, withConfig](Popup& popup) {
                                         made = dynamic_cast<SimplePromoPopup*>(&popup);
                                         if (withConfig && made) made->InitPromo(Ads::PromoConfig{.PromoID = "teaser"});
                                     },
                                     {})
            .Forget();
        frames.Step(2);
        return made;
    }
    std::vector<std::string> Completed() const { return promos ? promos->completed : std::vector<std::string>{}; }

    // The wall clock is the stepped one.
    Engine::ScopedCurrentClock clockScope{frames.clock};
    ScriptedPromos* promos = nullptr;
};

TEST_F(PromoPopups, APromoPopupShowsOnlyWhileItsPromoMayAndItsOrdinaryCloseCompletesIt) {
    struct Case {
        const char* name;
        bool withConfig;
        bool withManager;
        bool canShow;
        bool shown;
        std::vector<std::string> completed;
    };
    // Without a config the popup shows even though canShow is false, and completes nothing. A
    // refused popup still completes "teaser" when its promo no longer qualifies, but with no
    // manager bound there is nobody to complete it.
    for (const Case& c : {Case{"OpenedByAButton", false, true, false, true, {}},
                          Case{"Showable", true, true, true, true, {"teaser"}},
                          Case{"NoLongerShowable", true, true, false, false, {"teaser"}},
                          Case{"NoPromoManager", true, false, true, false, {}}}) {
        SCOPED_TRACE(c.name);
        manager->CloseAllPopups();
        frames.Step();
        if (c.withManager && !promos) BindPromos();
        // The manager bound for the first case serves the next two as well; only the last case
        // takes it away.
        if (!c.withManager && promos) {
            Core::ServiceLocator::Unbind<Ads::IPromoManager>();
            promos = nullptr;
        }
        if (promos) {
            promos->completed.clear();
            promos->canShow = c.canShow;
        }
        const Engine::Ref<SimplePromoPopup> popup = OpenForPromo(c.withConfig);
        EXPECT_EQ(popup && popup->IsShowing(), c.shown);
        if (popup) popup->Close();
        frames.Step(2);
        // The reference turns false once the popup object is destroyed, so closing has to remove
        // the popup and not just hide it.
        EXPECT_FALSE(popup);
        EXPECT_EQ(Completed(), c.completed);
        EXPECT_EQ(log.Contains(PromoPopup::RefusedShowMessage), !c.shown);
        // A refusal logged by one case would otherwise be found by the next.
        log.Clear();
    }
}

// Back on top of the stack, a promo popup whose promo stopped qualifying meanwhile closes, and
// that close completes its promo.
TEST_F(PromoPopups, APromoThatStoppedQualifyingUnderAnotherPopupClosesOnReturn) {
    BindPromos();
    const Engine::Ref<SimplePromoPopup> popup = OpenForPromo(true);
    ASSERT_TRUE(popup && popup->IsShowing());
    Open(OtherId);
    // Changed only while the other popup covers the promo, so the check at opening passes and the
    // one on return fails.
    promos->canShow = false;
    manager->CloseCurrentPopup();
    frames.Step(3);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(log.Contains(PromoPopup::RefusedUnHideMessage));
    EXPECT_EQ(Completed(), std::vector<std::string>{"teaser"});
}

// The day mark is written at every close of the watched popup, also a forced one that completes
// nothing, and lets the promo show again from the next local midnight.
TEST_F(PromoPopups, TheDayMarkOfAClosedPopupHoldsThePromoUntilTheNextMidnight) {
    struct Case {
        const char* closedAt;
        int64_t untilNextShow;
    };
    constexpr int64_t Minute = Engine::TicksPerSecond * 60;
    BindPromos();
    // The hold runs to midnight and not for 24 hours: closed at 23:59 it lasts 1 minute, closed at
    // 00:01 it lasts 1440 - 1 = 1439 minutes.
    for (const Case& c : {Case{"23:59", Minute}, Case{"00:01", 24 * 60 * Minute - Minute}}) {
        SCOPED_TRACE(c.closedAt);
        // Only the first character of the label is read, so a row with any other time needs this
        // mapping extended.
        const int hour = c.closedAt[0] == '2' ? 23 : 0;
        const int minute = hour == 23 ? 59 : 1;
        frames.clock.SetUtcNowTicks(Engine::DateTime::TryCreate(2026, 3, 10, hour, minute)->Ticks());
        EXPECT_TRUE(OneShowPerDay::MayShowNow(DayPromo));
        const Engine::Ref<SimplePromoPopup> popup = OpenForPromo(true);
        ASSERT_TRUE(popup);
        promos->completed.clear();
        popup->CloseForced();
        frames.Step();
        EXPECT_TRUE(Completed().empty());
        EXPECT_FALSE(OneShowPerDay::MayShowNow(DayPromo));
        // Moves to about a second before midnight, where the mark must still hold; the second
        // added next ends it.
        frames.clock.SetUtcNowTicks(frames.clock.UtcNowTicks() + c.untilNextShow - Engine::TicksPerSecond);
        EXPECT_FALSE(OneShowPerDay::MayShowNow(DayPromo));
        frames.clock.SetUtcNowTicks(frames.clock.UtcNowTicks() + Engine::TicksPerSecond);
        EXPECT_TRUE(OneShowPerDay::MayShowNow(DayPromo));
        Engine::Preferences::DeleteAll();
    }
}

// Runs without the fixture, so it writes the mark under the prefixed key itself and removes it
// afterwards.
TEST(OneShowPerDay, AMarkThatIsNoNumberLetsThePromoShow) {
    Engine::Preferences::SetString(std::string(OneShowPerDay::SAVE_PREFIX) + "broken", "tomorrow");
    EXPECT_TRUE(OneShowPerDay::MayShowNow("broken"));
    Engine::Preferences::DeleteAll();
}

}  // namespace
