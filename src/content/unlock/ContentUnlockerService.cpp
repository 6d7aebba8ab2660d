/*
 * Turns an open request for a picture into a call to the content load handler, with an unlock step
 * between when the catalogue reports a lock. Both DoOpenContent overloads build one
 * ContentInfoData, which reaches OpenContent at once or, when parked, through OnChangeScreen.
 * OpenContent picks the ad route, the coin route or the direct one, and each route that opens the
 * picture ends in LoaderOpenContent. Ad and purchase callbacks run later, so they hold copies of
 * their data and are wrapped by WhileAlive. Albums share the unlock, notification and popup steps
 * but are not opened here.
 */
#include "content/unlock/ContentUnlockerService.h"

#include <utility>

#include "content/ContentAppConstants.h"
#include "core/constants/ConstantsConvert.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::ContentApp {
namespace {

using Economy::IPopupBuyForCoins;
using Engine::Log;

// The configured place, or the fallback with an error naming the field.
PLACE ConfiguredPlace(const std::string& placeName, std::string_view fieldName, PLACE fallback) {
    const std::string prefix = "ContentUnlockerServiceConfig : " + std::string(fieldName);
    if (placeName.empty()) {
        Log::Error(prefix + " Empty");
        return fallback;
    }
    const PLACE place = ConstantsConvert::StringToPlace(placeName);
    // The value 0 counts as "no such place", so a name that converts to 0 gives the fallback just
    // as an unknown one does.
    if (static_cast<int32_t>(place) == 0) {
        Log::Error(prefix + " Can't Find PLACE");
        return fallback;
    }
    return place;
}

}  // namespace

PLACE ContentUnlockerServiceConfig::BlockedContentAdPlace() const {
    return ConfiguredPlace(BlockedContentAdPlaceID, "BlockedContentAdPlaceID", PLACE::UnblockContent);
}

PLACE ContentUnlockerServiceConfig::BlockedDailyContentAdPlace() const {
    return ConfiguredPlace(BlockedDailyContentAdPlaceID, "BlockedDailyContentAdPlaceID", PLACE::UnblockDailyContent);
}

void ContentUnlockerService::Load() {
    if (UI::IScreenService* screens = _screenService.Get()) {
        // The reference is kept apart from _screenService so that OnDestroy unsubscribes from the
        // very service that issued the subscription ID. The handler captures a bare this, so the
        // subscription must not outlive this object. Without a screen service nothing calls
        // OnChangeScreen, and a delayed request stays parked.
        _subscribedScreens = _screenService;
        _screenShowSubscription =
            screens->ScreenShowEvent().Subscribe([this](std::optional<SCREEN> screen) { OnChangeScreen(screen); });
    }
    ServiceWithConfig::Load();
}

void ContentUnlockerService::OnDestroy() {
    if (UI::IScreenService* screens = _subscribedScreens.Get()) screens->ScreenShowEvent().Unsubscribe(_screenShowSubscription);
    _screenShowSubscription = 0;
}

void ContentUnlockerService::DoOpenContent(const ContentInfo& contentInfo, std::string category, bool completed,
                                           bool withDelay) {
    DoOpenContent(contentInfo, std::move(category), completed, {}, {}, withDelay);
}

void ContentUnlockerService::DoOpenContent(const ContentInfo& contentInfo, std::string category, bool complete,
                                           Engine::Vector2 pos, Engine::Vector2 size, bool withDelay) {
    ContentInfoData data{contentInfo, std::move(category), complete, pos, size};
    if (!withDelay) {
        OpenContent(data);
        return;
    }
    _nextContentToOpen = std::move(data);
    _waitForBackToLobby = true;
}

void ContentUnlockerService::OnChangeScreen(std::optional<SCREEN> screen) {
    // An empty screen value compares unequal to Lobby and is ignored. The request is tested as
    // well as the flag because ClearNextContentInfo drops the request but leaves the flag set.
    if (screen != SCREEN::Lobby || !_waitForBackToLobby || !_nextContentToOpen) return;
    // Cleared before opening, so a further lobby event, even one raised while the picture opens,
    // doesn't start the same request twice.
    _waitForBackToLobby = false;
    // A copy is needed: OpenContent takes a reference and the ad and direct routes reset
    // _nextContentToOpen, which would destroy the data while it is still in use.
    const ContentInfoData parked = *_nextContentToOpen;
    OpenContent(parked);
}

void ContentUnlockerService::OpenContent(const ContentInfoData& data) {
    IContentCatalogService* catalog = _contentCatalogService.Get();
    // A finished picture, or any picture when there is no catalogue, goes straight to the handler.
    // The ad lock is asked first, so a picture with both locks takes the ad route and no coins are
    // asked for.
    if (!data.completed && catalog) {
        if (catalog->IsContentBlockedAd(data.content)) {
            OpenContentByAds(data);
            return;
        }
        if (catalog->IsContentBlockedCurrency(data.content)) {
            PurchaseContentByCurrency(data);
            return;
        }
    }
    _nextContentToOpen.reset();
    LoaderOpenContent(data);
}

