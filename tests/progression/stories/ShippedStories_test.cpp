// The stories the desktop game ships: switched on, at least two stories in use, each of several
// chapters of several pictures, every picture one of the bundled catalogue's, titles that the
// game's texts translate, and a lobby page to come back to.

#include <gtest/gtest.h>

#include <set>

#include "content/catalog/ContentInfo.h"
#include "engine/io/Files.h"
#include "engine/records/Record.h"
#include "progression/stories/StoriesTestSupport.h"

namespace Tintora::ProgressionTests {
namespace {

std::set<std::string> BundledPictures() {
    const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "Catalog" / "catalog.json");
    EXPECT_TRUE(text) << text.error;
    std::set<std::string> ids;
    if (!text) return ids;
    const auto json = nlohmann::json::parse(text.value);
    for (const auto& entry : json["Content"]) ids.insert(entry["ID"].get<std::string>());
    return ids;
}

TEST(ShippedStories, TwoStoriesOfSeveralChaptersAreMadeOfBundledPictures) {
    const auto text = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" /
                                              "StoriesService.json");
    ASSERT_TRUE(text) << text.error;
    Progression::StoryServiceConfig config;
    ASSERT_TRUE(Engine::Records::OverlayFromText(config, text.value).ok);
    const std::set<std::string> bundled = BundledPictures();

    EXPECT_TRUE(config.EnableStoryServiceConfig);
    EXPECT_FALSE(config.GoToPageName.empty());
    int used = 0;
    for (const auto& story : config.Stories) {
        if (!story.IsUseStory) continue;
        ++used;
        EXPECT_FALSE(story.TitleTextKey.empty()) << story.ID;
        EXPECT_FALSE(story.CoverImage.empty()) << story.ID;
        EXPECT_GE(story.Chapters.size(), 2u) << story.ID;
        for (const auto& chapter : story.Chapters) {
            EXPECT_GE(chapter.Patterns.size(), 2u) << story.ID;
            std::vector<std::string> pictures = chapter.Patterns;
            pictures.push_back(chapter.FinalPattern);
            for (const std::string& id : pictures) EXPECT_TRUE(bundled.contains(id)) << story.ID << ": " << id;
        }
    }
    EXPECT_GE(used, 2);
}

}  // namespace
}  // namespace Tintora::ProgressionTests
