/*
 * Fills a recycled grid cell from one catalogue record and keeps it in step with the services.
 * Init stores the record and runs RefreshView, which resolves the services, subscribes to
 * deletions, recomputes the marks and starts an asynchronous preview load. RefreshView runs again
 * from LateUpdate after the cell is enabled, and when the bound picture's content is deleted.
 * Loads can overlap as the cell is rebound, so a finished one is checked against the current
 * picture ID and its own cancellation source before it reaches the image. A tap is reported first
 * and then handed to the unlocker.
 */
#include "lobby/cells/ContentCatalogItemView.h"

#include <exception>

#include "content/ContentAppConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"
#include "engine/render/Texture2D.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/cells/CatalogItemViewColorHandler.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Lobby {
namespace {

using ContentApp::ContentAppConstants::ContentDataType;
using ContentApp::ReservedContentCategories;
using Engine::Log;

}  // namespace

void ContentCatalogItemView::SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void ContentCatalogItemView::Awake() {
    // Set only when still empty, so a completed mark chosen before Awake is kept; the daily cell
    // points this at its big mark.
    if (!_activeCompletedVisual) _activeCompletedVisual = _completedVisual;
    BindEvents();
}

// Runs from Awake and again from RefreshView. Without a load service it returns before raising
// _eventsBinded, so the next refresh tries again; once bound, further calls do nothing.
void ContentCatalogItemView::BindEvents() {
    if (_eventsBinded) return;
    if (!_contentLoadService || !_contentCatalogService) Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service) return;
    // Remembers the service that holds the subscription, so UnbindEvents unsubscribes from that
    // one whatever _contentLoadService refers to by then.
    _deletionSource = service;
    // The handler reads _contentInfo when the event fires, so one subscription serves the
    // successive pictures of a recycled cell.
    _deletionSubscription = service->ContentDeletedEvent().Subscribe([this](const std::string& id) {
        if (_contentInfo && id == _contentInfo->ID) RefreshView();
    });
    _eventsBinded = true;
}

void ContentCatalogItemView::UnbindEvents() {
    if (ContentApp::IContentLoadService* source = _deletionSource.Get(); source && _deletionSubscription) {
        source->ContentDeletedEvent().Unsubscribe(_deletionSubscription);
    }
    _deletionSubscription = 0;
    _deletionSource.Reset();
    _eventsBinded = false;
}

// Keeps the pointer, not a copy: the record must outlive the binding, since refreshes, taps and
// the deletion handler read it later.
void ContentCatalogItemView::Init(const ContentApp::ContentInfo* itemData, std::string category) {
    _category = std::move(category);
    _contentInfo = itemData;
    if (!itemData) {
        Engine::Destroy(GameObject());
        return;
    }
    _usable = Engine::SafePath::IsSafeName(itemData->ID);
    if (!_usable) {
        Log::Error(std::string(LogPrefix) + "refused the picture '" + Engine::SafePath::Printable(itemData->ID) +
                       "': its ID can't name a folder",
                   this);
    }
    // Drops the refresh that OnEnable may have queued; otherwise LateUpdate would load the same
    // preview a second time.
    _refreshWhenEnabled = false;
    RefreshView();
    // Comes after RefreshView because that call resolves the album and story services read here.
    DefineSectionPattern();
}

void ContentCatalogItemView::RefreshView() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    BindEvents();
    if (!_contentInfo) return;
    // Cancelling and clearing first keeps the preview of the previously bound picture from
    // staying, or arriving late, in a refused cell.
    if (!_usable) {
        CancelPreviewRequest();
        Clear();
        SetShown(_loadingVisual, true);
        return;
    }
    RefreshMarks();
    LoadContentPreviewImage().Forget();
}

