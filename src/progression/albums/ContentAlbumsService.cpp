/*
 * Runs the picture albums: builds them from the configuration, answers whether they are open and
 * what they cost, and opens them by purchase, by rewarded ads or for nothing. Load creates _albums
 * with a parallel _states, expands the picture lists through the catalogue and restores the ads
 * counts. Opening goes through the content unlocker, whose purchase event comes back to
 * OnPurchaseContent for reports and state. Open states and prices are cached, so code that changes
 * them must go through MarkOpen or recompute the cost. Listeners hear of changes through
 * _onUpdateAlbum.
 */
#include "progression/albums/ContentAlbumsService.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "content/IContentLoadService.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/events/EventsManager.h"
#include "core/events/ProfileEvents.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Progression {
namespace {

using ContentApp::ContentAppConstants::AnalyticsEvents;
using ContentApp::ContentAppConstants::ContentDataType;
using ContentApp::ContentAppConstants::PatternEvents;
using ContentApp::ContentAppConstants::ProfileDataType;
using ContentApp::ContentInfo;
namespace Properties = Analytics::Properties;

constexpr const char* PricePropertyName = "pr_price";
constexpr const char* AlbumProfileDescription = "ALBUM";

bool IsOfKind(const ContentInfo& content, ContentDataType kind) {
    return content.ContentTypeIndex == static_cast<int32_t>(kind);
}

// Compares numbers instead of casting, so an album cannot carry a lock value that the later checks
// do not handle.
Album::LockType LockOf(int configured) {
    switch (configured) {
        case static_cast<int>(Album::LockType::None):
            return Album::LockType::None;
        case static_cast<int>(Album::LockType::Currency):
            return Album::LockType::Currency;
        case static_cast<int>(Album::LockType::Ads):
            return Album::LockType::Ads;
        default:
            // Another lock type counts as open.
            return Album::LockType::None;
    }
}

Album MakeAlbum(const AlbumInfo& info) {
    Album album;
    album.ID = info.ID;
    album.Lock = LockOf(info.LockType);
    album.CoverImage = info.CoverImage;
    album.IsHiddenAlbum = info.IsHiddenAlbum;
    album.LevelList = info.Content;
    album.Code = info.Code;
    album.TitleText = info.TitleTextID;
    album.DescriptionText = info.DescriptionTextID;
    album.TitleImage = info.TitleImage;
    album.TitleAnchor = info.TitleAnchor;
    album.Discount = info.Discount;
    album.ContentCount = info.ContentCount;
    album.CountAds = info.CountAds;
    album.IsNewAlbum = info.NewAlbum;
    return album;
}

// The second "_"-separated part of the ID; empty for an ID without "_".
std::string_view CodeOf(std::string_view contentID) {
    const size_t first = contentID.find('_');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = contentID.substr(first + 1);
    // Without a second "_" find returns npos and substr keeps the whole rest: "pic_ab" and
    // "pic_ab_03" both give "ab". The view points into the caller's string and must not outlive
    // it.
    return rest.substr(0, rest.find('_'));
}

}  // namespace

// ---- loading ----

void ContentAlbumsService::Awake() {
    Core::ServiceWithConfig<ContentAlbumsServiceConfig>::Awake();
    Core::ServiceLocator::Bind<IContentAlbumsService>(this);
    Core::ServiceLocator::Bind<IContentAlbumsList>(this);
}

void ContentAlbumsService::Load() {
    Engine::Log::Info("ContentAlbumsService: Load", this);
    LoadServiceConfig();
    // When albums are switched off, loading still completes, but _albums stays empty and nothing
    // is subscribed, so lookups find no album.
    if (!Config().EnableAlbums) {
        Engine::Log::Info("ContentAlbumsService: albums are switched off", this);
        ServiceLoadingComplete();
        return;
    }
    CreateAlbums();
    ResolveLevelLists();
    RestoreAdsCounts();
    ServiceLoadingComplete();
    if (ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get()) {
        // The handler found here is kept, called first by OnPurchaseContent and put back in
        // OnDestroy; dropping it would silence whoever set it.
        _previousPurchaseHandler = unlocker->OnPurchaseContentEvent();
        unlocker->SetOnPurchaseContentEvent([this](const ContentInfo& content) { OnPurchaseContent(content); });
        _subscribedUnlocker = unlocker;
    } else {
        Engine::Log::Warning("ContentAlbumsService: no content unlocker; album unlocks are not followed", this);
    }
    Core::EventsManager::Instance().Subscribe<std::string>(PatternEvents::CompletePattern, *this,
                                                           &ContentAlbumsService::OnCompletePattern);
    _subscribed = true;
    RequestSave();
}

