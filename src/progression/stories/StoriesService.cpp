/*
 * Holds the saved stories in memory, merged with the configuration, and serves them to the story
 * views, the catalogue and the lobby. Picture progress arrives through two event channels, is
 * written into the saved record by SavePatternAndProgress and may raise the completion event;
 * opening and showing stories work on the same list. SettleSave builds that list once during Load,
 * and the story pointers handed out afterwards, including the one a popup receives, point into it.
 * They stay valid only while the list is not resized or replaced.
 */
#include "progression/stories/StoriesService.h"

#include <any>

#include <nlohmann/json.hpp>

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/events/EventsManager.h"
#include "core/events/ProfileEvents.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "lobby/pages/PagesList.h"
#include "progression/stories/StoryProgress.h"
#include "ui/popups/PopupShow.h"
#include "ui/text/Translated.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::AnalyticsEvents;
using ContentApp::ContentAppConstants::ContentDataType;
using ContentApp::ContentAppConstants::PatternEvents;
using ContentApp::ContentAppConstants::ProfileDataType;

constexpr const char* GenerateStoriesError = "Generate stories first.";
constexpr const char* GenerateChaptersError = "Generate chapters first.";
constexpr const char* ChaptersNumberError = "Check the chapters number.";
// The localisation manager's mark of a key without a text.

bool IsPosition(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// The lobby page a brought-back story popup opens on: the configured one, or "MyFeed" when none
// is configured, when the lobby has it; else the lobby's first page.
void GoToStoryPage(const std::string& configured) {
    const std::string page = configured.empty() ? StoriesService::MYFEED : configured;
    if (Lobby::UsePagesList::IsCheckPage(page)) {
        Lobby::UsePagesList::GoToPage(page, false, true);
        return;
    }
    Lobby::UsePagesList::GoToPage(0, false, true);
}

}  // namespace

// ---- loading ----

void StoriesService::Load() {
    LoadServiceConfig();
    // The facets are bound before the enabled test, so the catalogue and lobby can find the
    // service even when stories are switched off; its story list is then empty.
    BindFacets();
    _enableStory = Config().EnableStoryServiceConfig;
    if (!_enableStory) {
        // The disabled path still reports loading as complete, but registers no save record and
        // subscribes to nothing.
        ServiceLoadingComplete();
        return;
    }
    SettleSave();
    Subscribe();
    // Asks for a save right after the merge, so that the merged list is what gets stored.
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
    ServiceLoadingComplete();
}

// The catalogue and the lobby reach the service under their own interfaces too.
void StoriesService::BindFacets() {
    Core::ServiceLocator::Bind<IStoriesService>(this);
    Core::ServiceLocator::Bind<IStoriesList>(this);
}

void StoriesService::UnbindFacets() {
    // Unbinds only what still points here, so a service bound later under the same interface keeps
    // its binding.
    if (Core::ServiceLocator::Get<IStoriesService>(true) == this) Core::ServiceLocator::Unbind<IStoriesService>();
    if (Core::ServiceLocator::Get<IStoriesList>(true) == this) Core::ServiceLocator::Unbind<IStoriesList>();
}

void StoriesService::SettleSave() {
    Core::ISaveService* save = _saveService.Get();
    if (!save) {
        Engine::Log::Warning("StoriesService: no save service; the stories start afresh and are not kept", this);
    }
    // Whether a save exists is asked before the record is registered. Without one, whatever the
    // record holds after registration is ignored and the merge starts from an empty list.
    const bool stored = save && save->LoadSave(SAVE_STORIES).has_value();
    if (save) save->RegisterAndLoad(SAVE_STORIES, _saveStoriesVo);
    std::vector<SaveStory> loaded = stored ? std::move(_saveStoriesVo.SaveStories) : std::vector<SaveStory>{};
    // This replaces the whole list, so any story pointer taken earlier would dangle. It has to
    // stay ahead of Subscribe, whose handlers write into the list.
    _saveStoriesVo.SaveStories = MergeStories(std::move(loaded), Config().Stories);
}

