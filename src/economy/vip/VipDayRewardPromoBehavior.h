#pragma once
// When the VIP day reward may be handed out again: once a day, from 06:00 of the day after the
// last one. The moment is kept in the preference store under "ViprewardGiveTime" as the tick
// count of that local time (100 ns since 0001-01-01), written as decimal text. Without the key,
// or with a value that is not a tick count, the reward is ready.
//
// A stored moment later than any a collection made now could store (the clock was set back) is
// stored anew from now: the reward is then locked until 06:00 of the next day at most, and the
// setback never lets it through early.
//
//   VipDayRewardPromoBehavior::OnGiveReward();  // collected on 5 May at 23:30
//   VipDayRewardPromoBehavior::IsDayRewardReady();  // false until 6 May 06:00

#include "engine/time/DateTime.h"

namespace Tintora::Economy {

class VipDayRewardPromoBehavior final {
public:
    VipDayRewardPromoBehavior() = delete;

    static constexpr const char* GiveTimeKey = "ViprewardGiveTime";
    // The hour of the day from which the next day's reward is ready.
    static constexpr int NextRewardHour = 6;

    static bool IsDayRewardReady();
    // Records the reward handed out now, and writes the preference store at once.
    static void OnGiveReward();
    // 06:00 of the calendar day 24 hours after the moment.
    static Engine::DateTime NextRewardTime(const Engine::DateTime& givenAt);
};

}  // namespace Tintora::Economy