void ContentAlbumsService::OnDestroy() {
    if (_subscribed) {
        Core::EventsManager::Instance().UnSubscribe<std::string>(PatternEvents::CompletePattern, *this,
                                                                 &ContentAlbumsService::OnCompletePattern);
        _subscribed = false;
    }
    // The installed handler captures this, so it must be replaced before the service goes.
    // _subscribedUnlocker is the unlocker that got it, and a null ref means there is nothing to
    // put back.
    if (ContentApp::ContentUnlockerService* unlocker = _subscribedUnlocker.Get()) {
        unlocker->SetOnPurchaseContentEvent(std::move(_previousPurchaseHandler));
    }
    Core::ServiceWithConfig<ContentAlbumsServiceConfig>::OnDestroy();
}

void ContentAlbumsService::CreateAlbums() {
    _albums.clear();
    std::set<std::string> ids;
    for (const AlbumInfo& info : Config().Albums) {
        if (info.ID.empty()) {
            Engine::Log::Error("ContentAlbumsService: an album without an ID is skipped", this);
            continue;
        }
        // The ID is taken before the picture check, so an album skipped for an empty list still
        // blocks a later one with the same ID.
        if (!ids.insert(info.ID).second) {
            Engine::Log::Error("ContentAlbumsService: a second album " + info.ID + " is skipped", this);
            continue;
        }
        if (info.Content.empty()) {
            Engine::Log::Error("ContentAlbumsService: the album " + info.ID + " lists no pictures; it is skipped", this);
            continue;
        }
        _albums.push_back(MakeAlbum(info));
    }
    // One state per album at the same index; StateOf relies on the two vectors having equal length
    // and order.
    _states.assign(_albums.size(), AlbumState{});
}

// Replaces the list entries with IDs the catalogue knows and drops albums left with none. It needs
// a loaded catalogue, which may come after Load, so lookups call it again; the flag makes it take
// effect a single time. It rebuilds _albums, so Album pointers and references taken from there
// earlier must not be used afterwards.
void ContentAlbumsService::ResolveLevelLists() {
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    if (_levelListsResolved || !catalog || !catalog->IsLoaded()) return;
    _levelListsResolved = true;
    std::vector<Album> kept;
    for (Album& album : _albums) {
        std::vector<std::string> pictures;
        for (const std::string& entry : album.LevelList) {
            const std::vector<std::string> expanded = catalog->GetFullContentList(ContentApp::ContentIdList(&entry, 1));
            // Goes false for an empty expansion or a single unknown ID, but the known IDs are
            // still kept: a chunk of 5 with 1 unknown adds 4 pictures and is logged once.
            bool known = !expanded.empty();
            for (const std::string& id : expanded) {
                if (catalog->GetContentByID(id)) {
                    pictures.push_back(id);
                } else {
                    known = false;
                }
            }
            if (!known) {
                Engine::Log::Error("ContentAlbumsService: the album " + album.ID + " lists the picture " + entry +
                                       ", which the catalogue does not hold; it is left out",
                                   this);
            }
        }
        if (pictures.empty()) {
            Engine::Log::Error("ContentAlbumsService: the album " + album.ID +
                                   " holds no picture of the catalogue; it is skipped",
                               this);
            continue;
        }
        album.LevelList = std::move(pictures);
        kept.push_back(std::move(album));
    }
    _albums = std::move(kept);
    _states.assign(_albums.size(), AlbumState{});
}

void ContentAlbumsService::RestoreAdsCounts() {
    Core::ISaveService* save = _saveService.Get();
    if (save) {
        save->RegisterAndLoad(SAVE_KEY, _save);
    } else {
        Engine::Log::Error("ContentAlbumsService: no save service; ads counts are kept for this run only", this);
    }
    // One record per configured album that needs ads, in configuration order; records of other
    // albums are dropped and counts beyond an album's need are cut to it.
    std::vector<AlbumSave> records;
    // Goes by the configuration and not by _albums, so an album left out by the catalogue check
    // keeps its progress.
    for (const AlbumInfo& info : Config().Albums) {
        if (info.CountAds <= 0 || info.ID.empty()) continue;
        if (std::any_of(records.begin(), records.end(), [&](const AlbumSave& r) { return r.Id == info.ID; })) continue;
        AlbumSave record{info.ID, 0};
        for (const AlbumSave& stored : _save.SaveAlbums) {
            // With a need of 3, a stored 5 becomes 3 and a stored -1 becomes 0.
            if (stored.Id == info.ID) record.CountAds = std::clamp(stored.CountAds, 0, info.CountAds);
        }
        records.push_back(record);
    }
    _save.SaveAlbums = std::move(records);
}

