/*
 * Fills the popup of a single story: its texts, colour, art, sale state and one view per saved
 * chapter. Show takes the story from the popup data and runs these steps in order, then subscribes
 * to completed pictures so that RefreshChapters can pass each one to the chapter views. The popup
 * works on the saved story through a pointer it does not own, so what UpdateView opens is changed
 * in that story directly. OnDestroy ends the subscription.
 */
#include "progression/stories/views/PopupOneStory.h"

#include "content/ContentAppConstants.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "core/utils/ColorUtils.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/stories/views/StoryArt.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::AnalyticsEvents;

// What a story colour that is not HTML colour text tints: transparent black.
constexpr Engine::Color NoColour{0.0f, 0.0f, 0.0f, 0.0f};

// Accepts the LastOpenStory either directly or as the first of the popup's arguments. The pointer
// form of any_cast gives null for another type instead of throwing, so unexpected data or an empty
// argument list ends as a null story.
SaveStory* StoryOf(const std::any& data) {
    const auto* args = std::any_cast<UI::PopupArgs>(&data);
    const std::any* first = args && !args->empty() ? &args->front() : &data;
    const auto* holder = std::any_cast<LastOpenStory>(first);
    return holder ? holder->_lastOpenStory : nullptr;
}

}  // namespace

void PopupOneStory::Show(const std::any& data) {
    UI::Popup::Show(data);
    _storiesService = Core::ServiceLocator::Get<IStoriesFeature>(true);
    _currentStory = StoryOf(data);
    IStoriesFeature* stories = _storiesService.Get();
    // The base popup has already been shown here, but nothing below runs: no chapters are made and
    // no subscription is taken.
    if (!stories || !_currentStory) {
        Engine::Log::Warning("PopupOneStory: shown without a story or a stories service", this);
        return;
    }
    const std::string id = _currentStory->ID;
    ShowTexts(*stories, id);
    ShowColour(*stories, id);
    // A hidden story shows the shared hidden art in place of its own title image.
    ShowStoryArt(_titleImage.Get(), stories->IsHiddenStory(id) ? std::string(HiddenStoryArt) : stories->GetTitleImageById(id));
    // A free story opens before its chapters are laid out, so that its tiles show what its saved
    // pictures allow: a picture finished before the story was first shown has unlocked the next.
    ShowSaleState(*stories);
    ShowChapters(*stories);
    if (Engine::UI::Button* back = _clossed.Get()) {
        // The listener captures nothing and looks the popup manager up at the click, so it does
        // not depend on this popup's fields.
        back->OnClick().AddListener([] {
            if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) popups->CloseCurrentPopup();
        });
    }
    // Zero means not subscribed, so a repeated Show does not subscribe twice. The handler captures
    // this, which is why OnDestroy has to remove it.
    if (_completeSubscription == 0) {
        _completeSubscription =
            stories->OnCompletePatternInStory().Subscribe([this](const std::string& picture) { RefreshChapters(picture); });
    }
}

void PopupOneStory::ShowTexts(const IStoriesFeature& stories, const std::string& id) {
    const std::string title = stories.GetTitleTextById(id);
    if (UI::UniversalText* text = _nameStory.Get()) text->SetText(title);
    if (UI::UniversalText* text = _nameStorySecond.Get()) text->SetText(title);
    if (UI::UniversalText* text = _descriptionStory.Get()) text->SetText(stories.GetDescriptionTextById(id));
}

void PopupOneStory::ShowColour(const IStoriesFeature& stories, const std::string& id) {
    // Text that does not parse gives no value, and both images then get the transparent colour
    // instead of keeping the prefab's.
    const std::optional<Engine::Color32> parsed = Core::Utils::TryConvertHexToColor(stories.GetStoryColorById(id));
    const Engine::Color colour = parsed ? Engine::Color::FromColor32(*parsed) : NoColour;
    if (Engine::UI::Image* bg = _bg.Get()) bg->SetColor(colour);
    if (Engine::UI::Image* fade = _gradFade.Get()) fade->SetColor(colour);
}

