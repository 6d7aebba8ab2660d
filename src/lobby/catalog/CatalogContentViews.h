#pragma once
// The content views that build a nested pages list of catalogue pages inside a lobby page, and
// two small views that go with the catalogue.
//
//   ContentCatalogContent          one page per configured catalogue category, in order; its
//                                  pages' vertical drags reach VerticalDragEvent (each page
//                                  once, however often the view is shown while building)
//   ContentCatalogDailyContent     the single "Daily" page
//   ContentCatalogProgressContent  "InProgress" and "Completed"; a save that completes a picture
//                                  moves to "Completed", a deletion refreshes the focused page
//   ContentCatalogScrollDependedTopPanel  a panel above the catalogue that slides between its
//                                  resting place and _minPos with the catalogue's vertical drags
//   WriteDataToDay                 today's day of the month (or a formatted date), following the
//                                  change of day within a minute of game time

#include <string>

#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/services/LocatorMarks.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "lobby/pages/PagesScrollList.h"
#include "ui/Content.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Lobby {

class ContentCatalogContent : public UI::Content, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentCatalogContent, Core::LocatorMarks, TINTORA_INJECT(_contentCatalogService))
public:
    Engine::EventSource<> InitedEvent;
    Engine::EventSource<float, float> VerticalDragEvent;
    Engine::Ref<PagesScrollList> _pagesScrollList;

    void Show(const std::any& data) override;
    void OnDestroy() override;

    // A category's page template ID: its address without the pages prefix.
    static std::string PageTemplateID(const std::string& prefabAddress);

private:
    void OnPageScroolListInited(const PageList& pages);

    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    Engine::SubscriptionId _initedSubscription = 0;
};

class ContentCatalogDailyContent : public UI::Content, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentCatalogDailyContent, Core::LocatorMarks, TINTORA_INJECT(_contentCatalogService))
public:
    std::string _dailyCategoryPageAddress = "Daily";
    Engine::Ref<PagesScrollList> _pagesScrollList;

    void Awake() override;
    void Show(const std::any& data) override;

private:
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
};

class ContentCatalogProgressContent : public UI::Content, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentCatalogProgressContent, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService))
public:
    static constexpr const char* InProgressPage = "InProgress";
    static constexpr const char* CompletedPage = "Completed";

    std::string _progressCategoryPageAddress = "Progress";
    Engine::Ref<PagesScrollList> _pagesScrollList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show(const std::any& data) override;

private:
    void OnContentSaved(const std::string& contentID, bool completed);
    void OnContentDeleted(const std::string& contentID);

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::SubscriptionId _savedSubscription = 0;
    Engine::SubscriptionId _deletedSubscription = 0;
};

class ContentCatalogScrollDependedTopPanel : public Engine::Component {
public:
    Engine::Ref<ContentCatalogContent> _contentCatalog;
    Engine::Ref<Engine::SceneObject> _rectCatalog;
    float _minPos = -100.0f;

    void Start() override;
    void OnDestroy() override;
    void UpdateLayout();
    void OnCatalogVerticalDragged(float deltaX, float deltaY);

private:
    Engine::Vector2 _startPanelPosition;
    Engine::SubscriptionId _dragSubscription = 0;
    Engine::SubscriptionId _initedSubscription = 0;
};

class WriteDataToDay : public Engine::Component {
public:
    static constexpr double CheckSeconds = 60.0;

    Engine::Ref<UI::UniversalText> _text;
    // Empty: the day number alone; otherwise a date pattern for today's local date and time.
    std::string _dateFormat;

    void Awake() override;
    void OnEnable() override;
    void UpdateDateLabel();
    int TodayDate() const { return _todayDate; }

private:
    Engine::Routine FollowTheDay();

    int _todayDate = 0;
};

}  // namespace Tintora::Lobby
