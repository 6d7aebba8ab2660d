/*
 * Picks a picture to offer and opens it on a tap, and runs the frame popup for a tapped cell. The
 * button asks the catalogue once at start, keeps just the ID and looks the entry up again on each
 * tap. The popup subscribes to the screen and content load services when it awakes, copies its
 * show data to place the frame, and drops both subscriptions when destroyed.
 */
#include "lobby/nextlevel/ButtonNextLevel.h"

#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectMath.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "ui/layout/RectPositions.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Lobby {

// ---- ButtonNextLevel ----

void ButtonNextLevel::Start() {
    UI::ButtonClickListener::Start();
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    _nextLevel = GetFreeLevels();
}

std::string ButtonNextLevel::GetFreeLevels() {
    ContentApp::IContentCatalogService* catalog = _catalog.Get();
    std::string found = catalog ? catalog->GetNextLevelID() : std::string();
    // The random free picture is a fallback, asked for when the next-level list gives an empty ID.
    if (found.empty() && catalog) found = catalog->GetRandomFreeLevel();
    if (found.empty()) {
        if (Engine::SceneObject* body = _body.Get()) body->SetActive(false);
    }
    return found;
}

void ButtonNextLevel::OnButtonClick() {
    if (_nextLevel.empty()) return;
    Engine::Log::Info(std::string(ContentCatalogItemView::LogPrefix) + "OnButtonClick : " + _nextLevel, this);
    const ContentApp::IContentCatalogService* catalog = _catalog.Get();
    // Just the ID was kept, so the entry is looked up now; if the catalogue no longer has it, the
    // tap ends before anything is reported or opened.
    const ContentApp::ContentInfo* entry = catalog ? catalog->GetContentByID(_nextLevel) : nullptr;
    if (!entry) return;
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(ContentClickedEvent, 0,
                               {{ItemIdParameter, _nextLevel},
                                {ItemTypeParameter, std::string(ItemType)},
                                {SectionParameter, std::string(Section)},
                                {PurchaseTypeParameter, std::string(PurchaseType)}});
    }
    if (auto* unlocker = Core::ServiceLocator::Get<ContentApp::ContentUnlockerService>(true)) {
        unlocker->DoOpenContent(*entry, Section, false, {0.0f, 0.0f}, {0.0f, 0.0f}, true);
    }
}

// ---- PopupPatternSelection ----

void PopupPatternSelection::Awake() {
    UI::Popup::Awake();
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    // The flag keeps a repeated call from subscribing twice, which would overwrite the first
    // subscription IDs and leave those handlers impossible to remove.
    if (_eventsBinded) return;
    if (UI::IScreenService* screens = _screenService.Get()) {
        _screenSubscription =
            screens->ScreenShowEvent().Subscribe([this](std::optional<SCREEN> screen) { ClosePopup(screen); });
    }
    if (ContentApp::IContentLoadService* contents = _contentLoadService.Get()) {
        _failedSubscription = contents->ContentLoadFailedEvent().Subscribe([this] { Close(); });
    }
    _eventsBinded = true;
}

void PopupPatternSelection::OnDestroy() {
    // The handlers capture this popup, so they must leave the services' events before it is gone.
    UI::Popup::OnDestroy();
    if (UI::IScreenService* screens = _screenService.Get()) screens->ScreenShowEvent().Unsubscribe(_screenSubscription);
    if (ContentApp::IContentLoadService* contents = _contentLoadService.Get()) {
        contents->ContentLoadFailedEvent().Unsubscribe(_failedSubscription);
    }
}

void PopupPatternSelection::ClosePopup(std::optional<SCREEN> screen) {
    // An empty screen value compares unequal to Coloring, so it leaves the popup open.
    if (screen == SCREEN::Coloring) Close();
}

void PopupPatternSelection::Show(const std::any& data) {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    UI::Popup::Show(data);
    if (!data.has_value()) return;
    const auto* selection = UI::PopupArgAs<DataPopupPatternSelection>(data, 0);
    if (!selection) return;
    // The record is copied because the popup outlives this call; its Info stays a plain pointer to
    // an entry the popup does not own.
    _data = *selection;
    PlaceFrame();
}

void PopupPatternSelection::PlaceFrame() {
    Engine::SceneObject* frame = _flyingObj.Get();
    const Engine::SceneObject* start = _data.StartRect.Get();
    if (!frame || !start) return;
    const Engine::Vector2 cell = Engine::UI::RectSize(*start);
    // A cell wider than _maxSize gets a square frame: with 512, a 600 x 300 cell gives 512 x 512,
    // while a 300 x 200 cell keeps its size.
    const Engine::Vector2 size = cell.x > _maxSize ? Engine::Vector2{_maxSize, _maxSize} : cell;
    frame->GetRectTransform().sizeDelta = size;
    UI::SetRectWorldPosition(*frame, UI::RectWorldPosition(*start));
    Engine::Vector2& position = frame->GetRectTransform().anchoredPosition;
    // Moves the frame by half its size after it was put on the cell's position: a 300 x 200 frame
    // shifts by (150, -100).
    position = position + Engine::Vector2{size.x / 2.0f, -size.y / 2.0f};
}

Engine::Task<void> PopupPatternSelection::Complete() {
    Engine::SceneObject* frame = _flyingObj.Get();
    if (!frame) co_return;
    Engine::Tweens::Scale(*frame, {_zoomMax, _zoomMax, 1.0f}, _zoomMaxTime);
    co_await Engine::Tasks::DelayGameSeconds(_zoomMaxTime);
    // The frame is fetched again after the delay, since it may have been destroyed while the task
    // was waiting.
    if (!(frame = _flyingObj.Get())) co_return;
    Engine::Tweens::Scale(*frame, {_zoom, _zoom, 1.0f}, _zoomMaxTime);
    co_await Engine::Tasks::DelayGameSeconds(_zoomMaxTime);
}

}  // namespace Tintora::Lobby
