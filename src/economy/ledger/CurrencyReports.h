#pragma once
// The ledger's analytics reports: every grant and spend with the reason's name as the item
// type, and every balance once per load. The level sent is the Level balance + 1, as text.

#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/IAnalyticsManager.h"

namespace Tintora::Economy {

struct ResourceChange {
    CURRENCY currency;
    int amount = 0;
    std::string itemId;
    REASON reason;
    PLACE place;
    int balanceAfter = 0;
};

class CurrencyReports final {
public:
    CurrencyReports() = delete;

    // "tn_resources_add".
    static void ResourceAdd(Analytics::IAnalyticsManager& analytics, const ResourceChange& change, int levelBalance);
    // "tn_resources_remove".
    static void ResourceRemove(Analytics::IAnalyticsManager& analytics, const ResourceChange& change, int levelBalance);
    // "tn_resources_balance".
    static void ResourcesBalance(Analytics::IAnalyticsManager& analytics, CURRENCY currency, int balance,
                                 int levelBalance);

private:
    static void ResourceEvent(Analytics::IAnalyticsManager& analytics, const char* eventKey,
                              const ResourceChange& change, int levelBalance);
    static std::string LevelText(int levelBalance);
};

}  // namespace Tintora::Economy
