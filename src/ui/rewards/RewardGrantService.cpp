/*
 * Books the rewards of a request in the currency ledger, then has other services present and save
 * them. Grant takes the rewards one by one through Credit and, where a flight is given, FlyIcons;
 * the popup and the save follow once after the loop. The ledger is the one service it can't do
 * without: when another is absent, just that service's step is dropped. Nothing is kept between
 * calls.
 */
#include "ui/rewards/RewardGrantService.h"

#include <any>
#include <memory>

#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/iconsfly/FlyToCounter.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::UI {

int RewardGrantService::Grant(const Economy::RewardGrantRequest& request) {
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    if (!ledger) {
        Engine::Log::Warning(std::string(LogPrefix) + "no currency ledger: nothing of " + request.itemId + " is granted", this);
        return 0;
    }
    int credited = 0;
    for (size_t index = 0; index < request.rewards.size(); ++index) {
        const Economy::CurrencyReward& reward = request.rewards[index];
        // A refused reward doesn't stop the others: of three rewards whose second has count 0, two
        // are credited and Grant returns 2.
        if (!Credit(*ledger, reward, request)) continue;
        ++credited;
        // Flights pair with rewards by position in the request, not by the number credited, so the
        // third reward uses flights[2] even when the second was refused. A shorter flights list
        // leaves the later rewards without icons.
        if (index < request.flights.size()) FlyIcons(*ledger, reward, request.flights[index]);
    }
    if (credited == 0) return 0;
    if (request.showPopup) ShowRewardPopup(request);
    // One save after the loop covers all the credits of the request.
    if (auto* save = Core::ServiceLocator::Get<Core::ISaveService>(true)) save->Save(false);
    return credited;
}

bool RewardGrantService::Credit(Economy::ICurrencyManager& ledger, const Economy::CurrencyReward& reward,
                                const Economy::RewardGrantRequest& request) {
    const std::optional<CURRENCY> currency = reward.CurrencyType();
    // Zero and negative counts are refused, so a grant can't take currency away.
    if (!currency || reward.count <= 0) {
        Engine::Log::Error(std::string(LogPrefix) + request.itemId + " : no reward of " + std::to_string(reward.count) +
                               " '" + reward.currencyId + "' is credited",
                           this);
        return false;
    }
    ledger.AddCurrency(currency, reward.count, request.reason, request.itemId, request.place);
    return true;
}

void RewardGrantService::ShowRewardPopup(const Economy::RewardGrantRequest& request) const {
    auto* popups = Core::ServiceLocator::Get<IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Warning(std::string(LogPrefix) + "no popups manager to show the reward of " + request.itemId, this);
        return;
    }
    // std::any holds its own copy of the rewards, so the popup doesn't depend on the caller's
    // request living on. The task is not awaited, and Grant goes on to the save without waiting
    // for the popup.
    popups->ShowPopupAsyncWithParams(POPUP::BonusGetPopup, PopupShow::STACK, PopupArgs{std::any(request.rewards)})
        .Forget();
}

void RewardGrantService::FlyIcons(const Economy::ICurrencyManager& ledger, const Economy::CurrencyReward& reward,
                                  const Economy::RewardFlight& flight) const {
    auto* icons = Core::ServiceLocator::Get<IIconsFlyService>(true);
    if (!icons) {
        // The counter must not wait for icons that won't come.
        if (flight.counterRecord) flight.counterRecord->Cancel();
        return;
    }
    // The dereference relies on Credit having accepted this reward, which it does only when the
    // currency is known; call this after a successful Credit.
    const std::string icon = ledger.GetCurrencyIconAddress(*reward.CurrencyType(), false);
    icons->FlyIcon(std::make_shared<FlyToCounter>(flight.counterRecord, 0.0f, icon, reward.count, flight.from,
                                                  flight.counter));
}

}  // namespace Tintora::UI
