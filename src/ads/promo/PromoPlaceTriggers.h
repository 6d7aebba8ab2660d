#pragma once
// Components that ask the promo manager for the promos of their place: when a button is pressed
// (PromoPlaceButton), whenever their object is enabled (PromoPlaceOnEnable), or after the player
// has left the game untouched for a while (PromoPlaceWithoutActions: the time under a popup or an
// ad is not counted, a touch, a held key or mouse button starts the count again).

#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IPromoManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {

class PromoPlaceButton final : public UI::ButtonClickListener {
public:
    PLACE place{};

    void SetPlace(PLACE newPlace) { place = newPlace; }
    void OnEnable() override;
    void OnButtonClick() override;

private:
    IPromoManager* _promoManager = nullptr;
};

class PromoPlaceOnEnable final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(PromoPlaceOnEnable, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_promoManager))
public:
    PLACE place{};

    void OnEnable() override;

private:
    Engine::Ref<IPromoManager> _promoManager;
};

class PromoPlaceWithoutActions final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(PromoPlaceWithoutActions, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_promoManager),
                            TINTORA_INJECT_PRIVATE(_popupsManager), TINTORA_INJECT_PRIVATE(_adsManager))
public:
    static constexpr float DefaultIdleSeconds = 60.0f;

    PLACE _place = PLACE::WithoutAction;
    float _seconds = DefaultIdleSeconds;

    void OnEnable() override;
    void Update() override;

    float IdleSeconds() const { return _timer; }

private:
    bool IsPaused() const;
    bool PlayerActs() const;

    Engine::Ref<IPromoManager> _promoManager;
    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<IAdsManager> _adsManager;
    float _timer = 0.0f;
};

}  // namespace Tintora::Ads
