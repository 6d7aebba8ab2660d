// The member names of the content enumerations are text keys of configs, events and analytics.

#include <gtest/gtest.h>

#include "content/ContentAppConstants.h"
#include "engine/PersistentFolder.h"
#include "support/TestPaths.h"

namespace {

using namespace Tintora::ContentApp;

TEST(ContentAppConstants, MemberNamesAreTheirTextKeys) {
    EXPECT_EQ(Tintora::EnumToString(ReservedContentCategories::InProgress), "InProgress");
    EXPECT_EQ(Tintora::ParseEnum<ReservedContentCategories>("albumcontent"), ReservedContentCategories::AlbumContent);
    EXPECT_EQ(Tintora::EnumToString(ContentAppConstants::ContentDataType::STORY_PATTERN), "STORY_PATTERN");
    EXPECT_EQ(Tintora::EnumToString(ContentAppConstants::AnalyticsEvents::tn_final_quest_complete),
              "tn_final_quest_complete");
    EXPECT_EQ(static_cast<int>(ContentAppConstants::AnalyticsEvents::tn_final_quest_complete), 32);
    EXPECT_EQ(Tintora::EnumToString(ContentAppConstants::AnalyticsProperties::pr_rewarded_needle), "pr_rewarded_needle");
    EXPECT_EQ(Tintora::EnumToString(static_cast<ContentAppConstants::Pages>(9)), "9");
}

TEST(ContentAppConstants, TheToolAndCatalogueFoldersLieInThePersistentFolder) {
    TestSupport::TempDir data;
    ASSERT_TRUE(Engine::PersistentFolder::Set(data.Path()));
    EXPECT_EQ(ContentAppConstants::ContentFolder(), (data.Path() / "Content").string());
    EXPECT_EQ(ContentAppConstants::PackagedFolder(), (data.Path() / "Packaged").string());
    EXPECT_EQ(ContentAppConstants::CatalogFolder(), (data.Path() / "Catalog").string());
}

}  // namespace
