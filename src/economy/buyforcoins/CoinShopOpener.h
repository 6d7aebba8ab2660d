#pragma once
// Where the player is sent to buy: the coin shop, opened as a popup over the current screen and
// popup. The lobby keeps no page of its own for the shop, and leaving a picture's colouring
// screen for it unasked would drop what was coloured since the last save, so the shop comes to
// the player instead.

namespace Tintora::Economy::CoinShopOpener {

// Opens the shop popup, stacked over the current popup.
void OpenPopup();

}  // namespace Tintora::Economy::CoinShopOpener
