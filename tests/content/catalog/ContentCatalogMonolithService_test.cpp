// The catalogue held in its configuration: how it splits its pictures, lists its categories and
// finds pictures by ID, and the daily picture it reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogTestSupport.h"

namespace {

using namespace Tintora::ContentTests;
using Engine::DateTime;
using Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The categories argument is spliced in as a ready JSON array. The extra text follows the closed
// Content array, so when it isn't empty it has to open with its own comma, as in ,
// "DailyLevelsLocked": true.
std::string MonolithConfig(const std::string& categories, const std::vector<std::string>& pictures,
                           const std::string& extra = "") {
    return R"({"EnableMonolithServiceConfig": true, "Categories": )" + categories + R"(, "Content": [)" +
           Joined(pictures) + "]" + extra + "}";
}
std::string Category(const std::string& id, const std::vector<std::string>& content) {
    return R"({"ID": ")" + id + R"(", "ContentList": )" + Ids(content) + "}";
}

class MonolithCatalogue : public CatalogTest {
protected:
    ContentCatalogMonolithService& Load(const std::string& config) {
        // The neighbours are in place before the catalogue loads. A test that loads a second time
        // calls Restart in between.
        AddNeighbours();
        return LoadMonolith(config);
    }
};

TEST_F(MonolithCatalogue, PicturesSplitIntoDailySpecialAndGeneral) {
    // The underscore belongs to the prefix: "pac_pack", "str_story" and the bare "pac_" are the
    // three special pictures counted below, while "pac" stays general. All answers with the
    // general pictures in their configured order and not with its own list, here the unknown
    // "ignored".
    auto& catalog = Load(MonolithConfig(
        "[" + Category("All", {"ignored"}) + "]",
        {Picture("g1"), Picture("pac_pack"), Picture("str_story"), Picture("pac"), Picture("pac_"),
         Picture("d0", R"(,"ClosedForDay":0)"), Picture("d15", R"(,"ClosedForDay":15)"), Picture("g2")}));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("g1", "pac", "g2"));
    EXPECT_EQ(catalog.GetContentByID("pac_pack")->ID, "pac_pack");
    EXPECT_EQ(catalog.GetContentByID("pac_")->ID, "pac_");
    // A lookup by ID finds general and special pictures but no daily ones, so "d0" gives null.
    // "d15" drops out of the two lists below for the same reason, together with the unknown
    // "nope", and no gap marks their places: four IDs asked for give two answers.
    EXPECT_EQ(catalog.GetContentByID("d0"), nullptr);
    const std::vector<std::string> ids{"g1", "d15", "nope", "str_story"};
    EXPECT_THAT(IdsOf(catalog.GetContent(ids)), ElementsAre("g1", "str_story"));
    EXPECT_THAT(catalog.GetFullContentList(ids), ElementsAre("g1", "str_story"));
    // Day 0 is daily here and open from the first day; day 15 has come too.
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("Daily")), ElementsAre("d15", "d0"));
    EXPECT_TRUE(log.Contains("Catalog: Special Content Count 3"));
    EXPECT_FALSE(ContentCatalogMonolithService::IsSpecialContent("str"));
}

TEST_F(MonolithCatalogue, ACategoryShowsADailyPictureOnlyOnceItsDayHasCome) {
    // Today is day 20 here, so d25 is still closed, while day -1 holds nothing back. The unknown
    // "missing" is dropped without a gap.
    const std::string config =
        MonolithConfig("[" + Category("mix", {"g", "d25", "d-1", "missing"}) + "]",
                       {Picture("g"), Picture("d25", R"(,"ClosedForDay":25)"), Picture("d-1", R"(,"ClosedForDay":-1)")});
    EXPECT_THAT(IdsOf(Load(config).GetCategoryContent("mix")), ElementsAre("g", "d-1"));
    // 25 January at 15:00 brings the day number to exactly 25, which is enough to open d25.
    SetLocalNow(DateTime(2025, 1, 25, 15, 0, 0));
    Restart();
    EXPECT_THAT(IdsOf(Load(config).GetCategoryContent("mix")), ElementsAre("g", "d25", "d-1"));
}

