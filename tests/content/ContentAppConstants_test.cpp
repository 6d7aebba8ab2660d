// The member names of the content enumerations are text keys of configs, events and analytics.

#include <gtest/gtest.h>

#include "content/ContentAppConstants.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/AnalyticsProperties.h"
#include "engine/io/PersistentFolder.h"
#include "support/TestPaths.h"

namespace {

using namespace Tintora::ContentApp;

// Checks single members against literal text, so renaming a member fails here even if every use of
// it in the code was renamed along with it.
TEST(ContentAppConstants, MemberNamesAreTheirTextKeys) {
    EXPECT_EQ(Tintora::EnumToString(ReservedContentCategories::InProgress), "InProgress");
    // Parsing ignores case: "albumcontent" finds AlbumContent, while EnumToString gives back the
    // exact spelling of the member.
    EXPECT_EQ(Tintora::ParseEnum<ReservedContentCategories>("albumcontent"), ReservedContentCategories::AlbumContent);
    EXPECT_EQ(Tintora::EnumToString(ContentAppConstants::ContentDataType::STORY_PATTERN), "STORY_PATTERN");
    EXPECT_EQ(Tintora::EnumToString(ContentAppConstants::AnalyticsEvents::tn_final_quest_complete),
              "tn_final_quest_complete");
    // The number is held as well as the name, so a reordering that leaves the names alone is still
    // noticed.
    EXPECT_EQ(static_cast<int>(ContentAppConstants::AnalyticsEvents::tn_final_quest_complete), 32);
    EXPECT_EQ(Tintora::EnumToString(ContentAppConstants::AnalyticsProperties::pr_rewarded_needle), "pr_rewarded_needle");
    // A value without a member turns into its number as text instead of an empty string or an
    // exception.
    EXPECT_EQ(Tintora::EnumToString(static_cast<ContentAppConstants::Pages>(9)), "9");
}

// A name that the analytics catalogue and an enumeration both hold is one text: a report built
// from either reaches the same event or parameter.
TEST(ContentAppConstants, TheAnalyticsCatalogueAndTheEnumerationsNameTheSameTexts) {
    namespace Events = Tintora::Analytics::Events;
    namespace Properties = Tintora::Analytics::Properties;
    using ContentAppConstants::AnalyticsEvents;
    using Tintora::EnumToString;
    using ContentProperty = ContentAppConstants::AnalyticsProperties;
    using CoreProperty = Tintora::Analytics::AnalyticsProperties;
    // The left side is the member's name at run time, the right side the catalogue's constant. The
    // content id appears twice because the content and the core enumeration both have a member for
    // it, and both must give the same text.
    const std::pair<std::string, const char*> cases[] = {
        {EnumToString(AnalyticsEvents::content_clicked), Events::ContentClicked},
        {EnumToString(AnalyticsEvents::content_started), Events::ContentStarted},
        {EnumToString(AnalyticsEvents::content_completed), Events::ContentCompleted},
        {EnumToString(AnalyticsEvents::tn_pattern_progress_), Events::PatternProgressPrefix},
        {EnumToString(AnalyticsEvents::tn_use_booster), Events::UseBooster},
        {EnumToString(AnalyticsEvents::tn_btn_click), Events::ButtonClick},
        {EnumToString(ContentProperty::pr_booster), Properties::Booster},
        {EnumToString(ContentProperty::pr_item_type), Properties::ItemType},
        {EnumToString(ContentProperty::pr_item_id), Properties::ItemId},
        {EnumToString(ContentProperty::pr_content_id), Properties::ContentId},
        {EnumToString(ContentProperty::pr_section), Properties::Section},
        {EnumToString(ContentProperty::pr_purchase_type), Properties::PurchaseType},
        {EnumToString(CoreProperty::pr_content_id), Properties::ContentId},
        {EnumToString(CoreProperty::pr_ab_marker), Properties::AbMarker},
        {EnumToString(CoreProperty::pr_ab_marker_from_cache), Properties::AbMarkerFromCache},
    };
    // Comparing a std::string with a C string compares the characters; two C strings under
    // EXPECT_EQ would compare their addresses.
    for (const auto& [member, catalogued] : cases) EXPECT_EQ(member, catalogued);
}

// The three folders are functions and not constants, so they follow the persistent folder that is
// set when they are called.
TEST(ContentAppConstants, TheToolAndCatalogueFoldersLieInThePersistentFolder) {
    TestSupport::TempDir data;
    // Has to succeed before the folders are asked for, since they are built from it: with the data
    // folder /tmp/x, the content folder is /tmp/x/Content.
    ASSERT_TRUE(Engine::PersistentFolder::Set(data.Path()));
    EXPECT_EQ(ContentAppConstants::ContentFolder(), (data.Path() / "Content").string());
    EXPECT_EQ(ContentAppConstants::PackagedFolder(), (data.Path() / "Packaged").string());
    EXPECT_EQ(ContentAppConstants::CatalogFolder(), (data.Path() / "Catalog").string());
}

}  // namespace