// ---- lookups ----

int ContentAlbumsService::IndexOf(const Album& album) const {
    // Matches by ID and not by address, so a copy of an album held by a caller finds its state as
    // well.
    for (size_t i = 0; i < _albums.size(); ++i) {
        if (_albums[i].ID == album.ID) return static_cast<int>(i);
    }
    return -1;
}

ContentAlbumsService::AlbumState* ContentAlbumsService::StateOf(const Album& album) {
    const int index = IndexOf(album);
    return index < 0 ? nullptr : &_states[static_cast<size_t>(index)];
}

const Album* ContentAlbumsService::GetAlbumData(std::string_view albumID) {
    ResolveLevelLists();
    for (const Album& album : _albums) {
        if (album.ID == albumID) return &album;
    }
    Engine::Log::Error("ContentAlbumsService: Can't find Album with ID: " + std::string(albumID), this);
    return nullptr;
}

// Tries the code inside the ID first, then searches the picture lists. In both passes the first
// album in configuration order wins, and a code match is not checked against that album's list. A
// null result comes with a warning in the log.
const Album* ContentAlbumsService::GetAlbumBuyContentId(std::string_view contentID) {
    ResolveLevelLists();
    const std::string_view code = CodeOf(contentID);
    // An ID without a code must skip this pass, or it would match an album whose Code is empty.
    if (!code.empty()) {
        for (const Album& album : _albums) {
            if (album.Code == code) return &album;
        }
    }
    for (const Album& album : _albums) {
        if (std::find(album.LevelList.begin(), album.LevelList.end(), contentID) != album.LevelList.end()) return &album;
    }
    Engine::Log::Warning("Album Service: Can't find Album for Content ID: " + std::string(contentID), this);
    return nullptr;
}

bool ContentAlbumsService::IsAlbumOpen(std::string_view albumID) const {
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    return catalog && catalog->IsContentUnblocked(albumID);
}

int ContentAlbumsService::WatchedAds(const Album& album) const {
    for (const AlbumSave& record : _save.SaveAlbums) {
        if (record.Id == album.ID) return record.CountAds;
    }
    return 0;
}

// Null for an album that needs no ads, as RestoreAdsCounts makes records just for the others. The
// pointer goes into _save, so counting through it changes the save data directly.
AlbumSave* ContentAlbumsService::AdsRecord(const Album& album) {
    for (AlbumSave& record : _save.SaveAlbums) {
        if (record.Id == album.ID) return &record;
    }
    return nullptr;
}

// ---- state ----

bool ContentAlbumsService::IsUnblocked(const Album& album) {
    AlbumState* state = StateOf(album);
    if (!state) return false;
    // The first answer is cached, a locked one too. An album opened later is seen as open because
    // MarkOpen overwrites that answer.
    if (state->open != AlbumState::Open::Unknown) return state->open == AlbumState::Open::Unlocked;
    if (album.Lock == Album::LockType::None) {
        state->open = AlbumState::Open::Unlocked;
        return true;
    }
    state->open = IsAlbumOpen(album.ID) ? AlbumState::Open::Unlocked : AlbumState::Open::Locked;
    return state->open == AlbumState::Open::Unlocked;
}

void ContentAlbumsService::MarkOpen(const Album& album) {
    if (AlbumState* state = StateOf(album)) state->open = AlbumState::Open::Unlocked;
}

int ContentAlbumsService::OpenContentCount(const Album& album) const {
    const int index = IndexOf(album);
    return index < 0 ? 0 : _states[static_cast<size_t>(index)].openContentCount;
}

// Besides returning the entries it refreshes openContentCount, which the price depends on. It uses
// the list of the service's own album, since a caller's copy may predate the expansion.
ContentApp::ContentInfoList ContentAlbumsService::GetAlbumContentInfos(const Album& album) {
    ResolveLevelLists();
    ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    const Album* own = GetAlbumData(album.ID);
    if (!catalog || !own) return {};
    ContentApp::ContentInfoList entries = catalog->GetContent(own->LevelList).value_or(ContentApp::ContentInfoList{});
    if (AlbumState* state = StateOf(*own)) {
        state->openContentCount = static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [catalog](const ContentInfo* entry) {
                return entry && catalog->IsContentAvailable(entry);
            }));
    }
    return entries;
}

