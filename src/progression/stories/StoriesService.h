#pragma once
// The stories: themed runs of catalogue pictures cut into chapters, each chapter its pictures
// and a final picture. The configured stories in use are kept in the save under
// "SaveStoriesMarch" with the chapter layout they were first saved with. A picture's progress
// comes from the colouring's completion event and from the "Stories" records of the profile
// bus; a complete picture opens the next one, a chapter's final picture the next chapter. After
// a story picture is finished the story's popup comes back when the lobby next shows.
//
// A story found complete is reported (the "ForProfile" record and "tn_stories_complete") once:
// the report is remembered in the preference "STORY_COMPLETE_<story id>", so covers that count
// a finished story again and again report nothing more.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/ContentAppConstants.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "progression/stories/IStoriesFeature.h"
#include "progression/stories/StoriesSave.h"
#include "progression/stories/StoryServiceConfig.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::Progression {

class StoriesService final : public Core::ServiceWithConfig<StoryServiceConfig>, public IStoriesFeature {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::StoriesService)
    TINTORA_SERVICE_BIND(IStoriesFeature)
    TINTORA_INJECT_SERVICES(StoriesService, Core::ServiceWithConfig<StoryServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_analyticsManager),
                            TINTORA_INJECT_PRIVATE(_popupsManager), TINTORA_INJECT_PRIVATE(_screenService),
                            TINTORA_INJECT_PRIVATE(_contentCatalogService))
public:
    static constexpr const char* SAVE_STORIES = "SaveStoriesMarch";
    static constexpr const char* MYFEED = "MyFeed";
    static constexpr const char* StoryCompleteKeyPrefix = "STORY_COMPLETE_";
    static constexpr const char* PurchaseFree = "Free";
    static constexpr const char* PurchaseCoins = "Coins";

    void Load() override;
    void OnDestroy() override;

    bool EnableService() const override { return _enableStory; }

    // The catalogue's questions.
    std::optional<std::string> GetStoryByPatternID(std::string_view patternID) override;
    bool IsHiddenStory(std::string_view id) const override;
    void OpenLastOpenStory(std::string_view patternID) override;
    std::string DefinePurchaseType(std::string_view patternID) override;

    const std::vector<Progression::SaveStory>& GetAllStory() const override { return _saveStoriesVo.SaveStories; }
    Progression::SaveStory* GetStory(int numStory) override;
    Progression::SaveStory* GetStory(std::string_view storyName) override;
    void SaveStoryOpen(int numStory) override;
    void ShowStory(int numStory) override;
    void ShowStory(std::string_view nameStory) override;
    void OpenStory(std::string_view id) override;
    const ContentApp::ContentInfo* GetContentInfoStory(std::string_view storyName) override;
    std::pair<int, int> GetCountAndCountCompleteStoryPatterns(std::string_view storyName) override;
    void SavePatternAndProgress(std::string_view namePattern, float progress) override;
    Engine::EventSource<const std::string&>& OnCompletePatternInStory() override { return _onCompletePatternInStory; }
    Engine::EventSource<const std::string&>& OnOpenStory() override { return _onOpenStory; }
    std::optional<ContentApp::ContentInfoList> GetContentInStoryInChapter(std::string_view storyName,
                                                                           int numChapter) override;
    void StartPattern(std::string_view namePattern) override;

    std::string GetTitleImageById(std::string_view id) const override;
    std::string GetCoverImageById(std::string_view id) const override;
    std::string GetStoryColorById(std::string_view id) const override;
    std::string GetCostIDById(std::string_view id) const override;
    std::string GetTitleTextById(std::string_view id) const override;
    std::string GetDescriptionTextById(std::string_view id) const override;
    bool IsNewStory(std::string_view id) const override;
    std::vector<std::string> GetStoriesForMyFeed() const override;

    // The story waiting for the lobby to show, or null.
    const LastOpenStory* WaitingStory() const { return _lastOpenStoryDate ? &*_lastOpenStoryDate : nullptr; }

private:
    void SettleSave();
    void Subscribe();
    void OnPictureCompleted(std::string pictureID);
    void OnScreenShow(std::optional<SCREEN> screen);
    void ShowStoryPopup(Progression::SaveStory* story);
    void ReportStoryComplete(const std::string& storyID);
    std::string Translated(const std::string& key) const;
    void SendEvent(ContentApp::ContentAppConstants::AnalyticsEvents event,
                   const Analytics::AnalyticsParameters& properties) const;
    void BindFacets();
    void UnbindFacets();

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    SaveStoriesVO _saveStoriesVo;
    std::optional<LastOpenStory> _lastOpenStoryDate;
    bool _enableStory = false;
    bool _subscribed = false;
    Engine::SubscriptionId _lobbyWatcher = 0;
    Engine::EventSource<const std::string&> _onCompletePatternInStory;
    Engine::EventSource<const std::string&> _onOpenStory;
};

}  // namespace Tintora::Progression
