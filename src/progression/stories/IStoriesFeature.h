#pragma once
// The stories service as the story views see it: the saved stories, their configured texts and
// images, picture progress and the opening of stories and their popups. It is also the stories
// service the catalogue asks (IStoriesService), the list the lobby's stories page shows
// (IStoriesList) and the feature the profile manager forwards pictures' progress to.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/catalog/IContentCatalogService.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "lobby/contracts/AlbumsAndStories.h"
#include "progression/profile/IProfileFeature.h"

namespace Tintora::Progression {

class IStoriesFeature : public IStoriesService, public IStoriesList, public IProfileFeature {
    TINTORA_BINDABLE(Tintora::Progression::IStoriesFeature)
public:
    ~IStoriesFeature() override = default;

    // The saved story at that position, or null.
    virtual SaveStory* GetStory(int numStory) = 0;
    // The saved story of that ID, or null.
    virtual SaveStory* GetStory(std::string_view storyName) = 0;
    // Marks the story at that position open ("Check the chapters number." for another number).
    virtual void SaveStoryOpen(int numStory) = 0;
    virtual void ShowStory(int numStory) = 0;
    virtual void ShowStory(std::string_view nameStory) = 0;
    // Opens the story: open flag, OnOpenStory.
    virtual void OpenStory(std::string_view id) = 0;
    virtual const ContentApp::ContentInfo* GetContentInfoStory(std::string_view storyName) = 0;
    // (saved pictures of the story, those complete); a complete story is reported once.
    virtual std::pair<int, int> GetCountAndCountCompleteStoryPatterns(std::string_view storyName) = 0;
    virtual void SavePatternAndProgress(std::string_view namePattern, float progress) = 0;
    virtual Engine::EventSource<const std::string&>& OnCompletePatternInStory() = 0;
    virtual Engine::EventSource<const std::string&>& OnOpenStory() = 0;
    // The catalogue entries of the chapter's saved pictures, final picture last (a null slot for
    // a picture the catalogue lacks); nothing for an unknown story or chapter.
    virtual std::optional<ContentApp::ContentInfoList> GetContentInStoryInChapter(std::string_view storyName,
                                                                                   int numChapter) = 0;
    // Marks every saved picture of that ID open.
    virtual void StartPattern(std::string_view namePattern) = 0;

    virtual std::string GetTitleImageById(std::string_view id) const = 0;
    virtual std::string GetCoverImageById(std::string_view id) const = 0;
    virtual std::string GetStoryColorById(std::string_view id) const = 0;
    // The coins product of a story sold for coins; empty for a free one.
    virtual std::string GetCostIDById(std::string_view id) const = 0;
    virtual std::string GetTitleTextById(std::string_view id) const = 0;
    virtual std::string GetDescriptionTextById(std::string_view id) const = 0;
    virtual bool IsNewStory(std::string_view id) const = 0;
    virtual std::vector<std::string> GetStoriesForMyFeed() const = 0;
};

}  // namespace Tintora::Progression
