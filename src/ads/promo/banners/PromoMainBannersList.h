#pragma once
// The plain list of the lobby's promo banners: one banner per promo with a lobby banner that may
// show now, made from its template under ContentContainer in the manager's order, rebuilt on
// every promo start and completion. A banner carrying a PromoBannerButton is bound to its promo.
// Without the promo manager yet, it looks again every second.

#include <string>
#include <vector>

#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class PromoMainBannersList : public Engine::Component {
public:
    static constexpr double RetrySeconds = 1.0;

    Engine::Ref<Engine::SceneObject> ContentContainer;

    void Init();
    void RefreshList();
    void Clear();

    void Start() override { Init(); }
    void OnDestroy() override;

private:
    IPromoManager* _promoManager = nullptr;
    Engine::SubscriptionId _startedSubscription = 0;
    Engine::SubscriptionId _completedSubscription = 0;
};

}  // namespace Tintora::Ads