void StoriesService::Subscribe() {
    Core::EventsManager::Instance().Subscribe<std::string>(PatternEvents::CompletePattern, *this,
                                                           &StoriesService::OnPictureCompleted);
    Core::ProfileEvents::Instance().Subscribe(EnumToString(ProfileDataType::Stories), [this](const Core::DataProfile& record) {
        // For this channel the record's Id is the picture and its Count the progress. Records
        // without an Id are ignored.
        if (!record.Id.empty()) SavePatternAndProgress(record.Id, record.Count);
    });
    // Tells OnDestroy that there are handlers to remove; it stays unset when the service is
    // disabled.
    _subscribed = true;
}

void StoriesService::OnDestroy() {
    UnbindFacets();
    // The lobby watcher has its own ID and is removed before the _subscribed test, since its
    // handler captures this service by raw pointer.
    if (UI::IScreenService* screens = _screenService.Get(); screens && _lobbyWatcher != 0) {
        screens->ScreenShowEvent().Unsubscribe(_lobbyWatcher);
    }
    if (!_subscribed) return;
    Core::EventsManager::Instance().UnSubscribe<std::string>(PatternEvents::CompletePattern, *this,
                                                             &StoriesService::OnPictureCompleted);
    Core::ProfileEvents::Instance().UnSubscribe(EnumToString(ProfileDataType::Stories));
}

// A completion event carries no amount, so it is recorded as full progress, 1.0.
void StoriesService::OnPictureCompleted(std::string pictureID) { SavePatternAndProgress(pictureID, 1.0f); }

// ---- saved stories ----

std::optional<std::string> StoriesService::GetStoryByPatternID(std::string_view patternID) {
    const SaveStory* story = FindStoryOfPicture(_saveStoriesVo.SaveStories, patternID);
    return story ? std::optional<std::string>(story->ID) : std::nullopt;
}

SaveStory* StoriesService::GetStory(int numStory) {
    std::vector<SaveStory>& stories = _saveStoriesVo.SaveStories;
    // An empty list is logged as an error, while a number outside a filled list just returns null.
    // With three stories, 0 to 2 are valid and -1 or 3 give null.
    if (stories.empty()) {
        Engine::Log::Error(GenerateStoriesError, this);
        return nullptr;
    }
    return IsPosition(numStory, stories.size()) ? &stories[static_cast<size_t>(numStory)] : nullptr;
}

SaveStory* StoriesService::GetStory(std::string_view storyName) {
    // The empty list is told apart from an unknown name: the first is logged, the second returns
    // null silently.
    std::vector<SaveStory>& stories = _saveStoriesVo.SaveStories;
    if (stories.empty()) {
        Engine::Log::Error(GenerateStoriesError, this);
        return nullptr;
    }
    for (SaveStory& story : stories) {
        if (story.ID == storyName) return &story;
    }
    return nullptr;
}

void StoriesService::SaveStoryOpen(int numStory) {
    std::vector<SaveStory>& stories = _saveStoriesVo.SaveStories;
    if (!IsPosition(numStory, stories.size())) {
        Engine::Log::Error(ChaptersNumberError, this);
        return;
    }
    // Sets just the flag: unlike OpenStory it raises no event and opens no picture.
    stories[static_cast<size_t>(numStory)].IsStoryOpen = true;
}

void StoriesService::OpenStory(std::string_view id) {
    SaveStory* story = GetStory(id);
    if (!story) return;
    story->IsStoryOpen = true;
    // Listeners run with the story's flag already set but before its picture below is opened.
    _onOpenStory.Raise(story->ID);
    if (story->SaveChapters.empty()) return;
    for (SavePattern& pattern : story->SaveChapters.front().SavePatterns) {
        // The picture opened along with the story is the one in the first chapter that shares the
        // story's ID. If there is none, the story still counts as open.
        if (pattern.ID != story->ID) continue;
        pattern.IsOpenPattern = true;
        return;
    }
}

void StoriesService::StartPattern(std::string_view namePattern) {
    // The search does not stop at the first match, because the same picture ID may occur in
    // several chapters or stories. An unknown ID changes nothing.
    for (SaveStory& story : _saveStoriesVo.SaveStories) {
        for (SaveChapter& chapter : story.SaveChapters) {
            for (SavePattern& pattern : chapter.SavePatterns) {
                if (pattern.ID == namePattern) pattern.IsOpenPattern = true;
            }
        }
    }
}

