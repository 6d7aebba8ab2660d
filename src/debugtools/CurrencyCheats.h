#pragma once
// Currency cheats: a button that adds the amount typed in its input field of the currency chosen
// in its list, and the console action "Add Currency", which adds the console variable
// "CurrencyCount" of the currency in "Currency". Both add through the currency manager with the
// cheat reason at the project place. The console action does nothing outside a debug build or
// without a currency manager.

#include <optional>
#include <string_view>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::DebugTools {

// A whole number, blanks around it allowed; nothing for any other text.
std::optional<int> ParseAmount(std::string_view text);

class ButtonAddCurrencyCheat : public UI::ButtonClickListener {
public:
    Engine::Ref<Engine::UI::Dropdown> _currencyList;
    Engine::Ref<Engine::UI::InputField> _amountInput;

    // An empty list is filled with every currency's name.
    void OnEnable() override;
    // A currency the list names and a whole amount are added; anything else adds nothing (logged).
    void OnButtonClick() override;
};

struct ConsoleCurrencyCheatVars {
    static constexpr const char* CurrencyVariable = "Currency";
    static constexpr const char* CountVariable = "CurrencyCount";
    CURRENCY Currency = CURRENCY::Noads;
    int CurrencyCount = 50;
};

class ConsoleCurrencyAddCheats : public Engine::Component {
public:
    static constexpr const char* ActionName = "Add Currency";

    ConsoleCurrencyCheatVars Vars;

    // Registers the action and its variables at the end of the frame it starts in.
    void Start() override;
    void OnDestroy() override;
    void AddCurrency() const;

private:
    Engine::Routine RegisterAtEndOfFrame();
    void Register();

    bool _registered = false;
};

}  // namespace Tintora::DebugTools
