#pragma once
// The coin shop popup (POPUP::PopupShop): a popup without behaviour of its own; its template
// carries the shop's list and the list's opening scroll.

#include "ui/popups/Popup.h"

namespace Tintora::Economy {

class PopupShop : public UI::Popup {};

}  // namespace Tintora::Economy