void ContentUnlockerService::LoaderOpenContent(const ContentInfoData& data) {
    // The ID is checked ahead of the handler and the open event, so a rejected one reaches
    // neither. The log gets its Printable form in place of the raw text.
    if (!Engine::SafePath::IsSafeName(data.content.ID)) {
        Log::Error("ContentUnlockerService: the picture ID '" + Engine::SafePath::Printable(data.content.ID) +
                       "' can't name a picture; it is not opened",
                   this);
        return;
    }
    ContentLoadHandler* handler = _contentLoader.Get();
    if (!handler) {
        Log::Error("ContentUnlockerService: no content handler; " + data.content.ID + " is not opened", this);
        return;
    }
    // The load is started and not awaited, so the event below says that the picture was handed
    // over, not that it has loaded.
    handler->LoadContentAsync(data.content.ID, data.category).Forget();
    if (_onOpenContentEvent) _onOpenContentEvent(data.content);
}

bool ContentUnlockerService::TrySpendFreeWatch(PLACE place) {
    Economy::ICurrencyManager* currencies = _currencyManager.Get();
    // True is returned only after a token was taken. With free watching on, a balance of 1 is
    // spent and becomes 0; the next call finds 0, returns false and leaves the caller to try an
    // ad.
    if (!Ads::AdsFreeWatchController::EnableFreeWatch() || !currencies ||
        currencies->GetCurrency(CURRENCY::FreeWatch) < 1) {
        return false;
    }
    currencies->RemoveCurrency(CURRENCY::FreeWatch, 1, REASON::Ads, FreeWatchItemId, place);
    return true;
}

void ContentUnlockerService::OpenContentByAds(const ContentInfoData& data) {
    _nextContentToOpen.reset();
    const PLACE place = data.content.ClosedForDay != ContentInfo::NotDaily ? Config().BlockedDailyContentAdPlace()
                                                                          : Config().BlockedContentAdPlace();
    if (TrySpendFreeWatch(place)) {
        UnblockContent(data.content);
        LoaderOpenContent(data);
        return;
    }
    Ads::IAdsManager* ads = _adsManager.Get();
    if (ads && ads->IsAnyRewardedReady(place)) {
        // The unlock is recorded before the load starts, as in the free-watch branch. The lambda
        // copies data because the caller's reference may be gone when the ad ends.
        ads->ShowRewarded(place, "", WhileAlive([this, data] {
                              UnblockContent(data.content);
                              LoaderOpenContent(data);
                          }),
                          nullptr);
        return;
    }
    // No ad to show: the picture opens all the same, and its device copy unlocks it from then on.
    LoaderOpenContent(data);
}

void ContentUnlockerService::PurchaseContentByCurrency(const ContentInfoData& data) {
    if (!data.content.BlockedCurrency()) {
        LoaderOpenContent(data);
        return;
    }
    const Economy::ICoinsService* coins = _coinsService.Get();
    // The handler is required before the popup is offered, so coins aren't asked for a picture
    // that couldn't be opened afterwards.
    if (!coins || !_contentLoader.Get()) {
        Log::Warning("ContentUnlockerService: no coin service or content handler; " + data.content.ID + " stays locked",
                     this);
        return;
    }
    // A negative price stops without a popup, and 0 opens the picture without recording an unlock
    // or raising the purchase event. A price of 50, say, shows the popup, and only its success
    // callback unlocks, notifies and opens.
    const int price = coins->GetCountCoins(data.content.CurrencyCostType());
    if (price < 0) return;
    if (price == 0) {
        LoaderOpenContent(data);
        return;
    }
    const auto contentType = data.content.ContentTypeIndex != 0 ? IPopupBuyForCoins::PopupContentType::AlbumPattern
                                                                : IPopupBuyForCoins::PopupContentType::Pattern;
    ShowBuyForCoins(BuyPatternTitleKey, data.content.CurrencyCostType(), WhileAlive([this, data] {
                        UnblockContent(data.content);
                        NotifyPurchase(data.content);
                        LoaderOpenContent(data);
                    }),
                    contentType, {std::any(data.content)});
}

int ContentUnlockerService::GetLevelCurrencyCost(const ContentInfo& content) const {
    const Economy::ICoinsService* coins = _coinsService.Get();
    // The same two services are required as in PurchaseContentByCurrency, so a price is not
    // reported for a purchase that would be refused.
    if (!coins || !_contentLoader.Get()) return -1;
    return coins->GetCountCoins(content.CurrencyCostType());
}

