#pragma once
// For a game test about something else entirely (a fixed script of taps or clicks on the lobby,
// a screenshot of the lobby settling): the day's daily bonus, the feature promos shown once a day
// and rate-us count as seen in the data folder, as after a player closed them, so the promo
// manager does not bring them over the lobby. A data folder that has preferences of its own keeps them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/build/PromoPrefabs.h"
#include "ads/promo/rateus/RateUsPromo.h"
#include "economy/build/EconomyPrefabs.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/time/DateTime.h"
#include "platform/AppVersion.h"
#include "ui/promo/OneShowPerDay.h"

namespace AppTests {

inline void DailyBonusAlreadySeen(const std::filesystem::path& dataDir) {
    const std::filesystem::path preferences = dataDir / Engine::Preferences::FileName;
    if (std::filesystem::exists(preferences)) return;
    std::filesystem::create_directories(dataDir);
    const std::string never = std::to_string(Engine::DateTime::MaxTicks);
    std::string marks;
    for (const char* promo : {Tintora::Economy::DailyBonusPromoId, Tintora::Ads::BoostersForAdPromoId,
                              Tintora::Ads::DailyTaskPromoId, Tintora::Ads::StoryPromoId}) {
        const std::string key = std::string(Tintora::UI::OneShowPerDay::SAVE_PREFIX) + promo;
        marks += (marks.empty() ? "" : ", ") + ("\"" + key + "\": \"" + never + "\"");
    }
    // Rate-us was answered in this version.
    marks += ", \"" + std::string(Tintora::Ads::RateUsPromo::LAST_VERSION) + "\": \"" +
             Tintora::Core::Platform::CurrentAppVersion() + "\"";
    EXPECT_TRUE(Engine::Files::WriteTextAtomic(preferences, "{" + marks + "}"));
}

}  // namespace AppTests
