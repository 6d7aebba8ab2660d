#include "economy/steprewards/StepRewardGrant.h"

#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"

namespace Tintora::Economy {

void GrantStepRewards(ICurrencyManager& ledger, Core::ISaveService* save, const std::vector<CurrencyReward>& rewards,
                      int stepId, const std::function<void()>& record) {
    const Core::SaveWriteHold hold(save);
    const std::string itemId = std::to_string(stepId);
    for (const CurrencyReward& reward : rewards) {
        ledger.AddCurrency(reward.CurrencyType(), reward.count, REASON::ProgressRewards, itemId, PLACE::Progress);
    }
    record();
    // Made when the hold ends, in place of a write the ledger's requests left waiting.
    if (save) save->SaveNow();
}

}  // namespace Tintora::Economy
