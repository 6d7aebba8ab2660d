#pragma once
// Shared by the timed-bonus tests: the local time set on the stepped clock (a zero offset, so
// local is UTC) and the ledger of the currencies they grant.

#include "economy/EconomyTestSupport.h"
#include "engine/time/DateTime.h"

namespace Tintora::EconomyTests {

inline constexpr const char* TimedBonusCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"Vip","DefaultValue":0}]})";

inline int64_t LocalTicks(int year, int month, int day, int hour, int minute, int second = 0) {
    return Engine::DateTime::TryCreate(year, month, day, hour, minute, second)->Ticks();
}

}  // namespace Tintora::EconomyTests
