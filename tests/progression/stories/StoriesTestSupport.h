#pragma once
// Shared by the stories' tests: each launch is a new run over one asset folder (the stories'
// config written by the test) and one stored save; the texts, the stories service and the
// profile manager are loaded as the start-up loader does, and the preferences live in the
// test's own data folder.

#include <string>
#include <vector>

#include "core/events/ProfileEvents.h"
#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyTestSupport.h"
#include "engine/io/PersistentFolder.h"
#include "progression/profile/ProfileManager.h"
#include "progression/stories/StoriesService.h"

namespace Tintora::ProgressionTests {

// One configured story: its chapters as "a,b>final" texts ("a,b" the pictures, "final" the
// final picture), used unless told.
inline std::string StoryEntry(const std::string& id, const std::vector<std::string>& chapters, bool used = true,
                              const std::string& extra = "") {
    std::string json = R"({"ID":")" + id + R"(","TitleTextKey":"Stories/)" + id + R"(","IsUseStory":)" +
                       (used ? "true" : "false") + extra + R"(,"Chapters":[)";
    for (size_t c = 0; c < chapters.size(); ++c) {
        const std::string& text = chapters[c];
        const size_t arrow = text.find('>');
        std::string patterns;
        size_t start = 0;
        while (start < arrow) {
            const size_t comma = std::min(text.find(',', start), arrow);
            patterns += (patterns.empty() ? "\"" : ",\"") + text.substr(start, comma - start) + "\"";
            start = comma + 1;
        }
        json += (c ? "," : "") + std::string(R"({"Patterns":[)") + patterns + R"(],"FinalPattern":")" +
                text.substr(arrow + 1) + "\"}";
    }
    return json + "]}";
}

inline std::string StoriesConfig(const std::string& stories, bool enabled = true, const std::string& extra = "") {
    return std::string(R"({"EnableStoryServiceConfig":)") + (enabled ? "true" : "false") + extra +
           R"(,"Stories":[)" + stories + "]}";
}

class StoriesTest : public EconomyTests::EconomyTest {
protected:
    // A new run: the texts, the stories and the profile manager loaded.
    Progression::StoriesService& Launch() {
        Restart();
        Engine::PersistentFolder::Set(temp.Path() / "data");
        texts = &CreateService<Localisation::FakeLocalisationManager>("Localisation");
        texts->Load();
        stories = &LoadService<Progression::StoriesService>("StoriesService");
        LoadService<Progression::ProfileManager>("ProfileManager");
        return *stories;
    }

    // A picture's progress as the colouring publishes it for the profile manager.
    void PublishProgress(const std::string& pictureID, float progress) {
        Core::ProfileEvents::Instance().Publish("ForProfile", {"SavePatternProgress", pictureID, progress});
    }
    std::vector<std::string> SavedIds() const {
        std::vector<std::string> ids;
        for (const auto& story : stories->GetAllStory()) ids.push_back(story.ID);
        return ids;
    }
    const Progression::SavePattern& Entry(const std::string& story, size_t chapter, size_t entry) {
        return stories->GetStory(story)->SaveChapters.at(chapter).SavePatterns.at(entry);
    }

    Localisation::FakeLocalisationManager* texts = nullptr;
    Progression::StoriesService* stories = nullptr;
};

}  // namespace Tintora::ProgressionTests
