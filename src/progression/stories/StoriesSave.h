#pragma once
// The stories in the save document, under "SaveStoriesMarch": the used stories in configured
// order, each with the chapters and pictures it was first saved with.

#include <vector>

#include "engine/records/Record.h"
#include "lobby/contracts/SavedStories.h"

namespace Tintora::Progression {

struct SaveStoriesVO {
    std::vector<SaveStory> SaveStories;
    TINTORA_RECORD(SaveStoriesVO, SaveStories)
};

// The story a one-story popup shows; never saved.
struct LastOpenStory {
    SaveStory* _lastOpenStory = nullptr;
};

}  // namespace Tintora::Progression
