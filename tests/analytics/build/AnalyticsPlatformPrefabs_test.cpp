// The shipped analytics configuration against the registered templates: every template the
// desktop store names makes one platform adapter, and each adapter the build carries has a
// template.

#include "analytics/build/AnalyticsPlatformPrefabs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "analytics/AnalyticsServiceConfig.h"
#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/constants/StoreConstants.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "support/SteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

// Reads the shipped file into a default configuration. When the file is missing or unreadable, the
// failure is recorded and the defaults are returned, since a function with a return value can't
// use ASSERT.
Analytics::AnalyticsServiceConfig ShippedConfig() {
    Analytics::AnalyticsServiceConfig config;
    const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                              "AnalyticsService.json");
    EXPECT_TRUE(text) << text.error;
    if (text) {
        EXPECT_TRUE(Engine::Records::OverlayFromText(config, text.value).ok);
    }
    return config;
}

TEST(AnalyticsPlatformPrefabs, EveryTemplateTheShippedStoreNamesMakesOneAdapter) {
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    // The templates must be registered before the loop below can make objects from their
    // addresses.
    Analytics::RegisterAnalyticsPlatformPrefabs(world.loop.PrefabRegistry());
    Engine::SceneObject& parent = world.Create("AnalyticsManager");
    std::set<std::string> named;
    // The range binds to a data member of the temporary configuration, which keeps the whole
    // configuration alive for the loop. Going through a function that returns a reference would
    // not extend its life in the same way.
    for (const auto& store : ShippedConfig().Stores) {
        if (store.Store != StoreConstants::GetCurrentStore()) continue;
        for (const std::string& address : store.AnalyticsPlatformConfigTemplates) {
            SCOPED_TRACE(address);
            // insert gives false in second for an address already in the set, so a template listed
            // twice for this store fails here.
            EXPECT_TRUE(named.insert(address).second) << "named once";
            const Engine::Ref<Engine::SceneObject> made = world.loop.PrefabRegistry().Instantiate(address, &parent);
            ASSERT_TRUE(made);
            EXPECT_NE(made->GetComponentInChildren<Analytics::AnalyticsServicePlatform>(true), nullptr);
        }
    }
    // Checks the other direction. It also catches a configuration without an entry for the current
    // store: the loop above would then check nothing, and every address here would be missing from
    // the set.
    for (const char* carried : {Analytics::AppsFlyerPlatformAddress, Analytics::FirebasePlatformAddress,
                                Analytics::FacebookPlatformAddress, Analytics::ByteBrewPlatformAddress,
                                Analytics::GameAnalyticsPlatformAddress, Analytics::DataLakePlatformAddress,
                                Analytics::MetricsPlatformAddress}) {
        EXPECT_TRUE(named.contains(carried)) << carried << " is carried by the build and switched on";
    }
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
