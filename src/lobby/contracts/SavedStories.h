#pragma once
// The player's stories as the save holds them: each story its chapters, each chapter its
// pictures in play order with the chapter's final picture as the last entry. The stories
// service owns these records; the lobby's stories page and the story views read them.

#include <string>
#include <vector>

#include "content/catalog/ContentInfo.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

struct SavePattern {
    std::string ID;
    bool IsComplete = false;
    // The player may play it.
    bool IsOpenPattern = false;
    // Its tile has not yet played the unlock animation.
    bool IsShowLock = true;
    // The last reported colouring progress, 0 to 1.
    float Progress = 0.0f;
    TINTORA_RECORD(SavePattern, ID, IsComplete, IsOpenPattern, IsShowLock, Progress)
};

struct SaveChapter {
    // The configured pictures in order, then the final picture.
    std::vector<SavePattern> SavePatterns;
    bool IsCompleteChapter = false;
    TINTORA_RECORD(SaveChapter, SavePatterns, IsCompleteChapter)
};

struct SaveStory {
    std::string ID;
    bool IsStoryOpen = false;
    // The story's own catalogue entry: its ID and the STORY content type.
    ContentApp::ContentInfo ContentInfoStory;
    std::vector<SaveChapter> SaveChapters;
    TINTORA_RECORD(SaveStory, ID, IsStoryOpen, ContentInfoStory, SaveChapters)
};

}  // namespace Tintora::Progression
