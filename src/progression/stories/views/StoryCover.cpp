/*
 * Fills a story's cover from the stories service and keeps it current through two subscriptions.
 * Awake fetches the service and subscribes, Init then binds the cover to one story, and OnDestroy
 * ends the subscriptions. The price and counter updates serve both Init and the events, so they
 * read the story's state afresh on each call.
 */
#include "progression/stories/views/StoryCover.h"

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "progression/stories/views/StoryArt.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::AnalyticsEvents;

void ShowObject(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// Both handlers capture this, so they must not outlive the cover; OnDestroy removes them by the
// ids kept here.
void StoryCover::Awake() {
    _storiesService = Core::ServiceLocator::Get<IStoriesFeature>(true);
    IStoriesFeature* stories = _storiesService.Get();
    if (!stories) return;
    _completeSubscription = stories->OnCompletePatternInStory().Subscribe([this](const std::string&) { UpdateCounter(); });
    _openSubscription = stories->OnOpenStory().Subscribe([this](const std::string& id) { UpdatePrice(id); });
}

void StoryCover::OnDestroy() {
    if (IStoriesFeature* stories = _storiesService.Get()) {
        stories->OnCompletePatternInStory().Unsubscribe(_completeSubscription);
        stories->OnOpenStory().Unsubscribe(_openSubscription);
    }
    UI::ButtonClickListener::OnDestroy();
}

void StoryCover::Init(const SaveStory& saveStory) {
    // Set before the updates below: UpdatePrice ignores any other id and UpdateCounter does
    // nothing while the id is empty.
    _storyID = saveStory.ID;
    GameObject().SetName("Story - " + _storyID);
    const IStoriesFeature* stories = _storiesService.Get();
    if (!stories) return;
    if (UI::UniversalText* name = _storyNameText.Get()) name->SetText(stories->GetTitleTextById(_storyID));
    if (UI::UniversalText* text = _storyDescriptionText.Get()) text->SetText(stories->GetDescriptionTextById(_storyID));
    // A hidden story shows the shared hidden art, so its configured cover does not give it away.
    ShowStoryArt(_coverImage.Get(),
                 stories->IsHiddenStory(_storyID) ? std::string(HiddenStoryArt) : stories->GetCoverImageById(_storyID));
    ShowObject(_newFlag, stories->IsNewStory(_storyID));
    UpdatePrice(_storyID);
    UpdateCounter();
}

// A story sold for coins shows its lock badge until it is open.
void StoryCover::UpdatePrice(const std::string& id) {
    // The opening event carries the id of whichever story was opened; other covers ignore it.
    if (id != _storyID) return;
    IStoriesFeature* stories = _storiesService.Get();
    if (!stories) return;
    const SaveStory* story = stories->GetStory(std::string_view(_storyID));
    const bool sold = !stories->GetCostIDById(_storyID).empty();
    ShowObject(_blockedCurrencyVisual, sold && story && !story->IsStoryOpen);
}

void StoryCover::UpdateCounter() {
    IStoriesFeature* stories = _storiesService.Get();
    if (!stories || _storyID.empty()) return;
    const auto [total, complete] = stories->GetCountAndCountCompleteStoryPatterns(_storyID);
    if (UI::UniversalText* counter = _textCompleteStoryPatterns.Get()) {
        counter->SetText(std::to_string(complete) + "/" + std::to_string(total));
    }
    // At 3 of 10 the counter object shows and the completed mark is hidden; at 10 of 10 they swap.
    const bool finished = complete == total;
    ShowObject(_completeStoryPatterns, !finished);
    ShowObject(_completedVisual, finished);
}

// The popup opens whether or not an analytics manager is registered; the event is sent after it.
void StoryCover::OnButtonClick() {
    IStoriesFeature* stories = _storiesService.Get();
    if (!stories || _storyID.empty()) return;
    stories->ShowStory(std::string_view(_storyID));
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(EnumToString(AnalyticsEvents::tn_stories_open), 0, {{Analytics::Properties::ItemId, _storyID}});
    }
}

}  // namespace Tintora::Progression
