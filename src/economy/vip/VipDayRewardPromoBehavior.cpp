/*
 * Keeps one stored moment: OnGiveReward writes it and IsDayRewardReady compares the clock with it.
 * The check can write too, when it pulls back a moment that lies too far ahead.
 */
#include "economy/vip/VipDayRewardPromoBehavior.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Economy {
namespace {

constexpr double HoursToNextDay = 24.0;

void StoreGiveTime(const Engine::DateTime& next) {
    Engine::Preferences::SetString(VipDayRewardPromoBehavior::GiveTimeKey, std::to_string(next.Ticks()));
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("VipDayRewardPromoBehavior: the time of the next VIP day reward was not saved: " +
                           saved.error);
    }
}

}  // namespace

bool VipDayRewardPromoBehavior::IsDayRewardReady() {
    if (!Engine::Preferences::HasKey(GiveTimeKey)) return true;
    const std::string text = Engine::Preferences::GetString(GiveTimeKey);
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Parsing must use up the whole text, so "123x" is rejected, as is a number too large for 64
    // bits.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Log::Warning(std::string("VipDayRewardPromoBehavior: the stored time of the next reward is not a tick "
                                         "count, so the reward is ready: ") +
                             text);
        return true;
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    const Engine::DateTime latest = NextRewardTime(now);
    // Say 6 May 06:00 is stored and the clock goes back to 3 May 10:00: the latest possible moment
    // is 4 May 06:00, which replaces it. Equality is the normal state right after a collection and
    // passes.
    if (ticks > latest.Ticks()) {
        Engine::Log::Warning("VipDayRewardPromoBehavior: the next reward lies further ahead than a collection now "
                             "would put it (the clock was set back); it counts from now");
        StoreGiveTime(latest);
        return false;
    }
    return now.Ticks() >= ticks;
}

void VipDayRewardPromoBehavior::OnGiveReward() { StoreGiveTime(NextRewardTime(Engine::DateTime::Now())); }

Engine::DateTime VipDayRewardPromoBehavior::NextRewardTime(const Engine::DateTime& givenAt) {
    // Date() drops the time of day, so the wait varies: given on 5 May at 02:00 or at 23:30, the
    // result is 6 May 06:00.
    return givenAt.AddHours(HoursToNextDay).Date().AddHours(NextRewardHour);
}

}  // namespace Tintora::Economy