// Gives the undiscounted price: pictures not yet available times the price of one. With 10
// pictures, 4 available and 50 coins each it is 6 times 50, so 300. Asking can change state,
// because an album with nothing left to buy is opened here.
int ContentAlbumsService::GetAlbumCurrencyCost(const Album& album) {
    const int picturePrice = _coinsService ? _coinsService->GetCountCoins(AlbumPictureCostID) : 0;
    const ContentApp::ContentInfoList entries = GetAlbumContentInfos(album);
    if (entries.empty()) {
        Engine::Log::Error("AlbumService: Cant find levels fo album:  " + album.ID, this);
        return 0;
    }
    const int available = OpenContentCount(album);
    const int locked = static_cast<int>(entries.size()) - available;
    if (locked == 0 && !IsUnblocked(album)) {
        // Every picture became available on its own: the album opens for nothing.
        OpenForFree(album);
        return 0;
    }
    return locked * picturePrice;
}

int ContentAlbumsService::GetCurrencyCost(const Album& album) {
    if (album.Lock != Album::LockType::Currency) return 0;
    AlbumState* state = StateOf(album);
    if (!state) return 0;
    // A negative cost means not worked out yet. The cache holds the full price and the discount is
    // applied on each call, rounding down: 0.5 of 75 is 37.5 and gives 37. Purchases of single
    // pictures recompute the cache in OnPurchaseContent.
    if (state->fullCurrencyCost < 0) state->fullCurrencyCost = GetAlbumCurrencyCost(album);
    const int price = state->fullCurrencyCost;
    if (album.Discount <= 0.0f) return price;
    return static_cast<int>(std::floor(album.Discount * static_cast<float>(price)));
}

// Gives counted over needed, such as "1/3"; empty for an album that does not open by ads.
std::string ContentAlbumsService::GetAlbumAdsCost(const Album& album) const {
    if (album.Lock != Album::LockType::Ads || album.CountAds <= 0) return {};
    return std::to_string(WatchedAds(album)) + "/" + std::to_string(album.CountAds);
}

bool ContentAlbumsService::IsContentLockedByAlbum(std::string_view contentID) {
    if (_albums.empty()) return false;
    const Album* album = GetAlbumBuyContentId(contentID);
    // Only ads albums hold back their pictures here; a picture of a coin album is not reported as
    // locked, even while the album is.
    return album && album->Lock == Album::LockType::Ads && !IsUnblocked(*album);
}

// ---- opening ----

void ContentAlbumsService::OpenForFree(const Album& album) {
    // Marked first, so that a cost query made while the unlocker runs finds the album open and
    // does not start a second free opening through GetAlbumCurrencyCost.
    MarkOpen(album);
    if (ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get()) {
        unlocker->PurchaseAlbum(album, 0);
    } else {
        Engine::Log::Error("ContentAlbumsService: no content unlocker; the unlock of " + album.ID + " is not recorded",
                           this);
    }
    _onUpdateAlbum.Raise(album);
}

void ContentAlbumsService::BuyAlbum(const Album& album) {
    if (album.Lock != Album::LockType::Currency) return;
    if (IsUnblocked(album)) {
        Engine::Log::Info("ContentAlbumsService: the album " + album.ID + " is open already; nothing is bought", this);
        return;
    }
    // A second tap while the buy popup is on its way or shows asks nothing more.
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (_buyPopupRequested || (popups && popups->IsPopupShowing(POPUP::PopupBuyForCoins))) return;
    ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get();
    if (!unlocker) {
        Engine::Log::Error("ContentAlbumsService: no content unlocker; the album " + album.ID + " can't be bought", this);
        return;
    }
    const int price = GetCurrencyCost(album);
    // A price of 0 opens the album at once, with no popup to wait for.
    _buyPopupRequested = price > 0 && popups;
    // The flag is set and the event followed before PurchaseAlbum, since a popup opening during
    // that call has to find the flag already set to clear it.
    if (_buyPopupRequested) FollowPopupOpening(*popups);
    unlocker->PurchaseAlbum(album, price);
}

