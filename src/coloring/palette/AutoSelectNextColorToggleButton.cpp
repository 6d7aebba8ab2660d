/*
 * The stored balance is read once in Start; after that the bool leads, and OnToggle flips it
 * before storing and showing it.
 */
#include "coloring/palette/AutoSelectNextColorToggleButton.h"

#include "core/services/ServiceLocator.h"

namespace Tintora::Coloring {

void AutoSelectNextColorToggleButton::Start() {
    _currencyManager = Core::ServiceLocator::Get<Economy::ICurrencyManager>();
    // A missing manager or a balance other than exactly 1 reads as off.
    _isEnabled = _currencyManager && _currencyManager->GetCurrency(_currency) == 1;
    ShowState();
    UI::ButtonClickListener::Start();
}

void AutoSelectNextColorToggleButton::OnToggle() {
    _isEnabled = !_isEnabled;
    // Without a manager the switch still flips, but nothing is stored.
    if (Economy::ICurrencyManager* currencies = _currencyManager.Get()) {
        currencies->SetCurrencyBalance(_currency, _isEnabled ? 1 : 0, _reason, ItemId, _place);
    }
    ShowState();
}

void AutoSelectNextColorToggleButton::ShowState() {
    if (_animator) _animator->SetBool(StateParameter, _isEnabled);
}

}  // namespace Tintora::Coloring
