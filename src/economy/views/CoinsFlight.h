#pragma once
// Coins earned by a view: the coins of a price id granted through the reward-grant path, their
// icons flying from the view to the coin counter on screen, which counts up as they land.
// Without the grant path the coins are granted by the coins service alone, without a flight.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Economy {

void FlyCoinsToCounter(const std::string& coinsId, REASON reason, PLACE place, Engine::Ref<Engine::SceneObject> from);

}  // namespace Tintora::Economy
