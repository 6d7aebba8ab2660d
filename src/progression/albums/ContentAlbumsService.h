#pragma once
// The albums: the configured bundles of catalogue pictures as run-time albums, their coin
// prices (one album picture's price for every picture not yet available, times the discount),
// their ads progress (kept in the save under "SaveAlbums"), their unlocks through the content
// unlocker, and their analytics. An album opens once and stays open: a free one from the start,
// a coin one when bought or when all its pictures have become available, an ads one when its
// rewarded ads (or free-watch credits) are all counted. Main thread only.
//
// Bad configuration is skipped with an error line: an album without an ID, a second album of an
// ID, a picture ID the catalogue does not hold, an album left with no picture. The completion of
// an album is reported once per album and device (the preference "ALBUM_COMPLETE_<id>").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentAppConstants.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Routine.h"
#include "progression/albums/AlbumsConfig.h"
#include "progression/albums/AlbumsSave.h"
#include "progression/albums/IAlbumsService.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Progression {

class ContentAlbumsService final : public Core::ServiceWithConfig<ContentAlbumsServiceConfig>, public IAlbumsService {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::ContentAlbumsService)
    TINTORA_SERVICE_BIND(IAlbumsService)
    TINTORA_INJECT_SERVICES(ContentAlbumsService, Core::ServiceWithConfig<ContentAlbumsServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_analyticsManager),
                            TINTORA_INJECT_PRIVATE(_contentCatalogService), TINTORA_INJECT_PRIVATE(_contentUnlocker),
                            TINTORA_INJECT_PRIVATE(_coinsService), TINTORA_INJECT_PRIVATE(_currencyManager),
                            TINTORA_INJECT_PRIVATE(_adsManager), TINTORA_INJECT_PRIVATE(_popupsManager))
public:
    static constexpr const char* SAVE_KEY = "SaveAlbums";
    static constexpr const char* CompletePrefsKey = "ALBUM_COMPLETE_";
    // The coin service's price of one album picture.
    static constexpr const char* AlbumPictureCostID = "COIN_ALBUM_PATTERN";
    static constexpr const char* FreeWatchItemID = "FreeWatch";

    // Binds the catalogue's and the lobby's album interfaces beside the mark's IAlbumsService.
    void Awake() override;
    void Load() override;
    void OnDestroy() override;

    // IContentAlbumsService
    const Album* GetAlbumData(std::string_view albumID) override;
    const Album* GetAlbumBuyContentId(std::string_view contentID) override;
    // IContentAlbumsList
    const std::vector<Album>& AlbumsList() const override { return _albums; }
    // IAlbumsService
    bool IsUnblocked(const Album& album) override;
    int GetCurrencyCost(const Album& album) override;
    int GetAlbumCurrencyCost(const Album& album) override;
    std::string GetAlbumAdsCost(const Album& album) const override;
    int OpenContentCount(const Album& album) const override;
    ContentApp::ContentInfoList GetAlbumContentInfos(const Album& album) override;
    bool IsContentLockedByAlbum(std::string_view contentID) override;
    void BuyAlbum(const Album& album) override;
    void OnWatchPromo(const Album& album, std::function<void()> onFinish) override;
    bool CanCountAds() const override;
    void BackToAlbumPopup(std::string_view contentID, float delay) override;
    Engine::EventSource<const Album&>& OnUpdateAlbum() override { return _onUpdateAlbum; }

    // Whether the catalogue's unlock list holds the album.
    bool IsAlbumOpen(std::string_view albumID) const;
    // The saved ads count of the album; 0 without a record.
    int WatchedAds(const Album& album) const;
    const SaveAlbumVO& Save() const { return _save; }
    // The handlers of the unlocker's purchase event and of a completed picture.
    void OnPurchaseContent(const ContentApp::ContentInfo& content);
    void OnCompletePattern(std::string contentID);

private:
    // The run-time state of one album, beside it in the same order.
    struct AlbumState {
        enum class Open { Unknown, Locked, Unlocked };
        int fullCurrencyCost = -1;
        Open open = Open::Unknown;
        int openContentCount = 0;
    };

    void CreateAlbums();
    // Expands the albums' lists through the catalogue, dropping unknown pictures and then albums
    // left without one; waits for a loaded catalogue.
    void ResolveLevelLists();
    void RestoreAdsCounts();
    int IndexOf(const Album& album) const;
    AlbumState* StateOf(const Album& album);
    void MarkOpen(const Album& album);
    // Opens an ads album (or a coin one whose pictures are all available) through the unlocker.
    void OpenForFree(const Album& album);
    AlbumSave* AdsRecord(const Album& album);
    bool FreeWatchUsable() const;
    void SpendFreeWatch(const Album& album, AlbumSave& record, std::function<void()> onFinish);
    void OnRewardedAd(const std::string& albumID, const std::function<void()>& onFinish);
    // Once a popup has opened, the buy popup is no longer on its way.
    void FollowPopupOpening(UI::IPopupsManager& popups);
    void RequestSave() const;
    void SendEvent(const std::string& event, const Analytics::AnalyticsParameters& parameters) const;
    void ShowAlbumPopup(const std::string& albumID) const;
    Engine::Routine ShowAlbumPopupAfter(std::string albumID, float delay);

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<ContentApp::IContentCatalogService> _contentCatalogService;
    Engine::Ref<ContentApp::ContentUnlockerService> _contentUnlocker;
    Engine::Ref<Economy::ICoinsService> _coinsService;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::Ref<UI::IPopupsManager> _popupsManager;

    std::vector<Album> _albums;
    std::vector<AlbumState> _states;
    SaveAlbumVO _save;
    bool _levelListsResolved = false;
    bool _subscribed = false;
    bool _buyPopupRequested = false;
    Engine::Ref<UI::IPopupsManager> _followedPopups;
    Engine::EventSource<const Album&> _onUpdateAlbum;
    ContentApp::ContentUnlockerService::ContentEvent _previousPurchaseHandler;
    Engine::Ref<ContentApp::ContentUnlockerService> _subscribedUnlocker;
};

}  // namespace Tintora::Progression
