#pragma once
// What stands around the offer wall in the game: the button that opens it, the banner that shows
// only while offers are available, and the promo condition that lets an offer promo show only
// then.

#include "ads/offers/IOfferService.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Ads {

// Opens the offer wall; reports the click as "tn_btn_click" with "pr_content_id" = "ShowOffers".
// While the wall has no offers (or the wall reports an error) its note, when set, tells the player
// so.
class ShowOffersWindowButton final : public UI::ButtonClickListener, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ShowOffersWindowButton, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_offerService),
                            TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    static constexpr const char* ClickContentId = "ShowOffers";
    static constexpr const char* NoOffersMessage = "ShowOffersWindowButton: no offers are available now";

    // Template setting, optional: shown while the wall can't open.
    Engine::Ref<Engine::SceneObject> _noOffersNote;

    void Start() override;
    void OnButtonClick() override;

private:
    void ShowNoOffersNote() const;

    Engine::Ref<IOfferService> _offerService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
};

// Shows its banner exactly while the offer service has offers, checked each time the component is
// enabled and at every availability notice while it is enabled. It sits on an object that stays
// active (the banner is another object), so that a hidden banner comes back with offers; it
// leaves the service's notices when disabled or destroyed.
class OffersBannerDeactivator final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(OffersBannerDeactivator, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_offerService))
public:
    // Template setting: the banner shown while offers are available.
    Engine::Ref<Engine::SceneObject> _banner;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void UpdateStatus();

private:
    void Unsubscribe();

    Engine::Ref<IOfferService> _offerService;
    Engine::SubscriptionId _availableSubscription = 0;
};

// An offer promo's condition: it may show only while the offer service has offers.
class OfferCustomPromo final : public Engine::Component, public IPromoCustomBehavior {
public:
    void InitPromo(const PromoConfig& /*initialPromoConfig*/) override {}
    bool CanBeShowed() const override;
};

}  // namespace Tintora::Ads
