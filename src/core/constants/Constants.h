#pragma once
// The program-wide enumerations. Their numbers are stored in configs, saves and scene data, so
// every member keeps its value and gaps stay gaps; most have a framework range from 0 and a
// game range from Project = 100. Their member names are the ids used in configs, events and
// analytics (see ConstantsConvert).

#include "core/constants/EnumNames.h"

namespace Tintora {

// The balances and counters of the currency service.
#define TINTORA_CURRENCY_MEMBERS(X)                                                                       \
    X(Noads, 0) X(Vip, 1) X(Level, 2) X(Project, 100) X(Hint, 101) X(AutoSelectNextColor, 102)             \
    X(ContentCompleted, 103) X(UnlimitedBoost, 104) X(Coins, 105) X(Bomb, 106) X(Fill, 107)                \
    X(FillColor, 108) X(Needle, 109) X(DisableRewardBubbles, 110) X(DisableProgressReward, 111)           \
    X(BlockRewardedAds, 112) X(BlockRewardedAdsVip, 113) X(DisableProgressRewardVip, 114)                 \
    X(DisableRewardBubblesVip, 115) X(FreeWatch, 116) X(SessionStart, 117) X(LobbyOpen, 118)              \
    X(LevelOpen, 119) X(NewInMyFeed, 120)
TINTORA_ENUM(CURRENCY, TINTORA_CURRENCY_MEMBERS)

// Why a balance changed. 0 has no member: it is what a text naming no member converts to.
#define TINTORA_REASON_MEMBERS(X)                                                                         \
    X(Newuser, 1) X(Ads, 2) X(Cheat, 3) X(ProgressRewards, 4) X(HourlyBonus, 5) X(Buy, 6) X(Vip, 7)        \
    X(Refill, 8) X(Project, 100) X(UseBooster, 101) X(AutoSelectNextColor, 102) X(ContentComplete, 103)   \
    X(Tutorial, 104) X(Quests, 105) X(BuyForCoins, 106) X(StartPattern, 107) X(Achievements, 108)         \
    X(BuyBoosterByCoins, 109) X(Album, 110)
TINTORA_ENUM(REASON, TINTORA_REASON_MEMBERS)

// Where a currency change, a reward or an ad happens.
#define TINTORA_PLACE_MEMBERS(X)                                                                          \
    X(Loading, 0) X(NewLoading, 1) X(Expand, 2) X(Progress, 3) X(Shop, 4) X(Promo, 5)                      \
    X(PuzzleCollection, 6) X(DailyBonus, 7) X(OpenReward, 8) X(Project, 100) X(Settings, 101)             \
    X(EnterContent, 102) X(BoosterHint, 103) X(Lobby, 104) X(WithoutAction, 105) X(BoosterHintMulty, 106) \
    X(UnblockContent, 107) X(BoosterBomb, 108) X(BoosterBombMulty, 109) X(ContentPercent10, 110)          \
    X(BoosterFill, 111) X(BoosterFillMulty, 112) X(BoosterFillColor, 113) X(BoosterFillColorMulty, 114)   \
    X(OpenRewardClose, 115) X(VipDayReward, 116) X(BoosterNeedle, 117) X(BoosterNeedleMulty, 118)         \
    X(Daily, 119) X(CloseDaily, 120) X(PatternCompleted, 121) X(Login, 122) X(BonusGetPopup, 123)         \
    X(BoosterNeedleUse, 124) X(Quests, 125) X(CoinsMulty, 126) X(BoosterCoinsMulty, 127) X(Album, 128)    \
    X(Story, 129) X(OpenRewardOpen, 130) X(UnblockDailyContent, 131) X(CoinsByAds, 132)
TINTORA_ENUM(PLACE, TINTORA_PLACE_MEMBERS)

// Popup ids of the popups manager; a name is also the last part of the popup's asset address.
#define TINTORA_POPUP_MEMBERS(X)                                                                          \
    X(PurchaseSuccess, 0) X(ConnectionProblem, 2) X(Update, 3) X(GDPR, 4) X(NotEnoughCoins, 6)             \
    X(Message, 7) X(GDPRForget, 8) X(PuzzlesCollection, 9) X(PuzzleEpisode, 10) X(RateUs, 11)             \
    X(DailyBonus, 12) X(OpenReward, 13) X(Project, 100) X(PopupError, 101) X(PopupProgress, 102)          \
    X(PopupFillProgress, 103) X(Settings, 104) X(PopupContentExit, 105) X(PopupConfirm, 106)              \
    X(PopupContentComplete, 107) X(LevelProgressPromo, 108) X(NewSkinPromo, 109) X(PopupVipReward, 113)   \
    X(PopupNotEnoughCoins, 119) X(BonusGetPopup, 120) X(SystemMessage, 121) X(MultiplyBonusGetPopup, 122) \
    X(VipDailyBonusPopup, 123) X(DailyBonusPopup, 124) X(PopupQuests, 125) X(PopupShop, 126)              \
    X(PopupAllStories, 127) X(PopupOneStory, 128) X(PopupAlbum, 129) X(PopupBuyForCoins, 130)             \
    X(PopupAchievements, 134) X(PopupPermitInterstitial, 135) X(PopupPatternSelection, 136)               \
    X(PopupTutorial, 137) X(PopupNeedCoins, 138) X(PopupContinueColoring, 141) X(PopupATTConsentHelp, 142) \
    X(PopupATTConsentHelp_1, 143) X(PopupATTConsentHelp_2, 144) X(PopupATTConsentHelp_3, 145)             \
    X(PopupTrophyRoad, 146) X(PopupPromoAlbums, 150) X(PopupOfferWall, 151) X(PopupPromoBoostersForAd, 152)    \
    X(PopupPromoDailyTask, 153) X(PopupPromoStory, 154) X(PopupConsent, 155) X(PopupThemeShop, 156)       \
    X(PopupFacebookLogin, 160) X(PopupDebugPanel, 170) X(PopupDebugConsole, 171)
TINTORA_ENUM(POPUP, TINTORA_POPUP_MEMBERS)

// Full-screen ids of the screen service; a name is also the last part of the screen's address.
#define TINTORA_SCREEN_MEMBERS(X) X(Project, 100) X(Lobby, 101) X(Coloring, 102)
TINTORA_ENUM(SCREEN, TINTORA_SCREEN_MEMBERS)

// App stores.
#define TINTORA_STORE_MEMBERS(X)                                                                          \
    X(Unknown, 0) X(Facebook, 1) X(Appstore, 2) X(GooglePlay, 3) X(WindowsStore, 4) X(MacStore, 5)         \
    X(Amazon, 6) X(Huawei, 7) X(EditorWindows, 8) X(EditorMac, 9) X(Site, 10)
TINTORA_ENUM(STORE, TINTORA_STORE_MEMBERS)

// Coin activities; their names key the coin amount table of the coins service.
#define TINTORA_COINS_MEMBERS(X)                                                                          \
    X(None, 0) X(OpenPremiumPatterns, 4) X(BuyBoosters1, 5) X(BuyBoosters2, 6) X(BuyBoosters3, 7)          \
    X(BuyStickers, 8) X(DiscoverNewAlbums, 9) X(PatternPainting, 10) X(FilledCrosses, 11)                 \
    X(PaintingPatternOneGo, 12) X(PaintingPatternDay, 13) X(DailyAccruals1, 14) X(DailyAccruals2, 15)     \
    X(DailyAccruals3, 16) X(DailyAccruals4, 17) X(DailyAccruals5, 18) X(DailyAccruals6, 19)               \
    X(DailyAccruals7, 20) X(CompletingDailyTasks, 21)
TINTORA_ENUM(COINS, TINTORA_COINS_MEMBERS)

// Ids of the colouring progress events of the events manager.
#define TINTORA_PROGRESS_EVENTS_MEMBERS(X) X(PlayScreenOpen, 0) X(ProgressChanged, 1)
TINTORA_ENUM(ProgressEvents, TINTORA_PROGRESS_EVENTS_MEMBERS)

}  // namespace Tintora
