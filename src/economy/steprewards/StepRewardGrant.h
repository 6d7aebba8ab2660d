#pragma once
// The grant of one step of a reward ladder (the step ladder and the trophy road): each currency
// reward of the step is added through the ledger as a progress reward, its item id the step's
// number, and the step is recorded as taken. The save's writes are held from the first grant to
// the record, so a write made in between (the ledger's own, or one that fell due) never holds
// the balance without the record: whenever the game is killed, the stored document has both or
// neither, and a step is never given twice. The write is made as the hold ends, also in place
// of one that was waiting for its moment.

#include <functional>
#include <vector>

#include "core/contracts/CurrencyReward.h"

namespace Tintora::Core {
class ISaveService;
}

namespace Tintora::Economy {

class ICurrencyManager;

// `record` marks the step as taken; it runs after the grants, under the same hold.
void GrantStepRewards(ICurrencyManager& ledger, Core::ISaveService* save, const std::vector<CurrencyReward>& rewards,
                      int stepId, const std::function<void()>& record);

}  // namespace Tintora::Economy