void PopupOneStory::ShowChapters(IStoriesFeature& stories) {
    Engine::SceneObject* parent = _chaptersParent.Get();
    if (!parent) return;
    for (size_t n = 0; n < _currentStory->SaveChapters.size(); ++n) {
        const Engine::Ref<Engine::SceneObject> made = OwnerLoop().PrefabRegistry().Instantiate(_chapterTemplate, parent);
        Engine::SceneObject* object = made.Get();
        auto* view = object ? object->GetComponent<StoryChapterView>() : nullptr;
        // A chapter whose template gives no view is skipped, so a position in _chaptersViews need
        // not equal the chapter number. The views are therefore given n itself.
        if (!view) continue;
        object->SetActive(true);
        _chaptersViews.emplace_back(view);
        const std::optional<ContentApp::ContentInfoList> items =
            stories.GetContentInStoryInChapter(_currentStory->ID, static_cast<int>(n));
        // A chapter without content is still shown, with an empty list. The view receives
        // references to the saved chapter and story, not copies made here.
        view->Show(_currentStory->SaveChapters[n], items.value_or(ContentApp::ContentInfoList{}), static_cast<int>(n),
                   *_currentStory);
    }
}

void PopupOneStory::ShowSaleState(const IStoriesFeature& stories) {
    const std::string cost = stories.GetCostIDById(_currentStory->ID);
    // A story without a cost ID counts as free and goes straight through UpdateView, the path that
    // opens a story. One with a cost ID is left as saved, and its bottom part shows only while the
    // story is not open.
    _isFreeStory = cost.empty();
    if (_isFreeStory) {
        UpdateView(_currentStory->ID);
        return;
    }
    if (Engine::SceneObject* bottom = _topBottom.Get()) bottom->SetActive(!_currentStory->IsStoryOpen);
}

void PopupOneStory::UpdateView(const std::string& id) {
    if (Engine::SceneObject* bottom = _topBottom.Get()) bottom->SetActive(false);
    // The bottom part is hidden before this check, so an ID of another story hides it too but
    // opens nothing.
    if (!_currentStory || id != _currentStory->ID) return;
    // Once the chapters are laid out, the first view does the opening, so that its tiles can
    // follow. ShowSaleState comes here on the first Show before any view exists and takes the
    // other branch.
    if (!_chaptersViews.empty()) {
        if (StoryChapterView* first = _chaptersViews.front().Get()) first->OpenStory();
    } else if (!_currentStory->SaveChapters.empty() && !_currentStory->SaveChapters.front().SavePatterns.empty()) {
        // Not laid out yet: the first chapter's first picture opens in the save, and its tile
        // is laid out open.
        _currentStory->SaveChapters.front().SavePatterns.front().IsOpenPattern = true;
    }
    if (IStoriesFeature* stories = _storiesService.Get()) stories->OpenStory(id);
    // The purchase kind is sent without a value.
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(EnumToString(AnalyticsEvents::tn_stories_buy), 0, {{Analytics::Properties::ItemId, id}});
    }
}

void PopupOneStory::RefreshChapters(const std::string& id) {
    for (const Engine::Ref<StoryChapterView>& chapter : _chaptersViews) {
        // Each chapter view gets the ID, since the popup does not work out which one holds the
        // picture. Views that no longer exist give null and are skipped.
        if (StoryChapterView* view = chapter.Get()) view->UpdateView(id);
    }
}

void PopupOneStory::OnDestroy() {
    // The service may be gone before the popup; its reference then gives null and there is no
    // event source left to unsubscribe from.
    if (IStoriesFeature* stories = _storiesService.Get(); stories && _completeSubscription != 0) {
        stories->OnCompletePatternInStory().Unsubscribe(_completeSubscription);
    }
    _completeSubscription = 0;
    UI::Popup::OnDestroy();
}

}  // namespace Tintora::Progression
