/*
 * Builds nested lists of catalogue pages for several content views, and drives a sliding panel and
 * a date label beside them. The category view turns the catalogue's categories into pages,
 * forwards their vertical drags through its own event and then announces that it is ready. The
 * sliding panel listens to both events: drags move it, and each move, like the announcement, fits
 * the catalogue's top edge to it. Subscriptions to the list, the load service and the category
 * view are made with callbacks that capture the subscriber, so their IDs are kept for OnDestroy.
 */
#include "lobby/catalog/CatalogContentViews.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectMath.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"

namespace Tintora::Lobby {

// ---- ContentCatalogContent ----

std::string ContentCatalogContent::PageTemplateID(const std::string& prefabAddress) {
    // An address without the prefix comes back unchanged, and one that is exactly the prefix gives
    // an empty string.
    const std::string_view prefix = PagesScrollList::PagesAddressPrefix;
    return prefabAddress.starts_with(prefix) ? prefabAddress.substr(prefix.size()) : prefabAddress;
}

void ContentCatalogContent::Show(const std::any& data) {
    UI::Content::Show(data);
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    PagesScrollList* list = _pagesScrollList.Get();
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    // Nothing is subscribed or built without both the list and the catalogue; a later show tries
    // again.
    if (!list || !catalog) return;
    std::vector<std::string> templates;
    std::vector<std::string> names;
    // The two vectors stay parallel: entry i of each describes the same category, and the
    // category's ID becomes the page's name.
    for (const ContentApp::ContentCategoryInfo& category : catalog->GetCategories()) {
        templates.push_back(PageTemplateID(category.PrefabAddress));
        names.push_back(category.ID);
    }
    // Once per view: the list raises InitedEvent once, and every page is to follow the drags once.
    if (!_initedSubscription) {
        _initedSubscription = list->InitedEvent.Subscribe([this](const PageList& pages) { OnPageScroolListInited(pages); });
    }
    // Comes after the subscription, so an InitedEvent raised during Init is not missed.
    list->Init(std::move(templates), std::move(names));
}

void ContentCatalogContent::OnPageScroolListInited(const PageList& pages) {
    for (const Engine::Ref<Page>& ref : pages) {
        // A null reference also fails this cast, which is why the warning below has to cope with a
        // page that has no ID.
        auto* page = dynamic_cast<ContentCatalogCategoryPage*>(ref.Get());
        if (!page) {
            Engine::Log::Warning("ContentCatalogContent: page " + (ref ? ref->UniqueID() : std::string("?")) +
                                     " is not a catalogue page",
                                 this);
            continue;
        }
        page->DragEvent.Subscribe([this](float x, float y) { VerticalDragEvent.Raise(x, y); });
    }
    // Raised after the loop, so listeners find the drags of the catalogue pages already connected.
    InitedEvent.Raise();
}

void ContentCatalogContent::OnDestroy() {
    if (PagesScrollList* list = _pagesScrollList.Get(); list && _initedSubscription) {
        list->InitedEvent.Unsubscribe(_initedSubscription);
    }
    // Zero marks "not subscribed", the state that Show tests before it subscribes.
    _initedSubscription = 0;
}

// ---- ContentCatalogDailyContent ----

void ContentCatalogDailyContent::Awake() { Core::ServiceLocator::ResolveServicesInComponent(*this, true); }

void ContentCatalogDailyContent::Show(const std::any& data) {
    UI::Content::Show(data);
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (PagesScrollList* list = _pagesScrollList.Get()) {
        // The template can be configured, but the page's name is fixed.
        list->Init({_dailyCategoryPageAddress}, std::vector<std::string>{"Daily"});
    }
}

// ---- ContentCatalogProgressContent ----

void ContentCatalogProgressContent::Awake() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    // The load service is needed for both subscriptions; without it, saves and deletions do not
    // reach this view.
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service) return;
    _savedSubscription = service->ContentSaveCompletedEvent().Subscribe(
        [this](const std::string& id, bool completed) { OnContentSaved(id, completed); });
    _deletedSubscription = service->ContentDeletedEvent().Subscribe([this](const std::string& id) { OnContentDeleted(id); });
}

void ContentCatalogProgressContent::Start() {
    if (PagesScrollList* list = _pagesScrollList.Get()) {
        // Both pages are built from the same template and differ by name. OnContentSaved relies on
        // these names to recognise the focused page and to choose its target.
        list->Init({_progressCategoryPageAddress, _progressCategoryPageAddress},
                   std::vector<std::string>{InProgressPage, CompletedPage});
    }
}

