/*
 * Shows a suggested picture in a popup through an ordinary catalogue cell and opens it once the
 * player has left the coloring screen. A tap is reported by the inner cell, then the popup is sent
 * away, and a one-time screen subscription does the opening. That last step uses copied strings
 * and services, not this object, because the popup may be gone by then.
 */
#include "lobby/cells/NextPictureCell.h"

#include <memory>
#include <optional>

#include "coloring/complete/PopupContentComplete.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/io/SafePath.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::Lobby {

void NextPictureCell::Init(const ContentApp::ContentInfo& info, const std::string& category) {
    ContentCatalogItemView* cell = _cell.Get();
    if (!cell) {
        Engine::Log::Error(std::string(LogPrefix) + "no catalogue cell to show " + Engine::SafePath::Printable(info.ID),
                           this);
        return;
    }
    // The panel's pictures are the catalogue's own records, which outlive the popup.
    cell->Init(&info, category);
}

void NextPictureCell::OnButtonClick() {
    const ContentCatalogItemView* cell = _cell.Get();
    // A true result from ReportClick means the cell has a usable picture, so BoundContent can be
    // dereferenced below.
    if (!cell || !cell->ReportClick()) return;
    // Copied out of the cell because the callbacks run later, when the cell may be destroyed or
    // bound to another picture.
    const std::string contentID = cell->BoundContent()->ID;
    const std::string category = cell->Category();
    // The completion popup plays its interstitial first; any other popup closes at once.
    if (auto* complete = GameObject().GetComponentInParent<Coloring::PopupContentComplete>()) {
        complete->LeaveAfterInterstitial([contentID, category] { OpenWhenBackFromColoring(contentID, category); });
        return;
    }
    // Subscribes before closing the popup, so a screen change raised by the closing is not missed.
    OpenWhenBackFromColoring(contentID, category);
    if (UI::Popup* popup = GameObject().GetComponentInParent<UI::Popup>()) popup->Close();
}

void NextPictureCell::OpenWhenBackFromColoring(const std::string& contentID, const std::string& category) {
    auto* screens = Core::ServiceLocator::Get<UI::IScreenService>();
    if (!screens) {
        Engine::Log::Warning(std::string(LogPrefix) + "there is no screen service to open " +
                             Engine::SafePath::Printable(contentID));
        return;
    }
    // The catalogue record is looked up again when it is needed: the catalogue may have been
    // reloaded meanwhile.
    auto subscription = std::make_shared<Engine::SubscriptionId>(0);
    *subscription = screens->ScreenShowedEvent().Subscribe(
        [screens, subscription, contentID, category](std::optional<SCREEN> shown) {
            // Keeps waiting while the coloring screen is the one shown. An empty value does not
            // equal Coloring, so it goes on to open the picture.
            if (shown == SCREEN::Coloring) return;
            // Ends the wait after the first other screen, so one tap leads to one attempt. The ID
            // comes through a shared holder because it is known only once Subscribe has returned.
            screens->ScreenShowedEvent().Unsubscribe(*subscription);
            auto* catalog = Core::ServiceLocator::Get<ContentApp::IContentCatalogService>();
            auto* unlocker = Core::ServiceLocator::Get<ContentApp::ContentUnlockerService>();
            const ContentApp::ContentInfo* info = catalog ? catalog->GetContentByID(contentID) : nullptr;
            // The subscription is already gone here, so a picture that has left the catalogue is
            // logged and not tried again.
            if (!info || !unlocker) {
                Engine::Log::Warning(std::string(LogPrefix) + "can't open " + Engine::SafePath::Printable(contentID) +
                                     ": it is not in the catalogue, or there is no unlocker");
                return;
            }
            unlocker->DoOpenContent(*info, category, false, false);
        });
}

}  // namespace Tintora::Lobby
