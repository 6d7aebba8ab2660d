#pragma once
// The time left until a promo's active period ends, refreshed once a second of real time:
// PromoTimerText is a text bound to a promo id (a banner button binds it), PromoTimerHandler
// writes into a text its owner gives it, for the promo config its owner binds. The text is the
// prefix, a space and the whole hours, minutes and seconds left ("Ends in 27:04:05"), and empty
// once the end is not in the future.

#include <optional>
#include <string>
#include <string_view>

#include "core/contracts/ILocalisationManager.h"
#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/time/TimeSpan.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class PromoTimerFormat final {
public:
    PromoTimerFormat() = delete;

    // Seconds of real time between two refreshes.
    static constexpr float RefreshSeconds = 1.0f;

    // prefix + " " + hours + ":mm:ss"; empty when nothing is left.
    static std::string Text(std::string_view prefix, Engine::TimeSpan left);
};

// The refresh both timers share: the first one comes in the first frame.
class PromoTimerClock final {
public:
    // Whether the text is due for a rebuild this frame.
    bool Tick(float unscaledDeltaSeconds);

private:
    float _updateTimer = 0.0f;
};

class PromoTimerText final : public UI::UniversalText {
public:
    // Template settings: the promo id (optional: Init binds one) and the localisation key of the
    // prefix (optional).
    std::string promoID;
    std::string textTag;

    void Start() override;
    void Update() override;
    void Init(const std::string& initialPromoID);

    const std::string& TimerString() const { return _timerString; }

private:
    IPromoManager* _promoManager = nullptr;
    std::optional<PromoConfig> _promoConfig;
    std::string _bakedString;
    std::string _timerString;
    PromoTimerClock _clock;
};

class PromoTimerHandler final : public Engine::Component {
public:
    // Template setting: the text it writes.
    Engine::Ref<UI::UniversalText> _text;

    void Init(const PromoConfig& promoConfig);
    void Update() override;

    const std::string& TimerString() const { return _timerString; }

private:
    IPromoManager* _promoManager = nullptr;
    std::optional<PromoConfig> _promoConfig;
    std::string _timerString;
    PromoTimerClock _clock;
};

}  // namespace Tintora::Ads
