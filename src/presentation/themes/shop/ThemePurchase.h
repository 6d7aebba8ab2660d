#pragma once
// The steps of buying a theme that every way of buying shares. The spend's result is checked
// before anything is given, and the spend and the unlock reach the save in one write made at
// once, so a game killed right after (during the coin flight) keeps the theme it paid for and
// never has the theme without the coins spent. Making it the active theme is the visible part,
// done when the purchase's animation ends (or at once without one), with its own save request.

#include <functional>
#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "presentation/themes/engine/SkinsTypes.h"
#include "presentation/themes/shop/SkinsShopConfig.h"

namespace Tintora::Themes::ThemePurchase {

// The item id and the reason and place a theme's spend is reported with.
inline constexpr REASON SpendReason = REASON::Buy;
inline constexpr PLACE SpendPlace = PLACE::Shop;

std::optional<CURRENCY> PriceCurrency(const SkinsShopElementConfig& entry);
// The balance of the entry's currency; -1 without a ledger or currency.
int Balance(const SkinsShopElementConfig& entry);
bool CanAfford(const SkinsShopElementConfig& entry);
// Spends the price; when the spend went through, calls bought and unlocks the theme, and the
// save is written at once. False with nothing given when the spend was refused (logged).
bool PayAndUnlock(const Theme& theme, int groupId, const SkinsShopElementConfig& entry,
                  const std::function<void()>& bought = {});
// Makes the named theme the active one and requests a save.
void Activate(const std::string& themeName, int groupId);

}  // namespace Tintora::Themes::ThemePurchase
