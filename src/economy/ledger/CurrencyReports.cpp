/*
 * Turns ledger changes and balances into analytics events. Grants and spends share ResourceEvent
 * and differ only in the event key, while a balance report has its own, smaller set of parameters.
 * Nothing is kept between calls, so the caller passes the Level balance each time.
 */
#include "economy/ledger/CurrencyReports.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"

namespace Tintora::Economy {

using Analytics::AnalyticsParameters;
namespace Events = Analytics::Events;
namespace Properties = Analytics::Properties;

void CurrencyReports::ResourceAdd(Analytics::IAnalyticsManager& analytics, const ResourceChange& change,
                                  int levelBalance) {
    ResourceEvent(analytics, Events::ResourcesAdd, change, levelBalance);
}

void CurrencyReports::ResourceRemove(Analytics::IAnalyticsManager& analytics, const ResourceChange& change,
                                     int levelBalance) {
    // The amount is passed on with the sign the caller gave it; the event key is what marks a
    // spend.
    ResourceEvent(analytics, Events::ResourcesRemove, change, levelBalance);
}

void CurrencyReports::ResourcesBalance(Analytics::IAnalyticsManager& analytics, CURRENCY currency, int balance,
                                       int levelBalance) {
    // The balance goes out as a number here, whereas ResourceEvent sends balanceAfter under the
    // same property as text.
    const AnalyticsParameters parameters{
        {Properties::SocialType, static_cast<int64_t>(balance)},
        {Properties::Currency, EnumToString(currency)},
        {Properties::Level, LevelText(levelBalance)},
    };
    analytics.CustomEvent(Events::ResourcesBalance, 0, parameters);
}

void CurrencyReports::ResourceEvent(Analytics::IAnalyticsManager& analytics, const char* eventKey,
                                    const ResourceChange& change, int levelBalance) {
    const AnalyticsParameters parameters{
        {Properties::Amount, std::to_string(change.amount)},
        {Properties::Currency, EnumToString(change.currency)},
        {Properties::ContentId, change.itemId},
        {Properties::ContentType, EnumToString(change.reason)},
        {Properties::Placement, EnumToString(change.place)},
        {Properties::SocialType, std::to_string(change.balanceAfter)},
        {Properties::Level, LevelText(levelBalance)},
    };
    // The amount is sent twice, as a text parameter and as the event's own value.
    analytics.CustomEvent(eventKey, change.amount, parameters);
}

std::string CurrencyReports::LevelText(int levelBalance) {
    // Widened before adding, because the largest int plus 1 would overflow; a balance of 0 is sent
    // as "1".
    return std::to_string(static_cast<int64_t>(levelBalance) + 1);
}

}  // namespace Tintora::Economy