// Subscribes once per popups manager. The opening of a popup, whichever it is, clears the request;
// from then on IsPopupShowing holds back further taps.
void ContentAlbumsService::FollowPopupOpening(UI::IPopupsManager& popups) {
    if (_followedPopups.Get() == &popups) return;
    _followedPopups = &popups;
    popups.PopupOpenedEvent().Subscribe([self = Engine::Ref<ContentAlbumsService>(this)] {
        if (ContentAlbumsService* service = self.Get()) service->_buyPopupRequested = false;
    });
}

// ---- ads progress ----

void ContentAlbumsService::OnWatchPromo(const Album& album, std::function<void()> onFinish) {
    if (album.Lock != Album::LockType::Ads || IsUnblocked(album)) return;
    AlbumSave* record = AdsRecord(album);
    if (!record || record->CountAds >= album.CountAds) return;
    if (FreeWatchUsable()) {
        SpendFreeWatch(album, *record, std::move(onFinish));
        return;
    }
    Ads::IAdsManager* ads = _adsManager.Get();
    if (!ads || !ads->IsAnyRewardedReady(PLACE::Album)) {
        Engine::Log::Info("ContentAlbumsService: no rewarded ad is ready for the album " + album.ID, this);
        return;
    }
    // The ad ends later, so the callback keeps a ref to the service and the album's ID, not the
    // Album reference, which could be gone by then.
    const Engine::Ref<ContentAlbumsService> self = this;
    ads->ShowRewarded(
        PLACE::Album, "",
        [self, albumID = album.ID, onFinish = std::move(onFinish)] {
            if (ContentAlbumsService* service = self.Get()) service->OnRewardedAd(albumID, onFinish);
        },
        nullptr);
}

bool ContentAlbumsService::FreeWatchUsable() const {
    const Economy::ICurrencyManager* currencies = _currencyManager.Get();
    return Ads::AdsFreeWatchController::EnableFreeWatch() && currencies &&
           currencies->GetCurrency(CURRENCY::FreeWatch) > 0;
}

bool ContentAlbumsService::CanCountAds() const { return FreeWatchUsable() || static_cast<bool>(_adsManager); }

// Callers must check FreeWatchUsable first, since _currencyManager is used unchecked. Spends what
// is missing or what there is, whichever is less: with 1 of 3 counted and 5 credits it takes 2 and
// opens the album; with 1 credit it reaches 2 of 3.
void ContentAlbumsService::SpendFreeWatch(const Album& album, AlbumSave& record, std::function<void()> onFinish) {
    Economy::ICurrencyManager& currencies = *_currencyManager;
    const int credits = currencies.GetCurrency(CURRENCY::FreeWatch);
    const int missing = album.CountAds - record.CountAds;
    const int spent = std::min(credits, missing);
    if (!currencies.RemoveCurrency(CURRENCY::FreeWatch, spent, REASON::Album, FreeWatchItemID, PLACE::Album)) return;
    record.CountAds += spent;
    if (record.CountAds >= album.CountAds) {
        OpenForFree(album);
        if (onFinish) onFinish();
    } else {
        _onUpdateAlbum.Raise(album);
    }
    RequestSave();
}

void ContentAlbumsService::OnRewardedAd(const std::string& albumID, const std::function<void()>& onFinish) {
    const Album* album = GetAlbumData(albumID);
    AlbumSave* record = album ? AdsRecord(*album) : nullptr;
    // The album may have reached its count while the ad ran, for instance through free watches;
    // the late ad is then not counted.
    if (!record || record->CountAds >= album->CountAds) return;
    record->CountAds += 1;
    if (record->CountAds < album->CountAds) {
        _onUpdateAlbum.Raise(*album);
    } else {
        OpenForFree(*album);
        if (onFinish) onFinish();
    }
    RequestSave();
}

// ---- reports ----

