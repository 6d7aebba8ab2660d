/*
 * Handles the two try buttons. A press does nothing when the popup is already closing, so a double
 * tap navigates once; otherwise it changes the lobby page and closes last, after any quests popup
 * was requested.
 */
#include "ads/promo/feature/FeaturePromoPopups.h"

#include "core/services/ServiceLocator.h"
#include "lobby/pages/PagesList.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {
namespace {

void GoToMyFeed() { Lobby::UsePagesList::GoToPage(MyFeedPage, false, true); }

}  // namespace

void PopupPromoDailyTask::OnPressTry() {
    if (IsClosing()) return;
    GoToMyFeed();
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        popups->ShowPopupAsync(POPUP::PopupQuests, UI::PopupShow::STACK).Forget();
    }
    Close();
}

void PopupPromoStory::OnPressTry() {
    if (IsClosing()) return;
    GoToMyFeed();
    Close();
}

}  // namespace Tintora::Ads