void ContentCatalogItemView::RefreshMarks() {
    const ContentApp::ContentInfo& info = *_contentInfo;
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    const ContentApp::IContentLoadService* local = _contentLoadService.Get();
    SetShown(_newVisual, catalog && catalog->IsNewContent(info.ID));
    ShowBorder(info.ContentRaretyIndex);
    // Set before RefreshOpenDate and the preview load, which both read it.
    _contentComplete = local && local->IsLocalContentCompleted(info.ID);

    const bool blockedAd = catalog && catalog->IsContentBlockedAd(info);
    SetShown(_blockedAdVisual, blockedAd);
    // Overrides the rarity border set above, but only in cells that have an ad badge: a GOLD
    // picture locked by an ad gets the silver border there.
    if (_blockedAdVisual && blockedAd) ShowBorder(static_cast<int>(ContentApp::ContentRaretyType::SILVER));

    const bool blockedCurrency = catalog && catalog->IsContentBlockedCurrency(info);
    SetShown(_blockedCurrencyVisual, blockedCurrency);
    if (UI::UniversalText* price = _blockedCurrencyPrice.Get(); price && blockedCurrency && _blockedCurrencyVisual) {
        const ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get();
        // A missing unlocker yields -1 and is treated like a price of 0: the text becomes "0" and
        // the badge is hidden again. A cost of 250 shows "250" and keeps the badge.
        const int cost = unlocker ? unlocker->GetLevelCurrencyCost(info) : -1;
        if (cost <= 0) {
            price->SetText("0");
            SetShown(_blockedCurrencyVisual, false);
        } else {
            price->SetText(std::to_string(cost));
        }
    }

    const bool started = local && local->IsLocalContentExist(info.ID);
    if (CatalogItemViewColorHandler* color = _colorHandler.Get()) color->Refresh(!started);
    RefreshOpenDate(started);
}

// Replaces the catalogue's "new" mark set in RefreshMarks: the mark and the open date exclude each
// other here. Completed pictures, and cells lacking one of the three references, keep what
// RefreshMarks set.
void ContentCatalogItemView::RefreshOpenDate(bool started) {
    if (_contentComplete || !_newVisual || !_openDateVisual || !_openDateText) return;
    try {
        ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
        if (!catalog) return;
        const int normalized = ContentApp::NormalizedScheduleDay(_contentInfo->ClosedForDay, catalog->InstallDayOfYear());
        const bool today = normalized == catalog->TodayDayOfYearTotal() && !started;
        SetShown(_newVisual, today);
        SetShown(_openDateVisual, !today);
        _openDateText->SetText(OpenDateText(catalog->InstallDayOfYear()));
    } catch (...) {
        Log::Exception(std::current_exception(), this);
    }
}

std::string ContentCatalogItemView::OpenDateText(int referenceDay) const {
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    if (!catalog || !_contentInfo) return {};
    const int normalized = ContentApp::NormalizedScheduleDay(_contentInfo->ClosedForDay, referenceDay);
    // Turns a schedule day into a calendar date by its distance from today. With a normalized day
    // of 130 and today at 127, the text is the date three days from now; on 7 May that is 10 May.
    // A day already past gives a negative distance and an earlier date.
    return Engine::DateTime::Now().AddDays(normalized - catalog->TodayDayOfYearTotal()).ToString(OpenDateFormat);
}

void ContentCatalogItemView::ShowBorder(int border) {
    // Borders work as a set of three: if one is missing, none is touched. A value equal to none of
    // the three types hides them all.
    if (!_borderDefault || !_borderSilver || !_borderGold) return;
    SetShown(_borderDefault, border == static_cast<int>(ContentApp::ContentRaretyType::NONE));
    SetShown(_borderSilver, border == static_cast<int>(ContentApp::ContentRaretyType::SILVER));
    SetShown(_borderGold, border == static_cast<int>(ContentApp::ContentRaretyType::GOLD));
}

void ContentCatalogItemView::CancelPreviewRequest() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    // The running load holds its own shared pointer to the source, so it can still see the
    // cancellation after this reset.
    _cancellationTokenSource.reset();
}

// Resets the cell to its loading look, then waits for the texture. An earlier request is cancelled
// first, so the newest one owns _cancellationTokenSource. When no texture arrives, the loading
// mark stays and the preview stays hidden.
Engine::Task<void> ContentCatalogItemView::LoadContentPreviewImage() {
    if (!_contentPreview || !_contentInfo) co_return;
    CancelPreviewRequest();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    _cancellationTokenSource = source;
    Clear();
    SetShown(_loadingVisual, true);
    _contentPreview->GameObject().SetActive(false);
    _currentPreviewImageURL = _contentInfo->ID;
    SetShown(_activeCompletedVisual, _contentComplete);

    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service) co_return;
    // The cell may be destroyed while the load runs, so this reference is tested after the wait,
    // before any member is read.
    const Engine::Ref<ContentCatalogItemView> self = this;
    // A stored picture larger than the image decodes at the size it is shown at.
    const Engine::PixelSize shown = UI::ShownPixelSize(_contentPreview->GameObject());
    Engine::Task<ContentApp::TexturePtr> load =
        _contentInfo->IsHiddenPattern ? service->LoadHiddenContentPreview(_currentPreviewImageURL, source, shown)
                                      : service->LoadContentPreview(_currentPreviewImageURL, source, shown);
    ContentApp::TexturePtr texture = co_await load;
    if (!texture || !self) co_return;
    Engine::UI::RawImage* image = _contentPreview.Get();
    // The name check drops picture A's texture after a rebind to B. If A was requested twice the
    // names match, and only the cancelled source tells the older request apart.
    if (!image || texture->Name() != _currentPreviewImageURL || source->IsCancellationRequested()) {
        // A preview for a picture this cell no longer shows.
        texture.reset();
        co_return;
    }
    image->SetTexture(std::move(texture));
    // Runs once the new texture is in place and before the image is shown, so an override can
    // adjust the material unseen.
    UpdateColorMaterial();
    image->GameObject().SetActive(true);
    SetShown(_loadingVisual, false);
}

