#pragma once
// What the album views ask of the albums service: each album's state (open, coin price, ads
// progress, available pictures), the ways to open it (coins, rewarded ads) and the event raised
// whenever an album's state may have changed. The service also answers the catalogue's and the
// lobby's album questions (IContentAlbumsService, IContentAlbumsList), under those interfaces
// too. Views look it up at the time they need it and draw no album state without it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalog/IContentCatalogService.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "lobby/contracts/AlbumsAndStories.h"

namespace Tintora::Progression {

class IAlbumsService : public IContentAlbumsService, public IContentAlbumsList {
    TINTORA_BINDABLE(Tintora::Progression::IAlbumsService)
public:
    // Whether the album is open: a free album always, a coin or ads album once unlocked.
    virtual bool IsUnblocked(const Album& album) = 0;
    // The coin price after the discount; 0 for an album that is not sold for coins. A coin album
    // whose pictures are all available opens here by itself and costs 0.
    virtual int GetCurrencyCost(const Album& album) = 0;
    // The price before the discount: one album picture's price for every picture not yet available.
    virtual int GetAlbumCurrencyCost(const Album& album) = 0;
    // "<watched>/<needed>" for an ads album; empty otherwise.
    virtual std::string GetAlbumAdsCost(const Album& album) const = 0;
    // How many of its pictures were available when the album was last counted.
    virtual int OpenContentCount(const Album& album) const = 0;
    // The catalogue entries of the album's pictures, in album order (counts the available ones).
    virtual ContentApp::ContentInfoList GetAlbumContentInfos(const Album& album) = 0;
    // True when the picture's album is an ads album that is not open.
    virtual bool IsContentLockedByAlbum(std::string_view contentID) = 0;
    // A coin album goes to the unlocker's buy-for-coins popup with its price; nothing else.
    virtual void BuyAlbum(const Album& album) = 0;
    // One step toward an ads album: free-watch credits, else a rewarded ad; onFinish runs when
    // the album opens.
    virtual void OnWatchPromo(const Album& album, std::function<void()> onFinish) = 0;
    // Whether OnWatchPromo has a way to count a step: usable free-watch credits, or an ads
    // service to show a rewarded ad.
    virtual bool CanCountAds() const = 0;
    // Opens the album popup of the picture's album, after the delay (game seconds).
    virtual void BackToAlbumPopup(std::string_view contentID, float delay) = 0;
    // Raised with the album whenever its state may have changed.
    virtual Engine::EventSource<const Album&>& OnUpdateAlbum() = 0;
};

}  // namespace Tintora::Progression
