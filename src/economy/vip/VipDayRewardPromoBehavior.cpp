#include "economy/vip/VipDayRewardPromoBehavior.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Economy {
namespace {

constexpr double HoursToNextDay = 24.0;

}  // namespace

bool VipDayRewardPromoBehavior::IsDayRewardReady() {
    if (!Engine::Preferences::HasKey(GiveTimeKey)) return true;
    const std::string text = Engine::Preferences::GetString(GiveTimeKey);
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Log::Warning(std::string("VipDayRewardPromoBehavior: the stored time of the next reward is not a tick "
                                         "count, so the reward is ready: ") +
                             text);
        return true;
    }
    return Engine::DateTime::Now().Ticks() >= ticks;
}

void VipDayRewardPromoBehavior::OnGiveReward() {
    const Engine::DateTime next = NextRewardTime(Engine::DateTime::Now());
    Engine::Preferences::SetString(GiveTimeKey, std::to_string(next.Ticks()));
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("VipDayRewardPromoBehavior: the time of the next VIP day reward was not saved: " +
                           saved.error);
    }
}

Engine::DateTime VipDayRewardPromoBehavior::NextRewardTime(const Engine::DateTime& givenAt) {
    return givenAt.AddHours(HoursToNextDay).Date().AddHours(NextRewardHour);
}

}  // namespace Tintora::Economy
