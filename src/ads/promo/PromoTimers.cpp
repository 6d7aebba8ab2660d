/*
 * Turns a promo's end date into a countdown text. Binding stores the promo manager and config;
 * each frame then feeds the clock, and only a due tick subtracts the current time from the end
 * date and writes the formatted result. Until a config is bound, updates leave the text alone.
 */
#include "ads/promo/PromoTimers.h"

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace Tintora::Ads {
namespace {

float UnscaledDelta(const Engine::Component& component) {
    return static_cast<float>(component.OwnerLoop().FrameTime().UnscaledDeltaTime());
}

std::string TimeLeftText(const IPromoManager* promos, const PromoConfig& config, std::string_view prefix) {
    if (!promos) return {};
    return PromoTimerFormat::Text(prefix, promos->GetPromoEndDate(config) - Engine::DateTime::Now());
}

}  // namespace

std::string PromoTimerFormat::Text(std::string_view prefix, Engine::TimeSpan left) {
    if (left.Ticks() <= 0) return {};
    // Whole days are folded into the hours: 1 day 3 hours left gives 27, not 3.
    const int64_t hours = left.Ticks() / Engine::TicksPerHour;
    return std::string(prefix) + " " + Engine::Format("{0}:{1:D2}:{2:D2}", hours, left.Minutes(), left.Seconds());
}

bool PromoTimerClock::Tick(float unscaledDeltaSeconds) {
    _updateTimer -= unscaledDeltaSeconds;
    if (_updateTimer >= 0.0f) return false;
    // The wait restarts in full and the overshoot is dropped: a timer at -0.02 becomes 1.0, not
    // 0.98. Starting at 0, it is due on the first frame with a positive delta.
    _updateTimer = PromoTimerFormat::RefreshSeconds;
    return true;
}

void PromoTimerText::Start() {
    UI::UniversalText::Start();
    if (!promoID.empty()) Init(promoID);
}

void PromoTimerText::Init(const std::string& initialPromoID) {
    promoID = initialPromoID;
    _promoManager = Core::ServiceLocator::Get<IPromoManager>();
    // Without a manager the config is empty, and that alone keeps Update from running.
    _promoConfig = _promoManager ? _promoManager->GetPromoConfigByID(promoID) : std::nullopt;
    if (textTag.empty()) return;
    if (const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>()) {
        _bakedString = texts->GetTranslation(textTag);
    }
}

void PromoTimerText::Update() {
    if (!_promoConfig || !_clock.Tick(UnscaledDelta(*this))) return;
    _timerString = TimeLeftText(_promoManager, *_promoConfig, _bakedString);
    SetText(_timerString);
}

void PromoTimerHandler::Init(const PromoConfig& promoConfig) {
    _promoManager = Core::ServiceLocator::Get<IPromoManager>();
    _promoConfig = promoConfig;
}

void PromoTimerHandler::Update() {
    if (!_promoConfig || !_clock.Tick(UnscaledDelta(*this))) return;
    _timerString = TimeLeftText(_promoManager, *_promoConfig, {});
    // The string is stored first, so TimerString stays current even when no text is attached.
    if (UI::UniversalText* text = _text.Get()) text->SetText(_timerString);
}

}  // namespace Tintora::Ads
