#pragma once
// Counts a currency each time its object starts: at its first start, and on every later enable
// when so set, it adds _valueAdd to the balance; or, with a preference key and a balance of 0,
// it restores the balance from the integer stored under that key (a key the store does not
// hold restores nothing, and the count adds). The currency is a member
// name, read once at the first start, exactly as written; a name that is no member is an error
// and leaves the component inert. The zero member and a missing ledger count nothing.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"

namespace Tintora::Economy {

class UpdateCurrencyOnStart final : public Engine::Component {
public:
    // Scene settings.
    std::string _currency;
    int _valueAdd = 1;
    bool _updateOnEnbable = false;
    std::string _playerPreffID;

    void Start() override;
    void OnEnable() override;

private:
    void UpdateCurrency() const;

    std::optional<CURRENCY> _currencyType;
    bool _started = false;
};

}  // namespace Tintora::Economy
