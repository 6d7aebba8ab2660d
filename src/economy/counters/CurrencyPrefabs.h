#pragma once
// The economy's templates by address: the currency icons ("Currency/<name>" small,
// "CurrencyBig/<name>" big, as the ledger gives their addresses) and the balance counters
// ("Counters/<name>") that screens load into a slot of their top bars, with the free coins button
// and the hint refill label.

#include <string>

#include "core/constants/Constants.h"

namespace Engine {
class Prefabs;
}

namespace Tintora::Economy {

inline constexpr const char* CounterAddressPrefix = "Counters/";
// The lobby's free coins button and the colouring screen's hint refill label.
inline constexpr const char* FreeCoinsButtonAddress = "Buttons/FreeCoins";
inline constexpr const char* HintRefillAddress = "Counters/HintRefill";


void RegisterCurrencyPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Economy
