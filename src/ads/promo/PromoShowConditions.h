#pragma once
// The show conditions of a promo, tested in a fixed order; the first that fails names the
// reason, and a promo with no failing condition may show. Testing the active period also ends
// it: a promo whose repeat interval has passed loses its start date, so its next show starts a
// new period.

#include <optional>
#include <string>
#include <string_view>

#include "ads/promo/PromoSaveVO.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IPromoManager.h"
#include "engine/time/DateTime.h"

namespace Tintora::Ads {

namespace PromoReasons {
inline constexpr std::string_view Disabled = "Promo Disabled";
inline constexpr std::string_view MinCurrency = "MinCurrency";
inline constexpr std::string_view MaxCurrency = "MaxCurrency";
inline constexpr std::string_view MinDaysAfterInstall = "MinDaysAfterInstall";
inline constexpr std::string_view MaxDaysAfterInstall = "MaxDaysAfterInstall";
inline constexpr std::string_view MinSecAfterStartSession = "MinSecAfterStartSession";
inline constexpr std::string_view Weekdays = "Weekdays";
inline constexpr std::string_view StartDateEndDate = "StartDate EndDate";
inline constexpr std::string_view ActivePeriod = "ActivePeriod";
inline constexpr std::string_view AfterCompletePromo = "АfterCompletePromo";  // a Cyrillic capital A first
inline constexpr std::string_view AfterEndedPromo = "AfterEndedPomo";
inline constexpr std::string_view MaxCompleteCount = "MaxCompleteCount";
inline constexpr std::string_view Custom = "CUSTOM";
inline constexpr std::string_view PreviousPromo = "PreviousPromo";
inline constexpr std::string_view RelationCompletePrefix = "Dont show promo, because relation promo complete: ";
}  // namespace PromoReasons

// What the conditions of one promo are tested against.
struct PromoFacts {
    Engine::DateTime now;
    Engine::DateTime installDate;
    double secondsSinceStart = 0.0;
    // The promo shown last in the current check; none before the first check.
    const std::optional<std::string>* lastShownPromo = nullptr;
    // Null: balances read -1, as for a currency that is not configured.
    const Economy::ICurrencyManager* currencies = nullptr;
    // The promo's custom condition once made; null: it passes.
    const IPromoCustomBehavior* custom = nullptr;
    // The promo its AfterEndedPomo names, when configured.
    const PromoConfig* afterEnded = nullptr;
};

class PromoShowConditions final {
public:
    PromoShowConditions(PromoSaveVO& save, const PromoFacts& facts) : _save(save), _facts(facts) {}

    // The reason of the first failing condition; empty when every one passes.
    std::string FailingReason(const PromoConfig& config) const;

private:
    bool CurrenciesFail(const PromoConfig& config, bool minimum) const;
    int Balance(const Economy::CurrencyReward& reward) const;
    int DaysSinceInstall() const;
    bool WeekdayFails(const PromoConfig& config) const;
    bool WindowFails(const PromoConfig& config) const;
    // Fails while the period is over and its interval runs; a passed interval ends the start.
    bool ActivePeriodFails(const PromoConfig& config) const;
    bool AfterEndedFails() const;
    bool LastShownIsOneOf(const std::vector<std::string>& ids) const;
    // The first of the ids that was completed; none when none was.
    std::optional<std::string> CompletedRelation(const PromoConfig& config) const;

    PromoSaveVO& _save;
    const PromoFacts& _facts;
};

}  // namespace Tintora::Ads
