#pragma once
// Where the player is sent to buy coins: the lobby, with the coin shop open over it. The lobby
// keeps no page of its own for the shop, so the shop page's id names the shop popup's place.

#include <string>

namespace Tintora::Economy::CoinShopOpener {

// Brings the lobby up when another screen is current, then opens the shop popup (stacked over
// whatever popup is current). shopPage is logged with the request.
void OpenInLobby(const std::string& shopPage);
// Opens the shop popup over the current popup.
void OpenPopup();

}  // namespace Tintora::Economy::CoinShopOpener
