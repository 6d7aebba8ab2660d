#pragma once
// The quests block of the lobby's feed page: a card per daily quest in a horizontal scroll view
// of pages (one page per quest and one more), the countdown to midnight, and an all-done panel
// in place of the cards once every quest of the day is collected. Each opening of the feed page
// refreshes the cards and slides to the first quest whose points are all earned.

#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/feed/MyFeedPage.h"
#include "progression/quests/IQuestsService.h"
#include "progression/quests/views/QuestItemView.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {

class MyFeedQuests final : public Engine::Component, public Lobby::IMyFeedElement {
public:
    static constexpr float MIN_SPEED = 0.2f;
    static constexpr float DefaultElasticSpeed = 10.0f;

    std::vector<Engine::Ref<QuestItemViewMyFeed>> _questTasks;
    Engine::Ref<Engine::SceneObject> _complateAllTasks;
    Engine::Ref<UI::UniversalText> _timer;
    Engine::Ref<UI::UniversalText> _timer2;
    Engine::Ref<Engine::SceneObject> _scrollContent;
    Engine::Ref<Engine::UI::ScrollRect> _scrollRect;
    Engine::Ref<Engine::SceneObject> _content;
    float _elasticSpeed = DefaultElasticSpeed;

    bool IsLoaded() const override { return _isLoaded; }
    bool IsUse() const override;
    void OnPageOpen() override;

    void OnEnable() override;
    void OnDisable() override;

    // Slides (or jumps) to page p, clamped to the pages there are.
    void GoToPage(int page, bool animated);
    int PagesCount() const { return _pagesCount; }
    // The horizontal position of page p.
    float PagePosition(int page) const;
    // The page of daily quest index's card: the cards of collected quests are gone from the row.
    int PageOfQuest(size_t index) const;
    // The see-all button: reports the press.
    void OnSeeAll() const;

private:
    void UpdateCount();
    void ShowTime(const std::string& text);
    void Unsubscribe();
    Engine::Routine ElasticMove(float target);
    // One step of the elastic move; true once the target is reached.
    bool ElasticStep(float target, float frameSeconds);

    Engine::Ref<IQuestsService> _questsService;
    Engine::SubscriptionId _timeSubscription = 0;
    Engine::SubscriptionId _countSubscription = 0;
    int _pagesCount = 1;
    bool _isInit = false;
    bool _isLoaded = false;
};

}  // namespace Tintora::Progression
