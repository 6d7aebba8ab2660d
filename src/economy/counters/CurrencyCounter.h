#pragma once
// The balance label of one currency that rewards fly to. While enabled it is bound in the ledger
// (the latest enabled counter of a currency is the one flights aim at). It shows the balance as
// it changes, except while hold-backs are pending: then it keeps its number until a record
// starts (the first icon of a flight lands), and counts from there to the new number over the
// record's time, or until the last record is cancelled, when it shows the balance at once. Each
// landing icon of an animating record gives the icon a little punch.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/counters/CurrencyCounterWaitingData.h"
#include "economy/counters/ICurrencyCounter.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class CurrencyCounter final : public Engine::Component, public ICurrencyCounter {
public:
    static constexpr float ArrivalPunch = 0.25f;
    static constexpr double ArrivalPunchSeconds = 0.2;

    // Scene settings.
    CURRENCY currentCurrency = CURRENCY::Coins;
    Engine::Ref<UI::UniversalText> currencyCountText;
    Engine::Ref<Engine::SceneObject> iconRectTransform;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    CURRENCY Currency() const override { return currentCurrency; }
    Engine::Ref<Engine::SceneObject> GetIconRect() const override { return iconRectTransform; }
    std::shared_ptr<ICurrencyCounterWaitingData> CreateWaiting(const std::string& waitReason, bool animate) override;

    // The number shown now.
    int ShownAmount() const { return _currentAmount; }
    size_t PendingRecords() const { return _pending.size(); }

private:
    void OnBalanceChanged(CURRENCY currency, int balance);
    void StartCount(CurrencyCounterWaitingData& record);
    void CancelRecord(CurrencyCounterWaitingData& record);
    void PlayArrival();
    // Takes the record out of the pending set; false when it was not pending.
    bool RemovePending(const CurrencyCounterWaitingData& record);
    int Balance() const;
    void Show(int amount);
    std::string CurrencyName() const;

    Engine::Ref<ICurrencyLedger> _ledger;
    std::optional<Engine::SubscriptionId> _balanceSubscription;
    std::vector<std::shared_ptr<CurrencyCounterWaitingData>> _pending;
    int _currentAmount = 0;
    Engine::Tween _count;
    bool _bound = false;
};

}  // namespace Tintora::Economy
