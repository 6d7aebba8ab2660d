#pragma once
// A currency reward earned by a view: granted through the reward-grant path, its icons flying
// from the view to the currency's counter on screen (when one is bound), which counts up as they
// land; without a view to fly from it is granted without a flight. Without the grant path the
// ledger grants it alone.

#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

// Answers whether a flight to a counter was started.
bool GrantFlyingToCounter(const CurrencyReward& reward, REASON reason, PLACE place, const std::string& itemId,
                          Engine::Ref<Engine::SceneObject> from);

}  // namespace Tintora::Economy