const ContentApp::ContentInfo* StoriesService::GetContentInfoStory(std::string_view storyName) {
    const SaveStory* story = GetStory(storyName);
    // The pointer leads into the saved story itself, so it lives no longer than that entry of the
    // list.
    return story ? &story->ContentInfoStory : nullptr;
}

void StoriesService::SavePatternAndProgress(std::string_view namePattern, float progress) {
    const std::optional<std::string> completed = RecordPictureProgress(_saveStoriesVo.SaveStories, namePattern, progress);
    // The event carries the ID returned by RecordPictureProgress, and is raised only when there is
    // one. Progress that returns none is recorded without notice to listeners.
    if (completed) _onCompletePatternInStory.Raise(*completed);
}

std::optional<ContentApp::ContentInfoList> StoriesService::GetContentInStoryInChapter(std::string_view storyName,
                                                                                       int numChapter) {
    const SaveStory* story = GetStory(storyName);
    if (!story) return std::nullopt;
    // A story without chapters is logged as an error; a chapter number out of range returns
    // nothing without a log.
    if (story->SaveChapters.empty()) {
        Engine::Log::Error(GenerateChaptersError, this);
        return std::nullopt;
    }
    if (!IsPosition(numChapter, story->SaveChapters.size())) return std::nullopt;
    std::vector<std::string> ids;
    for (const SavePattern& pattern : story->SaveChapters[static_cast<size_t>(numChapter)].SavePatterns) {
        // IDs are collected in saved order, which is the order the catalogue is asked in.
        ids.push_back(pattern.ID);
    }
    ContentApp::IContentCatalogService* catalogue = _contentCatalogService.Get();
    // The locator is the fallback when the stored reference is empty; the catalogue found this way
    // serves this call and is not kept.
    if (!catalogue) catalogue = Core::ServiceLocator::Get<ContentApp::IContentCatalogService>(true);
    if (!catalogue) {
        Engine::Log::Warning("StoriesService: no catalogue to give the pictures of " + story->ID, this);
        return std::nullopt;
    }
    return catalogue->GetContent(ids);
}

// ---- completion ----

std::pair<int, int> StoriesService::GetCountAndCountCompleteStoryPatterns(std::string_view storyName) {
    const SaveStory* story = GetStory(storyName);
    if (!story) return {0, 0};
    const std::pair<int, int> counts = CountPictures(*story);
    // Asking for the counts is also what triggers the completion report. Counts of 4 of 5 report
    // nothing; 5 of 5 do, and repeated calls are stopped by the stored key inside
    // ReportStoryComplete.
    if (counts.first == counts.second) ReportStoryComplete(story->ID);
    return counts;
}

void StoriesService::ReportStoryComplete(const std::string& storyID) {
    const std::string key = StoryCompleteKeyPrefix + storyID;
    if (Engine::Preferences::HasKey(key)) return;
    // The key is written before anything is published, so a listener that asks for the story's
    // counts again finds it and returns instead of reporting a second time. There is one key per
    // story ID.
    Engine::Preferences::SetInt(key, 1);
    Engine::Preferences::Save();
    Core::ProfileEvents::Instance().Publish(
        EnumToString(ProfileDataType::ForProfile),
        {EnumToString(CURRENCY::ContentCompleted), EnumToString(ContentDataType::STORY), 0.0f});
    SendEvent(AnalyticsEvents::tn_stories_complete, {{Analytics::Properties::ItemId, storyID}});
}

// ---- popups ----

void StoriesService::ShowStory(int numStory) { ShowStoryPopup(GetStory(numStory)); }

void StoriesService::ShowStory(std::string_view nameStory) { ShowStoryPopup(GetStory(nameStory)); }

// Both ShowStory forms and the return to the lobby end here, so a null story from any of them is
// handled in one place with a warning.
void StoriesService::ShowStoryPopup(SaveStory* story) {
    if (!story) {
        Engine::Log::Warning("StoriesService: no such story to show", this);
        return;
    }
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (!popups) popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Warning("StoriesService: no popups manager to show the story " + story->ID, this);
        return;
    }
    // The popup gets a pointer to the saved story, not a copy, so it sees later progress and
    // relies on the list staying in place. The request is not awaited.
    popups->ShowPopupAsyncWithParams(POPUP::PopupOneStory, UI::PopupShow::REPLACE_CURRENT,
                                     UI::PopupArgs{std::any(LastOpenStory{story})})
        .Forget();
}