void ContentUnlockerService::PurchaseAlbum(const Progression::Album& albumInfo, int cost) {
    if (!_coinsService.Get() || !_contentLoader.Get()) {
        Log::Warning("ContentUnlockerService: no coin service or content handler; album " + albumInfo.ID +
                         " stays locked",
                     this);
        return;
    }
    // The album is dressed as a ContentInfo so that UnblockContent and NotifyPurchase can take it
    // like a picture; ContentTypeIndex marks it as an album.
    ContentInfo album;
    album.ID = albumInfo.ID;
    album.ContentTypeIndex = static_cast<int32_t>(ContentAppConstants::ContentDataType::ALBUM);
    album.BlockedAd = albumInfo.Lock == Progression::Album::LockType::Ads;
    album.ClosedForDay = ContentInfo::NotDaily;
    album.CurrencyCostTypeIndex = albumInfo.Lock == Progression::Album::LockType::Currency
                                      ? static_cast<int32_t>(ContentCurrencyCostType::COIN_PATTERN)
                                      : static_cast<int32_t>(ContentCurrencyCostType::FREE);
    if (cost < 0) return;
    // The cost comes from the caller and is not looked up here. Unlike a picture priced 0, a free
    // album is recorded as unlocked and announced.
    if (cost == 0) {
        UnblockContent(album);
        NotifyPurchase(album);
        return;
    }
    ShowBuyForCoins(BuyAlbumTitleKey, "", WhileAlive([this, album] {
                        UnblockContent(album);
                        NotifyPurchase(album);
                    }),
                    IPopupBuyForCoins::PopupContentType::Album,
                    {std::any(albumInfo.CoverImage), std::any(cost), std::any(albumInfo.IsHiddenAlbum)});
}

Engine::Task<TexturePtr> ContentUnlockerService::LoadContentPreviewTexture(std::string name, Engine::PixelSize shownSize) {
    ContentLoadHandler* handler = _contentLoader.Get();
    // The name is a by-value parameter, so it lives in the coroutine frame and doesn't depend on
    // the caller's string. A missing handler gives a null texture, which callers must expect.
    if (!handler) co_return nullptr;
    co_return co_await handler->LoadContentPreviewTexture(std::move(name), shownSize);
}

void ContentUnlockerService::UnblockContent(const ContentInfo& content) {
    // A missing catalogue is only logged; the callers carry on, so the picture still opens but its
    // unlock isn't recorded.
    if (IContentCatalogService* catalog = _contentCatalogService.Get()) {
        catalog->UnblockContent(content);
    } else {
        Log::Error("ContentUnlockerService: no catalogue; the unlock of " + content.ID + " is not recorded", this);
    }
}

void ContentUnlockerService::NotifyPurchase(const ContentInfo& content) {
    if (_onPurchaseContentEvent) _onPurchaseContentEvent(content);
}

void ContentUnlockerService::ShowBuyForCoins(const std::string& titleKey, const std::string& costType,
                                             std::function<void()> onBuySuccess,
                                             IPopupBuyForCoins::PopupContentType contentType,
                                             std::vector<std::any> data) {
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (!popups) {
        Log::Error("ContentUnlockerService: no popups manager; the buy-for-coins popup is not shown", this);
        return;
    }
    // The popup runs this after the call has returned, so it owns copies of its values. It doesn't
    // capture this; the guard against a destroyed service sits inside onBuySuccess.
    UI::PopupInitCallback init = [titleKey, costType, onBuySuccess = std::move(onBuySuccess), contentType,
                                  data = std::move(data)](UI::Popup& popup) {
        // A popup of another class gets no Init, so onBuySuccess is never handed over and nothing
        // is unlocked.
        auto* buyForCoins = dynamic_cast<IPopupBuyForCoins*>(&popup);
        if (!buyForCoins) {
            Log::Error("ContentUnlockerService: the popup " + popup.IdName() + " is not a buy-for-coins popup");
            return;
        }
        buyForCoins->Init(titleKey, costType, onBuySuccess, contentType, data);
    };
    popups->ShowPopupAsyncWithInit(POPUP::PopupBuyForCoins, UI::PopupShow::STACK, std::move(init), std::any()).Forget();
}

std::function<void()> ContentUnlockerService::WhileAlive(std::function<void()> action) const {
    // _alive is owned by the service and the callback holds only a weak pointer, so the callback
    // doesn't prolong its life. Once the service is destroyed the pointer has expired and a late
    // ad or purchase result does nothing, rather than using a dangling this.
    return [alive = std::weak_ptr<const bool>(_alive), action = std::move(action)] {
        if (!alive.expired()) action();
    };
}

}  // namespace Tintora::ContentApp
