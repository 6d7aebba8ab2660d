#pragma once
// What the game's screens and the popups shown as promotions ask of the promo manager, and the
// promotion's configuration as they read it. The ads and promotions subsystem implements the
// manager; callers look it up under this interface and cope with its absence.

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/records/Record.h"
#include "engine/time/DateTime.h"

namespace Tintora::Ads {

// One promotion as configured: where and when it may show, what it shows, and how it relates to
// other promotions. Read by field name from the promo manager's config.
struct PromoConfig {
    // The promo's identity: key of its saved facts and of its custom behaviour.
    std::string PromoID{};
    // The POPUP member name of its popup.
    std::string PopupID{};
    // A disabled promo never shows.
    bool Enabled = true;
    // Larger shows earlier in a check and stands earlier in the banner lists.
    int Priority = 0;
    // PLACE member names of the places whose check considers it.
    std::vector<std::string> Placements{};
    bool OneTimeForSession = false;
    int MinSecAfterStartSession = 0;
    // Whole days after the install moment; 0: no bound.
    int MinDaysAfterInstall = 0;
    int MaxDaysAfterInstall = 0;
    // 0: no limit.
    int MaxCompleteCount = 0;
    // 0: never; else whole days after the last completion before the counter returns to 0.
    int CompleteCounterResetDays = 0;
    // A yearly window "dd/MM" to "dd/MM", inclusive; only when both are set.
    std::string StartDate{};
    std::string EndDate{};
    // English day names ("Monday"); when not empty, the promo shows only on those days.
    std::vector<std::string> Weekdays{};
    // Minutes the promo is live from its first show; 0: no period.
    int ActivePeriod = 0;
    // Hours after the period's end before it may start anew; 0: never again.
    int ShowInterval = 0;
    // A promo that must have been completed first (stored configs spell the name with a
    // Cyrillic capital A).
    std::string АfterCompletePromo{};
    // A promo whose active period must have run out first.
    std::string AfterEndedPomo{};
    // Address of the lobby banner template; empty when the promo has none.
    std::string MainPromoBanner{};
    // Address of the shop banner template; empty when the promo has none.
    std::string ShopPromoBanner{};
    // Balances that must be at least, or at most, their counts.
    std::vector<Economy::CurrencyReward> MinCurrency{};
    std::vector<Economy::CurrencyReward> MaxCurrency{};
    // Free text read by the promo's own popup or banner.
    std::string CustomSettings{};
    // Address of the template with the promo's custom condition; empty: none.
    std::string CustomPromoBehavior{};
    // Promos after which this one is not shown in the same check.
    std::vector<std::string> DontShowAfterPromo{};
    // When not empty, it shows only right after one of these in the same check.
    std::vector<std::string> ShowOnlyAfterThisPromo{};
    // It is not shown once any of these has been completed.
    std::vector<std::string> DontShowIfCompletePromo{};

    TINTORA_RECORD(PromoConfig, PromoID, PopupID, Enabled, Priority, Placements, OneTimeForSession,
                   MinSecAfterStartSession, MinDaysAfterInstall, MaxDaysAfterInstall, MaxCompleteCount,
                   CompleteCounterResetDays, StartDate, EndDate, Weekdays, ActivePeriod, ShowInterval,
                   АfterCompletePromo, AfterEndedPomo, MainPromoBanner, ShopPromoBanner, MinCurrency, MaxCurrency,
                   CustomSettings, CustomPromoBehavior, DontShowAfterPromo, ShowOnlyAfterThisPromo,
                   DontShowIfCompletePromo)
};

class IPromoManager {
    TINTORA_BINDABLE(Tintora::Ads::IPromoManager)
public:
    virtual ~IPromoManager() = default;
    // Raised when a promo's popup is about to show for the first time of its active period.
    Engine::EventSource<const PromoConfig&>& PromoStarted() { return _promoStarted; }
    // Raised after a completion was recorded.
    Engine::EventSource<const PromoConfig&>& PromoCompleted() { return _promoCompleted; }

    // The moment the game was first started on this device.
    virtual Engine::DateTime InstallDate() { return Engine::DateTime::Now(); }
    // Shows the promos configured for the place that may show now, highest priority first, and
    // the place's banner; nothing when none applies.
    virtual void CheckPromoPlacement(PLACE place) = 0;
    // Counts a completion of the promo and stores its date.
    virtual void CompletePromo(const PromoConfig& config) = 0;
    // The promos with a lobby banner that may show now, highest priority first.
    virtual std::vector<PromoConfig> GetAllPromoMainBanners() const { return {}; }
    // The promos with a shop banner that may show now, highest priority first.
    virtual std::vector<PromoConfig> GetAllPromoShopBanners() const = 0;
    // The promo of that id; none when there is none.
    virtual std::optional<PromoConfig> GetPromoConfigByID(const std::string& id) const = 0;
    // The end of the promo's active period; now when it has none or has not started.
    virtual Engine::DateTime GetPromoEndDate(const PromoConfig& /*config*/) const { return Engine::DateTime::Now(); }
    // Whether the promo may show now.
    virtual bool IsPromoCanBeShowed(const PromoConfig& config) const = 0;
    // Sets the promo's completion counter back to 0.
    virtual void ResetCompleteCounterByID(const std::string& /*promoID*/) {}
    // Shows every promo of that id, without testing its conditions.
    virtual void ShowPromo(const std::string& /*promoID*/) {}
    // Shows the promo's popup or behaviour, without testing its conditions.
    virtual void ShowPromo(const PromoConfig& config) = 0;

private:
    Engine::EventSource<const PromoConfig&> _promoStarted;
    Engine::EventSource<const PromoConfig&> _promoCompleted;
};

// A promo's own condition, made from the template its config names: it takes the promo's config
// once it exists and is asked at every test of the promo's conditions.
class IPromoCustomBehavior {
public:
    virtual ~IPromoCustomBehavior() = default;
    virtual void InitPromo(const PromoConfig& initialPromoConfig) = 0;
    virtual bool CanBeShowed() const = 0;
};

// A promo banner's view: it takes the promo's config right after its template was made.
class IPromoView {
public:
    virtual ~IPromoView() = default;
    virtual void Init(const PromoConfig& config) = 0;
};

}  // namespace Tintora::Ads
