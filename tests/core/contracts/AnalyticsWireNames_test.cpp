/*
 * Pins the numbers and the exact key texts of analytics events and properties, so that renumbering
 * or renaming a member fails here.
 */
#include <gtest/gtest.h>

#include "core/contracts/AnalyticsEvents.h"
#include "core/contracts/AnalyticsProperties.h"

namespace CoreTests {
namespace {

using Tintora::EnumToString;
using Tintora::ParseEnum;
using Tintora::Analytics::AnalyticsEvents;
using Tintora::Analytics::AnalyticsProperties;
using Tintora::Analytics::AnalyticsPropertiesColoring;

// Platform settings store event keys as numbers: a number names the same key only while the
// values stay as they are.
TEST(AnalyticsWireNames, EventNumbersReadAsTheirKeysMisspellingsIncluded) {
    // The keys are compared letter for letter. Correcting the spelling of "tn_gdpr_forgeted" in
    // the enumeration would change the key that goes with 67.
    const std::pair<int, const char*> cases[] = {
        {0, "tn_loading_start"},  {3, "tn_store_"},      {20, "tn_ads_insterstitial_showed"}, {41, "tn_level_completed"},
        {42, "tn_level_"},        {61, "tn_session_start_"}, {62, "tn_lifetime"},             {63, "tn_lifetime_"},
        {67, "tn_gdpr_forgeted"}, {73, "tn_loading_configs"}, {77, "tn_share_failed"}};
    for (const auto& [value, key] : cases) {
        EXPECT_EQ(EnumToString(static_cast<AnalyticsEvents>(value)), key);
        EXPECT_EQ(ParseEnum<AnalyticsEvents>(key), static_cast<AnalyticsEvents>(value)) << key;
    }
}

TEST(AnalyticsWireNames, ABalanceTravelsUnderTheSocialTypeKey) {
    // Two members share one number, and a number can be turned back into just one name. Here that
    // is pr_social_type, so a balance is written under that key.
    EXPECT_EQ(AnalyticsProperties::pr_balance_amount, AnalyticsProperties::pr_social_type);
    EXPECT_EQ(EnumToString(AnalyticsProperties::pr_balance_amount), "pr_social_type");
    EXPECT_EQ(static_cast<int>(AnalyticsProperties::pr_step), 15);
    EXPECT_EQ(EnumToString(static_cast<AnalyticsProperties>(28)), "pr_ab_marker_from_cache");
    EXPECT_EQ(EnumToString(AnalyticsPropertiesColoring::pr_segments), "pr_segments");
}

}  // namespace
}  // namespace CoreTests
