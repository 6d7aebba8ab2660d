#pragma once
// One slot of the lobby's banner carousel: it shows the banner of one promo, made from the
// promo's banner template under the slot's rectangle and given the promo's config. The slot is
// reused for another slot index and promo as the carousel scrolls. A template address that is
// no plain relative path, or a template that can't be made, leaves the slot empty (one log line),
// and an empty slot takes no presses.

#include <string>

#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Ads {

class BannerContainer : public Engine::Component {
public:
    // The slot index shown.
    int Index() const { return _index; }
    // The rectangle the banner is made under.
    Engine::Ref<Engine::SceneObject> Position;
    // The promo shown.
    PromoConfig promoConfig;

    void LoadBanner(const PromoConfig& config, int index, Engine::SceneObject& slot);
    // The banner made in the slot; null when it is empty.
    Engine::SceneObject* Banner() const;

private:
    int _index = 0;
};

}  // namespace Tintora::Ads
