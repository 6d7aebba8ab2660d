// The promotions and the rewarded-ad bubbles react to the places the game reaches that are theirs
// and to no other, while they are enabled.

#include <gmock/gmock.h>

#include "PopupsTestSupport.h"
#include "core/contracts/IPromoManager.h"
#include "core/contracts/IRewardBubbleService.h"
#include "core/contracts/PlaceEvents.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "ui/promo/AdsAtPlaces.h"

namespace Tintora::UiTests {
namespace {

using ::testing::ElementsAre;
using Tintora::PLACE;

// Keeps the places it is asked to check, in order. Its other answers are empty or false, so it has
// no promotion to offer.
class RecordingPromos final : public Tintora::Core::Service, public Tintora::Ads::IPromoManager {
    TINTORA_LOCATOR_CLASS(Tintora::UiTests::RecordingPromos)
    TINTORA_SERVICE_BIND(Tintora::Ads::IPromoManager)
public:
    std::vector<PLACE> checked;
    void CheckPromoPlacement(PLACE place) override { checked.push_back(place); }
    void CompletePromo(const Tintora::Ads::PromoConfig&) override {}
    bool IsPromoCanBeShowed(const Tintora::Ads::PromoConfig&) const override { return false; }
    std::vector<Tintora::Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Tintora::Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    void ShowPromo(const Tintora::Ads::PromoConfig&) override {}
};

// Counts the pauses it is asked for; resuming leaves no trace.
class RecordingBubbles final : public Tintora::Core::Service, public Tintora::Ads::IRewardBubbleService {
    TINTORA_LOCATOR_CLASS(Tintora::UiTests::RecordingBubbles)
    TINTORA_SERVICE_BIND(Tintora::Ads::IRewardBubbleService)
public:
    int pauses = 0;
    void PauseCycle() override { ++pauses; }
    void PlayCycle() override {}
};

class PlaceReactions : public PopupsTest {
protected:
    // Goes through the enum's own name table, so a place added to that table is covered without a
    // change here. The table's order is also the order in which the recorded places are expected.
    void ReachEveryPlace() {
        for (const Tintora::EnumMember& member : Tintora::EnumNamesOf<PLACE>.members) {
            Tintora::Places::Reach(static_cast<PLACE>(member.value));
        }
    }
};

TEST_F(PlaceReactions, PromotionsAreCheckedAtTheirPlacesAndBubblesPausedAtAPicturesCompletionOnly) {
    auto& promos = frames.Create("Promos").AddComponent<RecordingPromos>();
    auto& bubbles = frames.Create("Bubbles").AddComponent<RecordingBubbles>();
    // Binds the fake under its interface, the same type that is unbound later in the test. Both
    // fakes are bound before the listeners exist.
    Tintora::Core::ServiceLocator::BindServicesFromComponent(promos);
    Tintora::Core::ServiceLocator::BindServicesFromComponent(bubbles);
    Engine::SceneObject& listeners = frames.Create("AdsAtPlaces");
    // Both listeners sit on one object, so a single SetActive call switches them together.
    listeners.AddComponent<Tintora::UI::PromoPlacementChecks>();
    listeners.AddComponent<Tintora::UI::RewardBubblePause>();

    ReachEveryPlace();
    // ElementsAre demands these three places in this order and no others, so a check at a fourth
    // place or a repeated one fails.
    EXPECT_THAT(promos.checked, ElementsAre(PLACE::EnterContent, PLACE::Lobby, PLACE::ContentPercent10));
    EXPECT_EQ(bubbles.pauses, 1);

    // Disabled, they hear nothing; without their services, a place costs nothing.
    listeners.SetActive(false);
    ReachEveryPlace();
    // Switched on again so that the third round tests the missing services and not the disabled
    // state.
    listeners.SetActive(true);
    Tintora::Core::ServiceLocator::Unbind<Tintora::Ads::IPromoManager>();
    Tintora::Core::ServiceLocator::Unbind<Tintora::Ads::IRewardBubbleService>();
    ReachEveryPlace();
    // The records were not cleared after the first round. The same three places and the single
    // pause therefore show that the second and third rounds added nothing.
    EXPECT_THAT(promos.checked, ElementsAre(PLACE::EnterContent, PLACE::Lobby, PLACE::ContentPercent10));
    EXPECT_EQ(bubbles.pauses, 1);
}

}  // namespace
}  // namespace Tintora::UiTests
