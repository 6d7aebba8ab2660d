#pragma once
// The stories' configuration: every story in display order with its chapters of pictures, the
// stories the feed page offers, and the lobby page a story's popup is brought back on.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

struct StoryServiceConfig : Core::ServiceConfig {
    struct StoryChapter {
        // Picture IDs in play order.
        std::vector<std::string> Patterns;
        std::string FinalPattern;
        TINTORA_RECORD(StoryChapter, Patterns, FinalPattern)
    };

    struct StoryData {
        std::string ID;
        std::string TitleImage;
        std::string CoverImage;
        std::string TitleTextKey;
        std::string DescriptionTextKey;
        // Only used stories are saved and shown.
        bool IsUseStory = false;
        // The popup background as HTML colour text ("#RRGGBB").
        std::string StoryColor;
        // Kept in the asset; nothing reads it.
        float CostID = 0.0f;
        bool ByForCoins = false;
        // With ByForCoins: the coins product the story costs.
        std::string ProductID;
        bool IsHiddenStory = false;
        bool IsNewStory = false;
        std::vector<StoryChapter> Chapters;
        TINTORA_RECORD(StoryData, ID, TitleImage, CoverImage, TitleTextKey, DescriptionTextKey, IsUseStory, StoryColor,
                       CostID, ByForCoins, ProductID, IsHiddenStory, IsNewStory, Chapters)
    };

    bool EnableStoryServiceConfig = false;
    std::vector<StoryData> Stories;
    std::vector<std::string> StoriesShowInMyFeed;
    // The lobby page a brought-back story popup opens on; empty: "MyFeed".
    std::string GoToPageName;
    TINTORA_RECORD(StoryServiceConfig, RemoteVarID, EnableStoryServiceConfig, Stories, StoriesShowInMyFeed,
                   GoToPageName)

    // The first configured story of that ID, used or not; null when there is none.
    const StoryData* StoryById(std::string_view id) const {
        for (const StoryData& story : Stories) {
            if (story.ID == id) return &story;
        }
        return nullptr;
    }
};

}  // namespace Tintora::Progression
