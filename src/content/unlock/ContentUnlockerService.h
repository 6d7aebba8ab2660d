#pragma once
// The gate between a tap on a picture and the content load handler. A picture that the catalogue
// reports as locked is unlocked first: an ad-locked one by spending a free-watch token (while
// free watching is on) or by a rewarded ad, a coin-locked one through the buy-for-coins popup.
// The catalogue records the unlock. A finished picture skips the lock checks. An open request
// can be parked until the lobby screen shows again (a later one replaces it). The service also
// unlocks albums for coins, tells the coin price of a picture and passes preview requests on.
//
// Without a rewarded ad ready an ad-locked picture opens anyway (its device copy unlocks it from
// then on); a failed or cancelled ad leaves it locked and unopened. Without the coin service or
// the handler, coin and album unlocks do nothing and every price reads -1.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/ContentLoadHandler.h"
#include "content/catalog/ContentInfo.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/IContentAlbumsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IPopupBuyForCoins.h"
#include "core/services/ServiceConfig.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"

namespace Tintora::ContentApp {

struct ContentUnlockerServiceConfig : Core::ServiceConfig {
    // PLACE member names of the rewarded ads that unlock pictures and daily pictures.
    std::string BlockedContentAdPlaceID;
    std::string BlockedDailyContentAdPlaceID;
    TINTORA_RECORD(ContentUnlockerServiceConfig, RemoteVarID, BlockedContentAdPlaceID, BlockedDailyContentAdPlaceID)

    // The configured places; an empty name or one that names no place is logged as an error and
    // gives PLACE::UnblockContent / PLACE::UnblockDailyContent.
    PLACE BlockedContentAdPlace() const;
    PLACE BlockedDailyContentAdPlace() const;
};

class ContentUnlockerService final : public Core::ServiceWithConfig<ContentUnlockerServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::ContentApp::ContentUnlockerService)
    TINTORA_SERVICE_BIND(Tintora::ContentApp::ContentUnlockerService)
    TINTORA_INJECT_SERVICES(ContentUnlockerService, Core::ServiceWithConfig<ContentUnlockerServiceConfig>,
                            TINTORA_INJECT(_screenService), TINTORA_INJECT(_contentCatalogService),
                            TINTORA_INJECT(_adsManager), TINTORA_INJECT(_coinsService),
                            TINTORA_INJECT(_currencyManager), TINTORA_INJECT(_popupsManager))
public:
    using ContentEvent = std::function<void(const ContentInfo&)>;

    static constexpr const char* BuyPatternTitleKey = "BuyPatterTitle";
    static constexpr const char* BuyAlbumTitleKey = "BuyAlbumTitle";
    static constexpr const char* FreeWatchItemId = "FreeWatch";

    // One open request.
    struct ContentInfoData {
        ContentInfo content;
        // The catalogue category the picture was opened from.
        std::string category;
        // The picture is finished on this device.
        bool completed = false;
        // The tapped cell; carried, not used here.
        Engine::Vector2 previewPosition;
        Engine::Vector2 previewSize;
    };

    // Subscribes to the screen service's show event, then loads the config.
    void Load() override;
    void OnDestroy() override;

    // The handler that opens a picture; set on the scene object.
    void SetContentLoader(Engine::Ref<ContentLoadHandler> contentLoader) { _contentLoader = contentLoader; }

    void DoOpenContent(const ContentInfo& contentInfo, std::string category, bool completed, bool withDelay);
    void DoOpenContent(const ContentInfo& contentInfo, std::string category, bool complete, Engine::Vector2 pos,
                       Engine::Vector2 size, bool withDelay);
    // The coin price of a picture; -1 without the coin service or the handler.
    int GetLevelCurrencyCost(const ContentInfo& content) const;
    void PurchaseAlbum(const Progression::Album& albumInfo, int cost);
    // The handler's preview of a content id, decoded to cover shownSize when given.
    Engine::Task<TexturePtr> LoadContentPreviewTexture(std::string name, Engine::PixelSize shownSize = {});
    // Drops the parked request.
    void ClearNextContentInfo() { _nextContentToOpen.reset(); }

    // Called after a picture or an album was unlocked for coins.
    const ContentEvent& OnPurchaseContentEvent() const { return _onPurchaseContentEvent; }
    void SetOnPurchaseContentEvent(ContentEvent handler) { _onPurchaseContentEvent = std::move(handler); }
    // Called whenever a picture is handed to the handler.
    const ContentEvent& OnOpenContentEvent() const { return _onOpenContentEvent; }
    void SetOnOpenContentEvent(ContentEvent handler) { _onOpenContentEvent = std::move(handler); }

    const std::optional<ContentInfoData>& NextContentToOpen() const { return _nextContentToOpen; }
    bool WaitForBackToLobby() const { return _waitForBackToLobby; }

private:
    void OnChangeScreen(std::optional<SCREEN> screen);
    void OpenContent(const ContentInfoData& data);
    void LoaderOpenContent(const ContentInfoData& data);
    void OpenContentByAds(const ContentInfoData& data);
    void PurchaseContentByCurrency(const ContentInfoData& data);
    bool TrySpendFreeWatch(PLACE place);
    void UnblockContent(const ContentInfo& content);
    void NotifyPurchase(const ContentInfo& content);
    void ShowBuyForCoins(const std::string& titleKey, const std::string& costType, std::function<void()> onBuySuccess,
                         Economy::IPopupBuyForCoins::PopupContentType contentType, std::vector<std::any> data);
    // The action, run later, only while this service lives.
    std::function<void()> WhileAlive(std::function<void()> action) const;

    Engine::Ref<UI::IScreenService> _screenService;
    Engine::Ref<IContentCatalogService> _contentCatalogService;
    Engine::Ref<Ads::IAdsManager> _adsManager;
    Engine::Ref<Economy::ICoinsService> _coinsService;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<ContentLoadHandler> _contentLoader;

    std::optional<ContentInfoData> _nextContentToOpen;
    bool _waitForBackToLobby = false;
    ContentEvent _onPurchaseContentEvent;
    ContentEvent _onOpenContentEvent;

    Engine::Ref<UI::IScreenService> _subscribedScreens;
    Engine::SubscriptionId _screenShowSubscription = 0;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Tintora::ContentApp
