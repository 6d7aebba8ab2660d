#pragma once
// The service configurations the desktop game ships in assets/ServiceConfigs, read as the
// game's records, for tests that check what the game shows or does against them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/coins/CoinsServiceConfig.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"

namespace AppTests {

template <class TRecord>
TRecord ShippedConfig(const std::string& serviceClass) {
    TRecord config;
    const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                              (serviceClass + ".json"));
    EXPECT_TRUE(text) << serviceClass;
    if (text) {
        EXPECT_TRUE(Engine::Records::OverlayFromText(config, text.value).ok) << serviceClass;
    }
    return config;
}

// The coins the shipped price list asks for an activity (a picture's cost type, a booster's
// price id); -1 when it lists none.
inline int ShippedCoinPrice(const std::string& id) {
    const auto coins = ShippedConfig<Tintora::Economy::CoinsServiceConfig>("CoinsService");
    for (const auto& activity : coins.CoinActivitiesDictInfos) {
        if (activity.id == id) return activity.price;
    }
    return -1;
}

}  // namespace AppTests
