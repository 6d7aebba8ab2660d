/*
 * Checks how a flag icon is looked up by region, how rows are ordered, and that the shipped table
 * can be loaded. The first test uses a small table built in memory, while the last points the
 * resource root at the real assets and reads the table from there. The region code is stored in a
 * row's Name, so the lookup and the sort order work on the same field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "presentation/flags/FlagsSettings.h"

namespace {

using Tintora::Presentation::FlagData;
using Tintora::Presentation::FlagsSettings;

FlagsSettings Table() {
    FlagsSettings settings;
    settings._defaultFlagIcon = "flag_default";
    // The third value in a row is its Name, which the lookup compares with the region. Two rows
    // hold FR on purpose, to show that the earlier one wins.
    settings._flagsProvider = {{"France", "FRA", "FR", "flag_fr"}, {"Germany", "DEU", "DE", "flag_de"},
                               {"Second", "XXX", "FR", "flag_second"}};
    return settings;
}

TEST(FlagsSettings, ARegionTakesTheFirstExactlyMatchingRowElseTheDefault) {
    Engine::LogCapture log;
    const FlagsSettings settings = Table();
    EXPECT_EQ(settings.GetRegionFlagIcon("FR"), "flag_fr");
    EXPECT_TRUE(log.Contains("FlagsSettings currentRegion:FR"));
    EXPECT_EQ(settings.GetRegionFlagIcon("de"), "flag_default") << "case-sensitive";
    EXPECT_EQ(settings.GetRegionFlagIcon(""), "flag_default");
    // The count is of rows, not of distinct regions, so the repeated FR is included.
    EXPECT_EQ(settings.TotalFlags(), 3);
}

TEST(FlagsSettings, RowsSortByNameInCharacterOrder) {
    std::vector<FlagData> rows = {{"", "", "b", ""}, {"", "", "B", ""}, {"", "", "a", ""}, {"", "", "A", ""}};
    std::sort(rows.begin(), rows.end(), [](const FlagData& x, const FlagData& y) { return x.CompareTo(&y) < 0; });
    std::vector<std::string> names;
    for (const FlagData& row : rows) names.push_back(row.Name);
    // Plain character codes put capitals before small letters: B (66) comes before a (97), which
    // an order that ignores case would not give.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "a", "b"}));
    EXPECT_EQ(rows[0].CompareTo(&rows[0]), 0);
    EXPECT_EQ(rows[0].CompareTo(nullptr), 1);
}

TEST(FlagsSettings, TheShippedTableLoadsWithItsDefault) {
    Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    const FlagsSettings settings = FlagsSettings::Load();
    EXPECT_GT(settings.TotalFlags(), 0);
    EXPECT_EQ(settings.GetRegionFlagIcon("DE"), "flag_de");
    EXPECT_EQ(settings.GetRegionFlagIcon("ZZ"), "flag_default");
}

}  // namespace