TEST_F(MonolithCatalogue, DailyIsListedWithoutACategoryAndNeverGated) {
    // The lock setting doesn't gate this catalogue: d12 counts as open though nothing unlocked it.
    // With no All category the lookup gives no value, and the random level is an empty string.
    auto& catalog = Load(MonolithConfig("[]", {Picture("d12", R"(,"ClosedForDay":12)")}, R"(, "DailyLevelsLocked": true)"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("Daily")), ElementsAre("d12"));
    EXPECT_TRUE(catalog.IsDailyLevelOpen(*catalog.GetCategoryContent("Daily")->front()));
    EXPECT_EQ(catalog.GetCategoryContent("All"), std::nullopt);
    EXPECT_EQ(catalog.GetRandomFreeLevel(), "");
}

TEST_F(MonolithCatalogue, RepeatedIdsAreReportedWhenAskedAndKept) {
    AddNeighbours();
    WriteAsset("ServiceConfigs/ContentCatalogMonolithService.json",
               MonolithConfig("[]", {Picture("a"), Picture("a"), Picture("pac_x"), Picture("pac_x"),
                                     Picture("d", R"(,"ClosedForDay":12)"), Picture("d", R"(,"ClosedForDay":13)")}));
    auto& catalog = Create("Catalog").AddComponent<ContentCatalogMonolithService>();
    // The check has to be on before Load reads the pictures, which is why this test creates and
    // resolves the component step by step.
    catalog.SetCheckCatalogForCopy(true);
    catalog.MarkAsLoadedByLoader();
    Tintora::Core::ServiceLocator::ResolveServicesInComponent(catalog, false);
    catalog.Load();
    // ElementsAre fixes both the number and the order of the errors: one for each repeated ID,
    // general pictures first, then special, then daily.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("ContentCatalogMonolithService: DUBLICATE ALL KEY a",
                            "ContentCatalogMonolithService: DUBLICATE SPECIAL KEY pac_x",
                            "ContentCatalogMonolithService: DUBLICATE DAILY KEY d"));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("Daily")), ElementsAre("d", "d"));
}

// The daily picture of the day, or the latest one that came, is a daily picture: pictures that
// are not on the schedule (day -1, which counts as 364) never take its place.
TEST_F(MonolithCatalogue, TheLastOpenedDailyPictureIsNeverANonDailyOne) {
    const std::string config = MonolithConfig(
        "[]", {Picture("general_first", R"(,"ClosedForDay":-1)"), Picture("d300", R"(,"ClosedForDay":300)"),
               Picture("d5", R"(,"ClosedForDay":5)")});  // day 5 lies before the start day 10: 370
    // The picture with day -1 counts as 364, exactly today's number, and also stands first in the
    // list, so a search by number alone would return it. The latest scheduled day that has come is
    // 300.
    SetLocalNow(DateTime(2025, 12, 30, 15, 0, 0));  // today's number is 364
    auto& catalog = Load(config);
    EXPECT_EQ(catalog.TodayDayOfYearTotal(), 364);
    EXPECT_EQ(catalog.GetLastDailyOpenedContent()->ID, "d300");
    // Now 364 lies in the past but is still later than 300, so the unscheduled picture would win
    // as the latest one if it took part.
    SetLocalNow(DateTime(2026, 1, 3, 15, 0, 0));  // 368
    Restart();
    EXPECT_EQ(Load(config).GetLastDailyOpenedContent()->ID, "d300");
    // Day 5 moved by a year is 5 + 365 = 370, which is today.
    SetLocalNow(DateTime(2026, 1, 5, 15, 0, 0));  // 370
    Restart();
    EXPECT_EQ(Load(config).GetLastDailyOpenedContent()->ID, "d5");
}

TEST_F(MonolithCatalogue, AConfiguredPictureNamedToLeaveItsFolderIsLeftOut) {
    // The bad entry costs only itself: the picture after it still loads, and the log names the one
    // left out.
    auto& catalog = Load(MonolithConfig("[" + Category("All", {}) + "]", {Picture("../Cache"), Picture("ok")}));
    EXPECT_THAT(IdsOf(catalog.GetCategoryContent("All")), ElementsAre("ok"));
    EXPECT_TRUE(log.ContainsSubstring("the picture ID '../Cache' can't name a folder"));
}

}  // namespace
