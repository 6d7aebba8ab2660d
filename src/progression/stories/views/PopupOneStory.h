#pragma once
// The popup of one story: its title image, title and description on the story's colour, and a
// chapter row per chapter with the chapter's pictures along their path. A free story is opened
// whenever its popup shows; a story sold for coins shows the coins button until it is open. The
// data is a LastOpenStory holding the story. A picture completed while the popup shows unlocks
// the next tile of its chapter.

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "lobby/contracts/SavedStories.h"
#include "progression/stories/IStoriesFeature.h"
#include "progression/stories/StoriesSave.h"
#include "progression/stories/views/StoryChapterView.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Engine::UI {
class Image;
class Button;
}  // namespace Engine::UI

namespace Tintora::Progression {

class PopupOneStory final : public UI::Popup {
public:
    // The chapter row template's address.
    std::string _chapterTemplate;
    Engine::Ref<UI::UniversalText> _nameStory;
    Engine::Ref<UI::UniversalText> _nameStorySecond;
    Engine::Ref<UI::UniversalText> _descriptionStory;
    Engine::Ref<Engine::SceneObject> _chaptersParent;
    Engine::Ref<Engine::UI::Image> _bg;
    Engine::Ref<Engine::UI::Image> _gradFade;
    // The title image: an atlas sprite named by the story's title image.
    Engine::Ref<Engine::UI::Image> _titleImage;
    // The bottom panel of a story sold for coins, shown until the story is open.
    Engine::Ref<Engine::SceneObject> _topBottom;
    Engine::Ref<Engine::UI::Button> _clossed;

    void Show(const std::any& data) override;
    // Opens the story when the id is the shown story's.
    void UpdateView(const std::string& id);
    void OnDestroy() override;

    const SaveStory* CurrentStory() const { return _currentStory; }
    const std::vector<Engine::Ref<StoryChapterView>>& ChapterViews() const { return _chaptersViews; }
    bool IsFreeStory() const { return _isFreeStory; }

private:
    void ShowTexts(const IStoriesFeature& stories, const std::string& id);
    void ShowColour(const IStoriesFeature& stories, const std::string& id);
    void ShowChapters(IStoriesFeature& stories);
    void ShowSaleState(const IStoriesFeature& stories);
    void RefreshChapters(const std::string& id);

    Engine::Ref<IStoriesFeature> _storiesService;
    SaveStory* _currentStory = nullptr;
    std::vector<Engine::Ref<StoryChapterView>> _chaptersViews;
    bool _isFreeStory = false;
    Engine::SubscriptionId _completeSubscription = 0;
};

}  // namespace Tintora::Progression
