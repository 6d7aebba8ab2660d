/*
 * Adds the daily page's marks and lock on top of the base cell. UpdateView runs after Init,
 * records whether the cell is the first, picks the completed mark and date label to use, and
 * refreshes again. RefreshView lets the base recompute its marks before applying the lock, and
 * OnButtonClick reads the lock back from the scene to choose between opening and the tooltip.
 */
#include "lobby/cells/ContentCatalogItemViewDaily.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "lobby/cells/CatalogItemViewColorHandler.h"
#include "ui/widgets/Indicators.h"

namespace Tintora::Lobby {

void ContentCatalogItemViewDaily::UpdateView(bool isFirst) {
    _isFirst = isFirst;
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    if (isFirst && _completedBig) {
        // The small mark is hidden before the switch, because later refreshes act on
        // _activeCompletedVisual and would no longer reach it.
        if (Engine::SceneObject* current = _activeCompletedVisual.Get()) current->SetActive(false);
        _activeCompletedVisual = _completedBig;
        _completedBig->SetActive(_contentComplete);
        if (UI::UniversalText* text = _openDateTextWithCheckBig.Get(); text && catalog) {
            text->SetText(OpenDateText(catalog->InstallDayOfYear()));
        }
    }
    if (Engine::SceneObject* today = _today.Get()) today->SetActive(isFirst);
    const Engine::SceneObject* completed = _activeCompletedVisual.Get();
    if (completed && completed->ActiveSelf()) {
        if (!isFirst && _openDateTextWithCheck && catalog) {
            _openDateTextWithCheck->SetText(OpenDateText(catalog->DailyStartDayOfYear()));
        }
        RefreshView();
        return;
    }
    if (!_openDateVisual || !_openDateText) return;
    _openDateVisual->SetActive(!isFirst);
    if (!isFirst && catalog) _openDateText->SetText(OpenDateText(catalog->DailyStartDayOfYear()));
    RefreshView();
}

void ContentCatalogItemViewDaily::RefreshView() {
    ContentCatalogItemView::RefreshView();
    // LockContent is skipped for a missing or refused picture, which also guards the dereference
    // of _contentInfo below.
    if (!HasUsableContent()) return;
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    LockContent(!_isFirst && catalog && !catalog->IsDailyLevelOpen(*_contentInfo));
}

void ContentCatalogItemViewDaily::LockContent(bool locked) {
    const bool otherLock = _contentInfo && (_contentInfo->BlockedAd || _contentInfo->BlockedCurrency());
    // A picture that also needs an ad or coins shows that badge instead of the lock. IsLocked is
    // then false and a tap takes the normal opening path, while the grey mark still follows the
    // day.
    const bool showLock = locked && !otherLock;
    if (Engine::SceneObject* lock = _blockedLockVisual.Get()) lock->SetActive(showLock);
    if (Engine::SceneObject* border = _borderLocked.Get()) border->SetActive(showLock);
    // Must follow the base refresh, which has just told the handler whether the picture is
    // started: a started picture stays in colour even when marked.
    if (CatalogItemViewColorHandler* color = _colorHandler.Get()) color->SetItsBlackWhitePicture(locked);
}

bool ContentCatalogItemViewDaily::IsLocked() const {
    const Engine::SceneObject* lock = _blockedLockVisual.Get();
    return lock && lock->ActiveSelf();
}

void ContentCatalogItemViewDaily::OnButtonClick() {
    if (!IsLocked()) {
        ContentCatalogItemView::OnButtonClick();
        return;
    }
    auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    // Without a localisation manager the key itself is shown.
    const std::string text = localisation ? localisation->GetTranslation(LockedMessageKey) : std::string(LockedMessageKey);
    if (UI::TooltipOverlay* tooltip = UI::TooltipOverlay::Instance()) {
        tooltip->Show(text, "", {}, 0.0f, LockedMessageSeconds);
    }
}

}  // namespace Tintora::Lobby