void StoriesService::OpenLastOpenStory(std::string_view patternID) {
    // Nothing is shown yet: the story is remembered and brought back by OnScreenShow when the
    // lobby next appears.
    SaveStory* story = FindStoryOfPicture(_saveStoriesVo.SaveStories, patternID);
    // A picture of no story brings nothing back.
    if (!story) return;
    UI::IScreenService* screens = _screenService.Get();
    if (!screens) screens = Core::ServiceLocator::Get<UI::IScreenService>(true);
    if (!screens) {
        Engine::Log::Warning("StoriesService: no screen service to bring the story " + story->ID + " back", this);
        return;
    }
    // The service is kept because OnScreenShow and OnDestroy unsubscribe through this reference;
    // without it the watcher found through the locator could not be removed.
    _screenService = screens;
    // One watcher is enough for several calls. If two pictures are passed before the lobby shows,
    // the later one's story replaces the earlier.
    if (_lobbyWatcher == 0) {
        _lobbyWatcher = screens->ScreenShowEvent().Subscribe([this](std::optional<SCREEN> shown) { OnScreenShow(shown); });
    }
    _lastOpenStoryDate = LastOpenStory{story};
}

void StoriesService::OnScreenShow(std::optional<SCREEN> screen) {
    // An event without a screen also differs from Lobby and is ignored, so the watcher waits on.
    if (screen != SCREEN::Lobby) return;
    if (UI::IScreenService* screens = _screenService.Get()) screens->ScreenShowEvent().Unsubscribe(_lobbyWatcher);
    // The watcher serves a single lobby showing. Resetting the ID lets the next OpenLastOpenStory
    // subscribe again.
    _lobbyWatcher = 0;
    if (!_lastOpenStoryDate) return;
    SaveStory* story = _lastOpenStoryDate->_lastOpenStory;
    // The remembered story is cleared before the popup is requested, so it is brought back once.
    _lastOpenStoryDate.reset();
    ShowStoryPopup(story);
    GoToStoryPage(Config().GoToPageName);
}

// ---- configured facts ----

std::string StoriesService::DefinePurchaseType(std::string_view patternID) {
    const std::optional<std::string> story = GetStoryByPatternID(patternID);
    // A picture costs coins when its story has a coins product. A picture of no story, or of a
    // story with no such product, is free.
    return story && !GetCostIDById(*story).empty() ? PurchaseCoins : PurchaseFree;
}

bool StoriesService::IsHiddenStory(std::string_view id) const {
    // A story missing from the configuration counts as not hidden.
    const auto* story = Config().StoryById(id);
    return story && story->IsHiddenStory;
}

bool StoriesService::IsNewStory(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    return story && story->IsNewStory;
}

std::string StoriesService::GetTitleImageById(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    return story ? story->TitleImage : std::string();
}

std::string StoriesService::GetCoverImageById(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    return story ? story->CoverImage : std::string();
}

std::string StoriesService::GetStoryColorById(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    return story ? story->StoryColor : std::string();
}

std::string StoriesService::GetCostIDById(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    // A ProductID alone is not enough: with ByForCoins off the result is empty, and
    // DefinePurchaseType then answers free.
    return story && story->ByForCoins ? story->ProductID : std::string();
}

std::string StoriesService::GetTitleTextById(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    return Translated(story ? story->TitleTextKey : std::string());
}

std::string StoriesService::GetDescriptionTextById(std::string_view id) const {
    const auto* story = Config().StoryById(id);
    return Translated(story ? story->DescriptionTextKey : std::string());
}

std::string StoriesService::Translated(const std::string& key) const {
    return UI::TranslatedOrKey(key);
}

std::vector<std::string> StoriesService::GetStoriesForMyFeed() const {
    std::vector<std::string> ids;
    for (const std::string& id : Config().StoriesShowInMyFeed) {
        // Configured order is kept, and IDs that match no configured story are dropped so the feed
        // gets none it cannot look up.
        if (Config().StoryById(id)) ids.push_back(id);
    }
    return ids;
}

void StoriesService::SendEvent(AnalyticsEvents event, const Analytics::AnalyticsParameters& properties) const {
    // Without an analytics manager the event is dropped; it is not queued for later.
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(EnumToString(event), 0, properties);
    }
}

}  // namespace Tintora::Progression
