#pragma once
// A button that stands for one promo: shown only while the promo may show (and, with
// CheckEmptyTime, while its active period still runs), refreshed on every promo start and
// completion and once a second of real time for a promo with an active period; a press shows
// the promo. A promo id the manager does not know hides the button with one warning.

#include <optional>
#include <string>

#include "ads/promo/PromoTimers.h"
#include "core/contracts/IPromoManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Ads {

class PromoBannerButton : public UI::ButtonClickListener {
public:
    static constexpr float RefreshSeconds = 1.0f;

    // Template settings.
    std::string PromoID;
    bool CheckEmptyTime = false;
    Engine::Ref<PromoTimerText> PromoTimer;

    void Init(const std::string& initialPromoID);
    void Refresh();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnButtonClick() override;

    const std::optional<PromoConfig>& Config() const { return promoConfig; }

private:
    void Listen();
    void StopListening();

    IPromoManager* _promoManager = nullptr;
    std::optional<PromoConfig> promoConfig;
    float updateTimer = 0.0f;
    Engine::SubscriptionId _startedSubscription = 0;
    Engine::SubscriptionId _completedSubscription = 0;
    IPromoManager* _listenedTo = nullptr;
};

}  // namespace Tintora::Ads
