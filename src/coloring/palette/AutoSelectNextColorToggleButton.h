#pragma once
// AutoSelectNextColorToggleButton: the settings switch that stores whether the palette moves on
// to the next colour by itself, kept as the balance of a currency (1 on, 0 off). A click flips
// it and stores it; the animator bool "BtnState" shows it.

#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Coloring {

class AutoSelectNextColorToggleButton : public UI::ButtonClickListener {
public:
    static constexpr const char* StateParameter = "BtnState";
    static constexpr const char* ItemId = "AutoSelectNextColor";

    // ---- scene values ----
    Engine::Ref<Engine::Animator> _animator;
    CURRENCY _currency = CURRENCY::AutoSelectNextColor;
    REASON _reason = REASON::AutoSelectNextColor;
    PLACE _place = PLACE::Settings;

    void Start() override;
    void OnButtonClick() override { OnToggle(); }
    void OnToggle();
    bool IsEnabled() const { return _isEnabled; }

private:
    void ShowState();

    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    bool _isEnabled = false;
};

}  // namespace Tintora::Coloring
