#pragma once
// For a game test about something else entirely (a fixed script of taps or clicks on the lobby,
// a screenshot of the lobby settling): the day's daily bonus counts as seen in the data folder,
// as after a player closed it, so the promo manager does not bring it over the lobby. A data
// folder that has preferences of its own keeps them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/build/EconomyPrefabs.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/time/DateTime.h"
#include "ui/promo/OneShowPerDay.h"

namespace AppTests {

inline void DailyBonusAlreadySeen(const std::filesystem::path& dataDir) {
    const std::filesystem::path preferences = dataDir / Engine::Preferences::FileName;
    if (std::filesystem::exists(preferences)) return;
    std::filesystem::create_directories(dataDir);
    const std::string key = std::string(Tintora::UI::OneShowPerDay::SAVE_PREFIX) + Tintora::Economy::DailyBonusPromoId;
    const std::string never = std::to_string(Engine::DateTime::MaxTicks);
    EXPECT_TRUE(Engine::Files::WriteTextAtomic(preferences, "{\"" + key + "\": \"" + never + "\"}"));
}

}  // namespace AppTests