void ContentAlbumsService::OnPurchaseContent(const ContentInfo& content) {
    if (_previousPurchaseHandler) _previousPurchaseHandler(content);
    if (IsOfKind(content, ContentDataType::ALBUM)) {
        const Album* album = GetAlbumData(content.ID);
        if (!album) return;
        const int price = album->Lock == Album::LockType::Currency ? GetCurrencyCost(*album) : 0;
        MarkOpen(*album);
        if (AlbumState* state = StateOf(*album)) state->openContentCount = static_cast<int>(album->LevelList.size());
        Core::ProfileEvents::Instance().Publish(EnumToString(ProfileDataType::ForProfile),
                                                Core::DataProfile{EnumToString(REASON::Buy), AlbumProfileDescription});
        SendEvent(EnumToString(AnalyticsEvents::tn_album_buy), {{Properties::ItemId, album->ID},
                                                                {Properties::PurchaseType, content.ContentLock()},
                                                                {PricePropertyName, static_cast<double>(price)}});
        _onUpdateAlbum.Raise(*album);
        return;
    }
    if (!IsOfKind(content, ContentDataType::ALBUM_PATTERN)) return;
    const ContentApp::ContentUnlockerService* unlocker = _contentUnlocker.Get();
    const int price = unlocker ? unlocker->GetLevelCurrencyCost(content) : 0;
    SendEvent(EnumToString(AnalyticsEvents::tn_album_pattern_buy),
              {{Properties::ItemId, content.ID},
               {Properties::PurchaseType, EnumToString(ContentApp::ContentLockType::Coins)},
               {PricePropertyName, static_cast<int64_t>(price)}});
    const Album* album = _albums.empty() ? nullptr : GetAlbumBuyContentId(content.ID);
    if (!album) return;
    if (AlbumState* state = StateOf(*album); state && album->Lock == Album::LockType::Currency) {
        // One picture fewer is left to pay for, so the cached price is replaced: 300 with 6 locked
        // at 50 becomes 250. If it was the last one, GetAlbumCurrencyCost opens the album.
        state->fullCurrencyCost = GetAlbumCurrencyCost(*album);
    }
    _onUpdateAlbum.Raise(*album);
}

// Sends the album-complete event once per album. The Preferences key marks it as sent, so it is
// checked before the walk over the picture list and set after sending.
void ContentAlbumsService::OnCompletePattern(std::string contentID) {
    const ContentApp::IContentCatalogService* catalog = _contentCatalogService.Get();
    const ContentInfo* entry = catalog ? catalog->GetContentByID(contentID) : nullptr;
    if (!entry || !IsOfKind(*entry, ContentDataType::ALBUM_PATTERN)) return;
    const Album* album = GetAlbumBuyContentId(contentID);
    if (!album || album->LevelList.empty()) return;
    const std::string key = CompletePrefsKey + album->ID;
    if (Engine::Preferences::HasKey(key)) return;
    const auto* local = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    if (!local) return;
    const bool complete = std::all_of(album->LevelList.begin(), album->LevelList.end(),
                                      [local](const std::string& id) { return local->IsLocalContentCompleted(id); });
    if (!complete) return;
    SendEvent(EnumToString(AnalyticsEvents::tn_album_complete), {{Properties::ItemId, album->ID}});
    Engine::Preferences::SetInt(key, 1);
}

void ContentAlbumsService::SendEvent(const std::string& event, const Analytics::AnalyticsParameters& parameters) const {
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) analytics->CustomEvent(event, 0, parameters);
}

void ContentAlbumsService::RequestSave() const {
    if (Core::ISaveService* save = _saveService.Get()) save->Save(false);
}

// ---- the album popup ----

void ContentAlbumsService::BackToAlbumPopup(std::string_view contentID, float delay) {
    const Album* album = GetAlbumBuyContentId(contentID);
    if (!album) return;
    if (delay <= 0.0f) {
        ShowAlbumPopup(album->ID);
        return;
    }
    // Cancels a return still waiting, so two quick calls show one popup. It would stop other
    // routines of this service too, which matters if one is added.
    StopAllRoutines();
    StartRoutine(ShowAlbumPopupAfter(album->ID, delay));
}

// The ID is taken by value because the routine runs on after the caller's string may be gone.
Engine::Routine ContentAlbumsService::ShowAlbumPopupAfter(std::string albumID, float delay) {
    co_await Engine::WaitForGameSeconds{delay};
    ShowAlbumPopup(albumID);
}

void ContentAlbumsService::ShowAlbumPopup(const std::string& albumID) const {
    UI::IPopupsManager* popups = _popupsManager.Get();
    if (!popups) {
        Engine::Log::Warning("ContentAlbumsService: no popups manager to show the album " + albumID, this);
        return;
    }
    // The ID travels as a std::string inside std::any, so the popup has to read it back as exactly
    // that type.
    popups->ShowPopupAsyncWithParams(POPUP::PopupAlbum, UI::PopupShow::STACK, UI::PopupArgs{std::any(albumID)}).Forget();
}

}  // namespace Tintora::Progression
