#pragma once
// The saved stories' own rules, apart from the service: building a story from its configuration,
// merging a stored list with the configuration (a saved story keeps the chapter layout it was
// first saved with), and the progress walk that completes pictures and opens the next ones.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lobby/contracts/SavedStories.h"
#include "progression/stories/StoryServiceConfig.h"

namespace Tintora::Progression {

// A new saved story: closed, one chapter per configured chapter with its pictures and then its
// final picture, no picture open.
SaveStory NewSaveStory(const StoryServiceConfig::StoryData& config);

// The used stories of the configuration in its order: each one the stored story of the same ID
// when there is one (unchanged), else a new one. Stored stories no longer configured or used
// are dropped.
std::vector<SaveStory> MergeStories(std::vector<SaveStory> stored, const std::vector<StoryServiceConfig::StoryData>& configured);

// Records a picture's progress at the first entry of that ID (stories, chapters, pictures in
// order, skipping completed chapters); at 1 it completes the picture and opens the next entry,
// or, for a chapter's final picture, completes the chapter and opens the next chapter's first
// entry. The ID of the picture it completed; nothing when the progress is below 1 or no entry
// took it.
std::optional<std::string> RecordPictureProgress(std::vector<SaveStory>& stories, std::string_view pictureID,
                                                  float progress);

// (count of the story's saved pictures, final pictures included; count of those complete).
std::pair<int, int> CountPictures(const SaveStory& story);

// The first saved story (stories, chapters, pictures in order) that holds the picture.
SaveStory* FindStoryOfPicture(std::vector<SaveStory>& stories, std::string_view pictureID);

}  // namespace Tintora::Progression
