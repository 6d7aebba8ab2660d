#include "economy/steprewards/StepRewardGrant.h"

#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"

namespace Tintora::Economy {

void GrantStepRewards(ICurrencyManager& ledger, Core::ISaveService* save, const std::vector<CurrencyReward>& rewards,
                      int stepId, const std::function<void()>& record) {
    const Core::SaveWriteHold hold(save);
    // Asked for first, so that the write is due now and made once the hold ends, with the
    // grants and the record; the ledger's own requests join it.
    if (save) save->Save(true);
    const std::string itemId = std::to_string(stepId);
    for (const CurrencyReward& reward : rewards) {
        ledger.AddCurrency(reward.CurrencyType(), reward.count, REASON::ProgressRewards, itemId, PLACE::Progress);
    }
    record();
}

}  // namespace Tintora::Economy
