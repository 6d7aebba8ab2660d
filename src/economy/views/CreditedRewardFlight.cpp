/*
 * Holds a counter's waiting record from before a credit until the icons take it over. The
 * constructor opens the record, and then either Start hands it to the flight or it is cancelled,
 * by Start or by the destructor, so the counter is not left waiting.
 */
#include "economy/views/CreditedRewardFlight.h"

#include <utility>

#include "core/services/ServiceLocator.h"
#include "economy/counters/ICurrencyCounter.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "ui/iconsfly/FlyToCounter.h"
#include "ui/iconsfly/IIconsFlyService.h"

namespace Tintora::Economy {

CreditedRewardFlight::CreditedRewardFlight(CurrencyReward reward, const std::string& waitReason,
                                           Engine::Ref<Engine::SceneObject> from)
    : _reward(std::move(reward)), _from(std::move(from)) {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    const std::optional<CURRENCY> currency = _reward.CurrencyType();
    // A flight needs a source object, the ledger, a known currency and a count above 0; if one is
    // missing there is no record and Start answers false.
    ICurrencyCounter* counter = _from && ledger && currency && _reward.count > 0 ? ledger->GetCurrentCounter(*currency) : nullptr;
    if (!counter) return;
    _counterIcon = counter->GetIconRect();
    _record = counter->CreateWaiting(waitReason, true);
    _record->SetAmount(_reward.count);
}

CreditedRewardFlight::~CreditedRewardFlight() {
    if (_record) _record->Cancel();
}

bool CreditedRewardFlight::Start(bool credited) {
    // Taking the record out makes a second Start answer false and leaves the destructor nothing to
    // cancel.
    std::shared_ptr<ICurrencyCounterWaitingData> record = std::exchange(_record, nullptr);
    if (!record) return false;
    auto* icons = Core::ServiceLocator::Get<UI::IIconsFlyService>(true);
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    if (!credited || !icons || !ledger) {
        record->Cancel();
        return false;
    }
    // The currency needs no check here, since a record exists only when the constructor found one.
    const std::string icon = ledger->GetCurrencyIconAddress(*_reward.CurrencyType(), false);
    icons->FlyIcon(std::make_shared<UI::FlyToCounter>(std::move(record), 0.0f, icon, _reward.count, _from, _counterIcon));
    return true;
}

}  // namespace Tintora::Economy
