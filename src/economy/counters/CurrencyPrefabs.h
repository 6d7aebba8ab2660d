#pragma once
// The economy's templates by address: the currency icons ("Currency/<name>" small,
// "CurrencyBig/<name>" big, as the ledger gives their addresses) and the balance counters
// ("Counters/<name>") that screens load into a slot of their top bars, with the free coins button,
// the hint refill label, the count badge of a booster button, the start counters of the screens
// ("Counters/OnStart/<name>") and the layer of a screen's currency flights.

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
// The balance of a booster's currency on its button (the button sets the currency).
inline constexpr const char* BoosterCountAddress = "Counters/BoosterCount";
// Counts of screens shown: LobbyOpen each time the lobby shows, LevelOpen each time a picture
// opens on the colouring screen.
inline constexpr const char* StartCounterAddressPrefix = "Counters/OnStart/";
// A screen's reward flights, over the whole screen.
inline constexpr const char* CurrencyFlyAddress = "Flights/CurrencyFly";

void RegisterCurrencyPrefabs(Engine::Prefabs& prefabs);
// The flights' layer, carrier and pulse (with RegisterCurrencyPrefabs).
void RegisterCurrencyFlyPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Economy
