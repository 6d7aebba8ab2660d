#pragma once
// The cover of one story in the lobby's stories page: its cover art, title and description,
// the count of its pictures finished ("3/10") or the completed mark once all are, the "new"
// badge, and the lock badge of a story sold for coins until it is open. A tap opens the story's
// popup. The cover follows story completions and openings until it is destroyed.

#include <string>

#include "engine/Ref.h"
#include "lobby/contracts/AlbumsAndStories.h"
#include "progression/stories/IStoriesFeature.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Engine::UI {
class Image;
}

namespace Tintora::Progression {

class StoryCover final : public UI::ButtonClickListener, public Lobby::IStoryCover {
public:
    Engine::Ref<Engine::SceneObject> _blockedCurrencyVisual;
    Engine::Ref<Engine::UI::Image> _coverImage;
    Engine::Ref<UI::UniversalText> _storyNameText;
    Engine::Ref<UI::UniversalText> _storyDescriptionText;
    Engine::Ref<UI::UniversalText> _textCompleteStoryPatterns;
    Engine::Ref<Engine::SceneObject> _completeStoryPatterns;
    Engine::Ref<Engine::SceneObject> _completedVisual;
    Engine::Ref<Engine::SceneObject> _newFlag;

    using Lobby::IStoryCover::Init;
    void Init(const SaveStory& saveStory) override;
    void OnButtonClick() override;
    void Awake() override;
    void OnDestroy() override;

    const std::string& StoryID() const { return _storyID; }

private:
    void UpdatePrice(const std::string& id);
    void UpdateCounter();

    Engine::Ref<IStoriesFeature> _storiesService;
    std::string _storyID;
    Engine::SubscriptionId _completeSubscription = 0;
    Engine::SubscriptionId _openSubscription = 0;
};

}  // namespace Tintora::Progression
