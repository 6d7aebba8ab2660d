/*
 * Fills the count label first, then looks up the currency's icon address and hands it to the
 * IconLoader on the holder. Each later step depends on the one before, and a failed one logs an
 * error and returns with the count already set.
 */
#include "ui/iconsfly/SingleCurrencyWithIconView.h"

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "ui/IconLoader.h"

namespace Tintora::UI {

void SingleCurrencyWithIconView::Init(const Economy::CurrencyReward& currencyReward) {
    if (Engine::UI::Text* label = _countText.Get()) label->SetText(std::to_string(currencyReward.count));
    const std::optional<CURRENCY> currency = currencyReward.CurrencyType();
    const std::string currencyName = currency ? EnumToString(*currency) : std::string();
    const auto* currencies = Core::ServiceLocator::Get<Economy::ICurrencyManager>();
    const std::string address =
        currencies && currency ? currencies->GetCurrencyIconAddress(*currency, true) : std::string();
    // An empty address covers three cases: the reward has no currency type, no currency manager is
    // registered, or the manager returned no address. In the first case the logged type is empty.
    if (address.empty()) {
        Engine::Log::Error(Engine::Format("SingleCurrencyWithIconView Can't load a currency icon! type: {0}", currencyName),
                           this);
        return;
    }
    Engine::SceneObject* holder = _iconParent.Get();
    if (IconLoader* loader = holder ? holder->GetComponent<IconLoader>() : nullptr) {
        loader->LoadAsync(address);
        return;
    }
    const std::string holderName = holder ? holder->Name() : std::string();
    // The message tells a missing holder from a holder without an IconLoader.
    const char* message = holder ? "SingleCurrencyWithIconView iconLoader == null _iconParent {0} {1}"
                                 : "SingleCurrencyWithIconView _iconParent == null _iconParent {0} {1}";
    Engine::Log::Error(Engine::Format(message, holderName, currencyName), this);
}

}  // namespace Tintora::UI
