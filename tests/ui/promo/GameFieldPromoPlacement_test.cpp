/*
 * Checks when a promo placement on the game field asks the promo manager about its place, and how
 * long it holds the touch lock meanwhile. The placement waits for a number of CheckDone calls or
 * for a delay, then asks once and releases the lock. The lock is static state shared by all tests,
 * so each placement has to let it go before the next begins. A last, separate test goes through
 * promo addresses that are accepted or refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "support/SteppedLoop.h"
#include "ui/promo/GameFieldPromoPlacement.h"
#include "ui/promo/PromoAddress.h"

using namespace Tintora;
using namespace Tintora::UI;

namespace {

// Stands in for the promo manager and records every place it is asked about, in order. The other
// methods do nothing or give fixed answers.
class CheckedPlaces final : public Engine::Component, public Ads::IPromoManager {
public:
    void CheckPromoPlacement(PLACE place) override { checks.push_back(place); }
    void CompletePromo(const Ads::PromoConfig&) override {}
    bool IsPromoCanBeShowed(const Ads::PromoConfig&) const override { return true; }
    std::vector<Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    void ShowPromo(const Ads::PromoConfig&) override {}
    std::vector<PLACE> checks;
};

class FieldPlacement : public ::testing::Test {
protected:
    FieldPlacement() {
        promos = &frames.Create("Promos").AddComponent<CheckedPlaces>();
        // Bound before a placement is enabled, because a placement with no wait asks the manager
        // straight away.
        Core::ServiceLocator::Bind<Ads::IPromoManager>(promos);
    }
    GameFieldPromoPlacement& Place(int checkCount, float delay, bool lock) {
        Engine::SceneObject& field = frames.Create("Field");
        // The object is inactive while the fields are set, so the placement sees all of them when
        // it is enabled by the last SetActive. That call also takes the lock if one is wanted.
        field.SetActive(false);
        auto& placement = field.AddComponent<GameFieldPromoPlacement>();
        placement._place = PLACE::ContentPercent10;
        placement._checkCount = checkCount;
        placement._showDelay = delay;
        placement._lockGameField = lock;
        field.SetActive(true);
        return placement;
    }

    TestSupport::SteppedLoop frames;
    CheckedPlaces* promos = nullptr;
};

// The check comes on the step that reaches the count exactly, once per enabling, and lets the
// field's touches go.
TEST_F(FieldPlacement, ChecksOnTheStepThatReachesItsCount) {
    struct Case {
        int checkCount;
        std::vector<size_t> checksAfterEachStep;
    };
    // With a count of 2 the first step gives no check, the second gives one and the third adds
    // none. With a count of 0 the lock is already free after Place, and later steps do not repeat
    // the check.
    for (const Case& c : {Case{2, {0, 1, 1}}, Case{0, {1, 1, 1}}}) {
        SCOPED_TRACE(c.checkCount);
        promos->checks.clear();
        GameFieldPromoPlacement& placement = Place(c.checkCount, 0.0f, true);
        EXPECT_EQ(Core::UITouchBlockerHandler::TouchLocked(), c.checkCount > 0);
        for (size_t step = 0; step < c.checksAfterEachStep.size(); ++step) {
            placement.CheckDone();
            EXPECT_EQ(promos->checks.size(), c.checksAfterEachStep[step]) << "after step " << step + 1;
        }
        EXPECT_EQ(promos->checks.front(), PLACE::ContentPercent10);
        EXPECT_FALSE(Core::UITouchBlockerHandler::TouchLocked());
        // Ends this placement before the next case, since its object stays in the scene.
        placement.GameObject().SetActive(false);
    }
}

TEST_F(FieldPlacement, ADelayedCheckWaitsForGameTime) {
    Place(0, 1.0f, true);
    // The delay of 1.0 ends between step 49 and step 51, so one step is about 1.0 / 50 = 0.02 of
    // game time.
    frames.Step(49);
    EXPECT_TRUE(promos->checks.empty());
    EXPECT_TRUE(Core::UITouchBlockerHandler::TouchLocked());
    frames.Step(2);
    EXPECT_EQ(promos->checks.size(), 1u);
    EXPECT_FALSE(Core::UITouchBlockerHandler::TouchLocked());
}

// Disabled before its check (the player left the picture), the placement lets the field's
// touches go: a counted lock left behind would hold every later touch.
TEST_F(FieldPlacement, DisabledBeforeItsCheckItReleasesItsTouchLock) {
    for (const float delay : {0.0f, 1.0f}) {
        // Covers both ways of waiting: a count of 3 that no step reaches, and a count of 0 with a
        // delay that has not run out.
        GameFieldPromoPlacement& placement = Place(delay > 0.0f ? 0 : 3, delay, true);
        ASSERT_TRUE(Core::UITouchBlockerHandler::TouchLocked());
        placement.GameObject().SetActive(false);
        EXPECT_FALSE(Core::UITouchBlockerHandler::TouchLocked()) << delay;
        // Sixty steps go well past the point where a delayed check would have come.
        frames.Step(60);
        EXPECT_TRUE(promos->checks.empty()) << "no check after the disabling";
    }
}

TEST(PromoAddress, OnlyPlainRelativeAddressesPass) {
    struct Case {
        const char* address;
        bool safe;
    };
    // Dots, dashes and underscores inside a name pass. Refused are the empty address, a ".."
    // segment, a leading slash, an empty segment, a colon and a backslash.
    for (const Case& c : {Case{"PromoBehaviors/OneShowPerDay/DailyBonus", true}, Case{"Banners/a.b-c_d", true},
                          Case{"", false}, Case{"../Popups/Shop", false}, Case{"Banners/../../etc", false},
                          Case{"/etc/passwd", false}, Case{"Banners//Daily", false}, Case{"https://cdn/x", false},
                          Case{"file:Banners", false}, Case{"C:Banners", false}, Case{"Banners\\Daily", false}}) {
        EXPECT_EQ(PromoAddress::IsSafe(c.address), c.safe) << c.address;
    }
}

}  // namespace
