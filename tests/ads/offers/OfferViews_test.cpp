#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/build/OfferPrefabs.h"
#include "ads/offers/OfferTestSupport.h"
#include "ads/offers/OfferViews.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/Button.h"
#include "lobby/build/LobbyPrefabs.h"

using namespace Tintora;
using namespace Tintora::OfferTests;
using ::testing::ElementsAre;

namespace {

// The feed's offers block over the offer service with the scripted adapter.
class OffersBlock : public OfferTest {
protected:
    void Open(bool available) {
        Launch(OfferConfig({ScriptedPlatformAddress}), [this, available] {
            RegisterScripted(ScriptedPlatformAddress, available);
            Ads::RegisterOfferPrefabs(RunLoop().PrefabRegistry());
        });
        block = RunLoop().PrefabRegistry().Instantiate(Lobby::MyFeedOffersAddress, &CreateObject("Feed")).Get();
        ASSERT_NE(block, nullptr);
        PassFrames(1, 0.02);
        deactivator = block->GetComponentInChildren<Ads::OffersBannerDeactivator>(true);
        button = block->GetComponentInChildren<Ads::ShowOffersWindowButton>(true);
        ASSERT_NE(deactivator, nullptr);
        ASSERT_NE(button, nullptr);
    }
    bool BannerShown() const { return deactivator->_banner->ActiveSelf(); }
    bool NoteShown() const { return button->_noOffersNote->ActiveSelf(); }
    void Press() { button->GetButton()->OnClick().Invoke(); }

    Engine::SceneObject* block = nullptr;
    Ads::OffersBannerDeactivator* deactivator = nullptr;
    Ads::ShowOffersWindowButton* button = nullptr;
};

// With offers: the banner shows, the button opens the wall, and an offer completed there pays its
// coins once.
TEST_F(OffersBlock, WithOffersTheBannerShowsAndTheWallPaysOnce) {
    Open(true);
    EXPECT_TRUE(BannerShown());
    journal.clear();
    const int before = Coins();
    Press();
    EXPECT_EQ(platform->showCalls, 1);
    EXPECT_THAT(journal, ElementsAre("tn_btn_click 0 pr_content_id=ShowOffers"));
    EXPECT_FALSE(NoteShown());
    platform->RewardEvent().Raise("Coins", 120);
    PassFrames(2, 0.02);
    EXPECT_EQ(Coins(), before + 120);
    EXPECT_THAT(rewardsReported, ElementsAre("Coins 120"));
    // The wall reports it could not open: the player is told.
    platform->lastError();
    EXPECT_TRUE(NoteShown());
}

// Without offers the banner hides and a press tells the player there are none (the wall is asked
// all the same); offers that come later bring the banner back.
TEST_F(OffersBlock, WithoutOffersTheBannerHidesAndThePressSaysSo) {
    Open(false);
    EXPECT_FALSE(BannerShown());
    EXPECT_FALSE(NoteShown());
    Press();
    EXPECT_TRUE(NoteShown());
    EXPECT_TRUE(log.Contains(Ads::ShowOffersWindowButton::NoOffersMessage));
    EXPECT_EQ(platform->showCalls, 1);
    platform->BecomeAvailable();
    EXPECT_TRUE(BannerShown());
}

// The banner follows the service only while it is enabled: each enabling checks once and listens
// once, and after a disable or its destruction a notice reaches nothing.
TEST_F(OffersBlock, TheBannerLeavesTheServiceWhenDisabledOrDestroyed) {
    Open(false);
    Engine::SceneObject& card = deactivator->GameObject();
    EXPECT_EQ(offers->Available().Count(), 1u);
    deactivator->SetEnabled(false);
    deactivator->SetEnabled(true);
    EXPECT_EQ(offers->Available().Count(), 1u);

    card.SetActive(false);
    EXPECT_EQ(offers->Available().Count(), 0u);
    platform->BecomeAvailable();
    EXPECT_FALSE(BannerShown());
    card.SetActive(true);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(offers->Available().Count(), 1u);

    Engine::DestroyImmediate(*block);
    EXPECT_EQ(offers->Available().Count(), 0u);
    platform->available = false;
    platform->Available().Raise();
}

// An offer promo may show exactly while the wall has offers; without an offer service it may not.
TEST_F(OfferTest, TheOfferPromoShowsOnlyWhileOffersAreAvailable) {
    Launch(OfferConfig({ScriptedPlatformAddress}));
    auto& promo = CreateObject("Promo").AddComponent<Ads::OfferCustomPromo>();
    promo.InitPromo({});
    EXPECT_FALSE(promo.CanBeShowed());
    platform->BecomeAvailable();
    EXPECT_TRUE(promo.CanBeShowed());
    Core::ServiceLocator::Unbind<Ads::IOfferService>();
    EXPECT_FALSE(promo.CanBeShowed());
}

}  // namespace
