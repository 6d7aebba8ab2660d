/*
 * Turns typed text into a currency and a whole amount and hands both to the currency manager, from
 * a button click or from the debug console. Both routes read text through ParseAmount and
 * ConstantsConvert::StringToCurrency, and text that either of them rejects changes nothing. The
 * console component keeps its values in Vars: the console reads and writes them through callbacks,
 * and the action adds whatever they hold when it runs. Registration waits for the end of the
 * frame, and OnDestroy undoes it.
 */
#include "debugtools/CurrencyCheats.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "debugtools/DebugBuild.h"
#include "debugtools/console/DebugConsole.h"
#include "engine/Log.h"

namespace Tintora::DebugTools {
namespace {

constexpr const char* CheatItemId = "Cheat";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

// The sign is kept and zero is accepted: " 250 " gives 250 and "-5" gives -5, but "+5" gives
// nothing, because from_chars takes no plus sign.
std::optional<int> ParseAmount(std::string_view text) {
    const std::string_view number = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops at the first character it can't use, so "12a" reads as 12 with `end` on the
    // "a"; only the end check rejects it. A number too big for an int is caught by the error code.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

void ButtonAddCurrencyCheat::OnEnable() {
    Engine::UI::Dropdown* list = _currencyList.Get();
    // Options that are already there are kept, so enabling the button again doesn't list the names
    // twice.
    if (!list || !list->Options().empty()) return;
    std::vector<std::string> names;
    for (const auto& member : EnumNamesOf<CURRENCY>.members) names.emplace_back(member.name);
    list->AddOptions(names);
    list->RefreshShownValue();
}

void ButtonAddCurrencyCheat::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    const Engine::UI::Dropdown* list = _currencyList.Get();
    const Engine::UI::InputField* input = _amountInput.Get();
    if (!list || !input) return;
    // The shown caption is converted back into a currency, so the option texts must be names that
    // StringToCurrency knows.
    const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(list->CaptionText());
    const std::optional<int> amount = ParseAmount(input->Text());
    if (!currency || !amount) {
        Engine::Log::Warning("ButtonAddCurrencyCheat: no currency or no whole amount: \"" + input->Text() + "\"", this);
        return;
    }
    if (auto* currencies = Core::ServiceLocator::Get<Economy::ICurrencyManager>()) {
        currencies->AddCurrency(currency, *amount, REASON::Cheat, CheatItemId, PLACE::Project);
    }
}

void ConsoleCurrencyAddCheats::Start() { StartRoutine(RegisterAtEndOfFrame()); }

Engine::Routine ConsoleCurrencyAddCheats::RegisterAtEndOfFrame() {
    co_await Engine::WaitForEndOfFrame{};
    Register();
}

void ConsoleCurrencyAddCheats::Register() {
    DebugConsole& console = DebugConsole::Run();
    // The console holds on to these callbacks, so they test a Ref before each use. Once it is
    // empty, the getters give an empty string and the setters refuse.
    const Engine::Ref<ConsoleCurrencyAddCheats> self = this;
    console.RegisterVariable({ConsoleCurrencyCheatVars::CurrencyVariable,
                              [self] { return self ? EnumToString(self->Vars.Currency) : std::string(); },
                              [self](std::string_view text) {
                                  const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(text);
                                  if (!self || !currency) return false;
                                  self->Vars.Currency = *currency;
                                  return true;
                              }});
    console.RegisterVariable({ConsoleCurrencyCheatVars::CountVariable,
                              [self] { return self ? std::to_string(self->Vars.CurrencyCount) : std::string(); },
                              [self](std::string_view text) {
                                  const std::optional<int> count = ParseAmount(text);
                                  if (!self || !count) return false;
                                  self->Vars.CurrencyCount = *count;
                                  return true;
                              }});
    console.RegisterAction(ActionName, [self] {
        if (self) self->AddCurrency();
    });
    _registered = true;
}

void ConsoleCurrencyAddCheats::AddCurrency() const {
    if (!IsDebugBuild()) return;
    auto* currencies = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    if (!currencies) return;
    // The item id here is the currency's name, while the button passes CheatItemId.
    currencies->AddCurrency(Vars.Currency, Vars.CurrencyCount, REASON::Cheat, EnumToString(Vars.Currency),
                            PLACE::Project);
}

void ConsoleCurrencyAddCheats::OnDestroy() {
    // Before the end of its first frame the component has registered nothing, and removing by name
    // could then take out entries that another one registered.
    if (!_registered) return;
    DebugConsole& console = DebugConsole::Run();
    console.RemoveAction(ActionName);
    console.RemoveVariable(ConsoleCurrencyCheatVars::CurrencyVariable);
    console.RemoveVariable(ConsoleCurrencyCheatVars::CountVariable);
    _registered = false;
}

}  // namespace Tintora::DebugTools
