#pragma once
// The coin counter as a button: a tap opens the coin shop. The counter shows only while the
// coins service is there and switched on.

#include "ui/ButtonClickListener.h"

namespace Tintora::Economy {

class ButtonCoinsPanel : public UI::ButtonClickListener {
public:
    static constexpr const char* SHOP = "Shop";

    void Awake() override;
    void OnButtonClick() override;
};

}  // namespace Tintora::Economy
