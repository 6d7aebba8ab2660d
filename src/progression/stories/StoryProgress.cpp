/*
 * Builds saved stories from the configuration, fits a stored list to it, and moves a story forward
 * as its pictures are finished. The functions hold no state of their own: the caller passes its
 * list in, and RecordPictureProgress changes it in place through CompleteEntry. They share the
 * layout NewSaveChapter lays down, the final picture as a chapter's last entry, because
 * CompleteEntry tells a chapter's end by position alone.
 */
#include "progression/stories/StoryProgress.h"

#include <algorithm>

#include "content/ContentAppConstants.h"

namespace Tintora::Progression {
namespace {

constexpr float CompleteProgress = 1.0f;

SavePattern NewSavePattern(const std::string& id) {
    SavePattern pattern;
    pattern.ID = id;
    return pattern;
}

SaveChapter NewSaveChapter(const StoryServiceConfig::StoryChapter& config) {
    SaveChapter chapter;
    // One extra place for the final picture, so the pushes below don't reallocate. Patterns a and
    // b with final picture f give the entries a, b, f.
    chapter.SavePatterns.reserve(config.Patterns.size() + 1);
    for (const std::string& id : config.Patterns) chapter.SavePatterns.push_back(NewSavePattern(id));
    chapter.SavePatterns.push_back(NewSavePattern(config.FinalPattern));
    return chapter;
}

void OpenFirstEntry(SaveChapter& chapter) {
    if (!chapter.SavePatterns.empty()) chapter.SavePatterns.front().IsOpenPattern = true;
}

// Completes the entry at that index of the chapter and opens what follows it.
void CompleteEntry(SaveStory& story, size_t chapterIndex, size_t entryIndex) {
    SaveChapter& chapter = story.SaveChapters[chapterIndex];
    chapter.SavePatterns[entryIndex].IsComplete = true;
    // With entries a, b, f, completing b (index 1) finds 2 < 3 and opens f; completing f (index 2)
    // finds 3 < 3 false and ends the chapter. Earlier entries are not checked here.
    if (entryIndex + 1 < chapter.SavePatterns.size()) {
        chapter.SavePatterns[entryIndex + 1].IsOpenPattern = true;
        return;
    }
    chapter.IsCompleteChapter = true;
    if (chapterIndex + 1 < story.SaveChapters.size()) OpenFirstEntry(story.SaveChapters[chapterIndex + 1]);
}

}  // namespace

SaveStory NewSaveStory(const StoryServiceConfig::StoryData& config) {
    SaveStory story;
    story.ID = config.ID;
    story.ContentInfoStory.ID = config.ID;
    story.ContentInfoStory.ContentTypeIndex =
        static_cast<int32_t>(ContentApp::ContentAppConstants::ContentDataType::STORY);
    story.SaveChapters.reserve(config.Chapters.size());
    for (const auto& chapter : config.Chapters) story.SaveChapters.push_back(NewSaveChapter(chapter));
    return story;
}

std::vector<SaveStory> MergeStories(std::vector<SaveStory> stored,
                                    const std::vector<StoryServiceConfig::StoryData>& configured) {
    std::vector<SaveStory> merged;
    for (const StoryServiceConfig::StoryData& config : configured) {
        if (!config.IsUseStory) continue;
        const auto kept = std::ranges::find(stored, config.ID, &SaveStory::ID);
        merged.push_back(kept != stored.end() ? std::move(*kept) : NewSaveStory(config));
        // A moved-from story must not match a later configured story of the same ID.
        if (kept != stored.end()) kept->ID.clear();
    }
    return merged;
}

std::optional<std::string> RecordPictureProgress(std::vector<SaveStory>& stories, std::string_view pictureID,
                                                  float progress) {
    for (SaveStory& story : stories) {
        for (size_t c = 0; c < story.SaveChapters.size(); ++c) {
            std::vector<SavePattern>& entries = story.SaveChapters[c].SavePatterns;
            // A picture that stands in two chapters is recorded in the later one once the earlier
            // chapter is complete.
            if (story.SaveChapters[c].IsCompleteChapter) continue;
            for (size_t e = 0; e < entries.size(); ++e) {
                if (entries[e].ID != pictureID) continue;
                entries[e].Progress = progress;
                // At 0.99 the value is stored and the search ends here, with nothing completed or
                // opened.
                if (progress < CompleteProgress) return std::nullopt;
                CompleteEntry(story, c, e);
                return entries[e].ID;
            }
        }
    }
    return std::nullopt;
}

std::pair<int, int> CountPictures(const SaveStory& story) {
    int count = 0;
    int complete = 0;
    for (const SaveChapter& chapter : story.SaveChapters) {
        for (const SavePattern& pattern : chapter.SavePatterns) {
            ++count;
            complete += pattern.IsComplete ? 1 : 0;
        }
    }
    return {count, complete};
}

// Completed chapters are searched too, unlike in RecordPictureProgress, so a finished picture
// still leads to its story. The pointer goes into the passed vector and is valid only until that
// vector reallocates or drops the story.
SaveStory* FindStoryOfPicture(std::vector<SaveStory>& stories, std::string_view pictureID) {
    for (SaveStory& story : stories) {
        for (const SaveChapter& chapter : story.SaveChapters) {
            if (std::ranges::any_of(chapter.SavePatterns, [pictureID](const SavePattern& p) { return p.ID == pictureID; })) {
                return &story;
            }
        }
    }
    return nullptr;
}

}  // namespace Tintora::Progression
