#pragma once
// The templates of the analytics platform adapters: one object per adapter, with the settings the
// game ships for it. The analytics service makes the ones its config names for the build's store.

#include <string>

#include "engine/Prefabs.h"

namespace Tintora::Analytics {

inline constexpr const char* AppsFlyerPlatformAddress = "AnalyticsPlatforms/AppsFlyer";
inline constexpr const char* FirebasePlatformAddress = "AnalyticsPlatforms/Firebase";
inline constexpr const char* FacebookPlatformAddress = "AnalyticsPlatforms/Facebook";
inline constexpr const char* ByteBrewPlatformAddress = "AnalyticsPlatforms/ByteBrew";
inline constexpr const char* GameAnalyticsPlatformAddress = "AnalyticsPlatforms/GameAnalytics";
inline constexpr const char* DataLakePlatformAddress = "AnalyticsPlatforms/DataLake";
inline constexpr const char* MetricsPlatformAddress = "AnalyticsPlatforms/Metrics";
// The services this build does not carry: their adapters only say so when they are made.
inline constexpr const char* AdjustPlatformAddress = "AnalyticsPlatforms/Adjust";
inline constexpr const char* DeltaDNAPlatformAddress = "AnalyticsPlatforms/DeltaDNA";
inline constexpr const char* CloudPlatformAddress = "AnalyticsPlatforms/Cloud";

// What a run sets in the shipped templates.
struct AnalyticsPlatformSettings {
    // The event collector's base address the data lake uploads to; empty: the template's (none on
    // the desktop).
    std::string collectHost;
};

void RegisterAnalyticsPlatformPrefabs(Engine::Prefabs& prefabs, const AnalyticsPlatformSettings& settings = {});

}  // namespace Tintora::Analytics