void ContentCatalogItemView::Clear() {
    Engine::UI::RawImage* image = _contentPreview.Get();
    if (image && image->GetTexture()) image->SetTexture(nullptr);
}

// Works out the analytics fields once per binding, for ReportClick to send. The page is tested
// before the content type, so an album or story picture on the daily page is reported under
// "Daily".
void ContentCatalogItemView::DefineSectionPattern() {
    const ContentApp::ContentInfo& info = *_contentInfo;
    const std::string contentType = info.ContentType();
    if (_category == EnumToString(ReservedContentCategories::Daily)) {
        _section = "Daily";
        _itemType = _category;
        _purchaseType = info.ContentLock();
    } else if (contentType == EnumToString(ContentDataType::ALBUM_PATTERN)) {
        _section = "Album";
        // Without the service or a matching album the item type is left empty; the section is
        // still "Album".
        const Progression::Album* album = _albumsService ? _albumsService->GetAlbumBuyContentId(info.ID) : nullptr;
        _itemType = album ? album->ID : std::string();
        _purchaseType = info.ContentLock();
    } else if (contentType == EnumToString(ContentDataType::STORY_PATTERN)) {
        _section = "Story";
        Progression::IStoriesService* stories = _storiesService.Get();
        _itemType = stories ? stories->GetStoryByPatternID(info.ID).value_or(std::string()) : std::string();
        _purchaseType = stories ? stories->DefinePurchaseType(info.ID) : info.ContentLock();
    } else {
        _section = "All";
        _itemType = _category;
        _purchaseType = info.ContentLock();
    }
}

void ContentCatalogItemView::OnButtonClick() {
    if (ReportClick()) OpenBoundContent();
}

// Returns true even when there is no analytics manager, so opening a picture does not depend on
// reporting it.
bool ContentCatalogItemView::ReportClick() const {
    if (!_contentInfo) return false;
    Log::Info(std::string(LogPrefix) + "OnButtonClick : " + Engine::SafePath::Printable(_contentInfo->ID), this);
    if (!_usable) return false;
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        analytics->CustomEvent(ContentClickedEvent, 0,
                               {{ItemIdParameter, _contentInfo->ID},
                                {ItemTypeParameter, _itemType},
                                {SectionParameter, _section},
                                {PurchaseTypeParameter, _purchaseType}});
    }
    return true;
}

void ContentCatalogItemView::OpenBoundContent() const {
    ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get();
    if (!unlocker || !_contentInfo) return;
    const Engine::Vector3 position = UI::RectWorldPosition(GameObject());
    unlocker->DoOpenContent(*_contentInfo, _category, _contentComplete, {position.x, position.y},
                            Engine::UI::RectSize(GameObject()), _buyContentWithDelay);
}

void ContentCatalogItemView::OnEnable() {
    // A cell that has not been bound yet queues nothing; its first load comes from Init.
    if (_isRefreshViewOnEnable && _contentInfo) _refreshWhenEnabled = true;
}

void ContentCatalogItemView::LateUpdate() {
    if (!_refreshWhenEnabled) return;
    _refreshWhenEnabled = false;
    RefreshView();
}

void ContentCatalogItemView::OnDisable() {
    // A cell enabled and disabled before LateUpdate must not start a load later.
    _refreshWhenEnabled = false;
    if (!_contentInfo) return;
    CancelPreviewRequest();
    Clear();
}

void ContentCatalogItemView::OnDestroy() {
    // The deletion handler captures this, so it has to be removed before the cell goes away.
    UnbindEvents();
    CancelPreviewRequest();
    Clear();
    UI::ButtonClickListener::OnDestroy();
}

}  // namespace Tintora::Lobby
