#pragma once
// The label beside a refilling currency: while a refill step is coming and the currency can
// refill it shows the timer object with the prefix and the time to the next step (hh:mm:ss of the
// span); otherwise it hides the timer and says the currency is full. The value text shows the
// amount of one step with the currency's name. It refreshes after every refill check and every
// change of its currency's balance while enabled.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "economy/refill/ICurrencyRefillService.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ICurrencyManager;

class CurrencyRefillTimer final : public Engine::Component {
public:
    static constexpr const char* DefaultFullKey = "Full";

    // Scene settings.
    CURRENCY _currency = CURRENCY::Hint;
    Engine::Ref<Engine::SceneObject> _timerObject;
    Engine::Ref<UI::UniversalText> _timerText;
    Engine::Ref<UI::UniversalText> _bonusValue;
    std::string _fullCurrencyLocalizationKey = DefaultFullKey;
    std::string _timerPrefixLocalizationKey;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();

private:
    void PrepareTexts();

    Engine::Ref<ICurrencyRefillService> _refill;
    Engine::Ref<ICurrencyManager> _ledger;
    std::optional<Engine::SubscriptionId> _timerSubscription;
    std::optional<Engine::SubscriptionId> _balanceSubscription;
    std::string _valueFormat;
    std::string _fullText;
    std::string _timerPrefix;
};

}  // namespace Tintora::Economy
