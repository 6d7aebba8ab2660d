#pragma once
// The random draws of the daily quests: a whole number in a range, and a random reward of a
// number of lines over the configured currencies with a number of units spread over them.

#include <string>
#include <vector>

#include "engine/Random.h"
#include "progression/quests/QuestsServiceConfig.h"

namespace Tintora::Progression {

// A whole number from min up to maxExclusive - 1; min itself when maxExclusive <= min.
int DrawRange(Engine::Random& random, int min, int maxExclusive);

// A random reward: as many lines as drawn within the bounds, each of a currency of the list (as
// many distinct currencies as lines while the list has enough; otherwise every currency the same
// number of times, and the rest of the lines of distinct currencies), in random order; every
// line gets 1 unit and the units drawn beyond that go to lines picked at random, so the lines
// hold the larger of the units drawn and the number of lines. No currency or no line drawn: no
// reward.
std::vector<RewardQuest> DrawRandomRewards(Engine::Random& random, const RandomRewardBounds& bounds,
                                           const std::vector<std::string>& currencies);

}  // namespace Tintora::Progression