void ContentCatalogProgressContent::OnDestroy() {
    if (ContentApp::IContentLoadService* service = _contentLoadService.Get()) {
        service->ContentSaveCompletedEvent().Unsubscribe(_savedSubscription);
        service->ContentDeletedEvent().Unsubscribe(_deletedSubscription);
    }
}

void ContentCatalogProgressContent::Show(const std::any& data) {
    UI::Content::Show(data);
    if (PagesScrollList* list = _pagesScrollList.Get()) list->Refresh();
}

void ContentCatalogProgressContent::OnContentDeleted(const std::string&) {
    if (PagesScrollList* list = _pagesScrollList.Get()) list->Refresh();
}

// Moves to the completed page after a completing save, provided the list is built, active in the
// scene and focused on another page. With "InProgress" focused, such a save leads to "Completed";
// with "Completed" already focused, nothing happens here.
void ContentCatalogProgressContent::OnContentSaved(const std::string&, bool completed) {
    PagesScrollList* list = _pagesScrollList.Get();
    if (!list || !list->IsInited() || !completed) return;
    const Page* focused = list->FocusedPage();
    if (!focused || focused->UniqueID() == CompletedPage) return;
    if (!list->GameObject().ActiveSelf() || !list->GameObject().ActiveInHierarchy()) return;
    list->GoToPage(CompletedPage, false, false);
}

// ---- ContentCatalogScrollDependedTopPanel ----

void ContentCatalogScrollDependedTopPanel::Start() {
    // The position before any drag is the lower limit of the slide, so it is stored before the
    // drags are connected.
    _startPanelPosition = GameObject().GetRectTransform().anchoredPosition;
    if (ContentCatalogContent* catalog = _contentCatalog.Get()) {
        _dragSubscription = catalog->VerticalDragEvent.Subscribe([this](float x, float y) { OnCatalogVerticalDragged(x, y); });
        _initedSubscription = catalog->InitedEvent.Subscribe([this] { UpdateLayout(); });
    }
}

void ContentCatalogScrollDependedTopPanel::OnDestroy() {
    if (ContentCatalogContent* catalog = _contentCatalog.Get()) {
        catalog->VerticalDragEvent.Unsubscribe(_dragSubscription);
        catalog->InitedEvent.Unsubscribe(_initedSubscription);
    }
}

// Sets the catalogue's upper y offset to the panel's lower one and keeps its x, so the catalogue
// grows or shrinks as the panel moves.
void ContentCatalogScrollDependedTopPanel::UpdateLayout() {
    Engine::SceneObject* catalog = _rectCatalog.Get();
    if (!catalog) return;
    const Engine::Vector2 top = Engine::UI::OffsetMax(*catalog);
    Engine::UI::SetOffsetMax(*catalog, {top.x, Engine::UI::OffsetMin(GameObject()).y});
}

// Keeps y between the starting position and _minPos, which is the upper limit despite its name.
// With a start of -300 and _minPos at -100, a drag of 250 would reach -50 and is held at -100; a
// following drag of -50 gives -150. If the start is not below _minPos, the panel stays where it
// is.
void ContentCatalogScrollDependedTopPanel::OnCatalogVerticalDragged(float, float deltaY) {
    // A reference, so the assignments below move the panel itself and UpdateLayout then reads the
    // new position.
    float& y = GameObject().GetRectTransform().anchoredPosition.y;
    if (deltaY > 0.0f) {
        if (y >= _minPos) return;
        y = std::min(y + deltaY, _minPos);
    } else if (deltaY < 0.0f) {
        if (y <= _startPanelPosition.y) return;
        y = std::max(y + deltaY, _startPanelPosition.y);
    } else {
        return;
    }
    UpdateLayout();
}

// ---- WriteDataToDay ----

void WriteDataToDay::Awake() { UpdateDateLabel(); }

void WriteDataToDay::OnEnable() { StartRoutine(FollowTheDay()); }

void WriteDataToDay::UpdateDateLabel() {
    const Engine::DateTime now = Engine::DateTime::Now();
    // Stored before the text is checked, so a missing label does not make FollowTheDay call this
    // again on every check.
    _todayDate = now.Day();
    UI::UniversalText* text = _text.Get();
    if (!text) return;
    text->SetText(_dateFormat.empty() ? std::to_string(_todayDate) : now.ToString(_dateFormat));
}

// Checks before it waits, so a day that changed while the component was disabled shows as soon as
// the routine starts. After that the label can lag by up to CheckSeconds of game time.
Engine::Routine WriteDataToDay::FollowTheDay() {
    while (true) {
        if (Engine::DateTime::Now().Day() != _todayDate) UpdateDateLabel();
        co_await Engine::WaitForGameSeconds{CheckSeconds};
    }
}

}  // namespace Tintora::Lobby
