#pragma once
// The content app's file and folder names, asset paths and small enumerations that many
// subsystems use as keys, and the reserved category ids of the catalogue. The members' names of
// every enumeration here are also their text keys (EnumToString / ParseEnum, core/constants).
//
// The three folders of the content tools and the catalogue lie in the persistent data folder:
// one source folder per picture address in ContentFolder (what the artist supplies), one package
// folder per address in PackagedFolder (what the packager writes and the game downloads), and
// the local copies of the catalogue files in CatalogFolder.

#include <string>
#include <string_view>

#include "core/constants/EnumNames.h"
#include "core/contracts/GameUIEvents.h"

namespace Tintora::ContentApp {

// Category ids the catalogue keeps for its special lists.
#define TINTORA_RESERVED_CONTENT_CATEGORIES_MEMBERS(X) \
    X(All, 0) X(InProgress, 1) X(Completed, 2) X(Daily, 3) X(AlbumContent, 4) X(Albums, 5)
TINTORA_ENUM(ReservedContentCategories, TINTORA_RESERVED_CONTENT_CATEGORIES_MEMBERS)

namespace ContentAppConstants {

// ---- files and folders ----
inline constexpr std::string_view CatalogDataFileName = "catalog";
inline constexpr std::string_view DailyCatalogDataFileName = "dailycatalog";
inline constexpr std::string_view CatalogChunksFileName = "chunks";
inline constexpr std::string_view FilePreview = "preview.jpg";
inline constexpr std::string_view FileContent = "content.jpg";
inline constexpr std::string_view FileManifest = "manifest";
inline constexpr std::string_view FileCompleted = "completed";

// ---- asset paths and localisation keys ----
inline constexpr std::string_view HiddenPatternPath = "hiden_pattern.png";
inline constexpr std::string_view HiddenPatternBannerPath = "banners/hiden_banner.png";
inline constexpr std::string_view HiddenAlbumTitlePath = "HiddenAlbumTitle";
inline constexpr std::string_view HiddenAlbumCoverPath = "HiddenAlbumTitle";
inline constexpr std::string_view HiddenAlbumTitleText = "HiddenAlbumTitle";
inline constexpr std::string_view HiddenAlbumDescriptionText = "HiddenAlbumDescription";
inline constexpr std::string_view HiddenStoryTitlePath = "HiddenAlbumTitle";
inline constexpr std::string_view HiddenStoryCoverPath = "HiddenAlbumTitle";
inline constexpr std::string_view CurrencyPromoPath = "CurrencyPromo/";
inline constexpr std::string_view CurrencySmallPath = "Currency/";
inline constexpr std::string_view CurrencyBigPath = "CurrencyBig/";
inline constexpr std::string_view CurrencyPromoKeyDiscription = "BoosterPackDes";
// The CDN file (at the content base) of the preview every hidden picture shows.
inline constexpr std::string_view ContentHiddenPatternPath = "HiddenPatern.jpg";

// A zoom factor of the colouring screen.
inline constexpr float Zoom = 8.0f;

// ---- the folders in the persistent data folder ----
inline constexpr const char* ContentFolderName = "Content";
inline constexpr const char* PackagedFolderName = "Packaged";
inline constexpr const char* CatalogFolderName = "Catalog";

// The persistent data folder followed by "/Content".
std::string ContentFolder();
// The persistent data folder followed by "/Packaged".
std::string PackagedFolder();
// The persistent data folder followed by "/Catalog".
std::string CatalogFolder();

// ---- enumerations ----

// The lobby's page names.
#define TINTORA_CONTENT_PAGES_MEMBERS(X) \
    X(Catalog, 0) X(Daily, 1) X(Progress, 2) X(News, 3) X(MyFeed, 4) X(Albums, 5) X(Stories, 6)
TINTORA_ENUM(Pages, TINTORA_CONTENT_PAGES_MEMBERS)

// The kind of a catalogue entry, stored as its number.
#define TINTORA_CONTENT_DATA_TYPE_MEMBERS(X) \
    X(GENERAL, 0) X(ALBUM, 1) X(ALBUM_PATTERN, 2) X(STORY, 3) X(STORY_PATTERN, 4)
TINTORA_ENUM(ContentDataType, TINTORA_CONTENT_DATA_TYPE_MEMBERS)

// The data groups of the profile event bus.
#define TINTORA_PROFILE_DATA_TYPE_MEMBERS(X) X(ForProfile, 0) X(Achievement, 1) X(Quests, 2) X(Stories, 3) X(Albums, 4)
TINTORA_ENUM(ProfileDataType, TINTORA_PROFILE_DATA_TYPE_MEMBERS)

// Quest progress keys published on the profile event bus.
#define TINTORA_QUESTS_KEYS_MEMBERS(X) \
    X(WatchPromotionalVideo, 0) X(AddStickers, 1) X(CloseContent, 2) X(UnlockRarePatterByVideo, 3) X(AddPoint, 4)
TINTORA_ENUM(QuestsKeys, TINTORA_QUESTS_KEYS_MEMBERS)

// The kinds of quest.
#define TINTORA_QUESTS_TYPE_MEMBERS(X) X(Boost, 0) X(Advertising, 1) X(Pattern, 2) X(Sticker, 3) X(Difficult, 4)
TINTORA_ENUM(QuestsType, TINTORA_QUESTS_TYPE_MEMBERS)

// Events-manager keys about one picture, raised with the picture's id.
#define TINTORA_PATTERN_EVENTS_MEMBERS(X) X(CompletePattern, 0) X(SavePatternProgress, 1)
TINTORA_ENUM(PatternEvents, TINTORA_PATTERN_EVENTS_MEMBERS)

// Events-manager keys of the interface, raised with a text key: the interface's own enumeration,
// so that publishers here and the badges listening in the UI use the same ids.
using GameUIEvents = ContentApp::GameUIEvents;

// Animation states of a booster button.
#define TINTORA_ANIM_BOOSTERS_MEMBERS(X) X(Idle, 0) X(Use, 1) X(Blink, 2) X(Offer, 3) X(Selection, 4) X(Disable, 5)
TINTORA_ENUM(AnimBoosters, TINTORA_ANIM_BOOSTERS_MEMBERS)

// Analytics event names; a name that ends in "_" is a prefix the caller completes.
#define TINTORA_CONTENT_ANALYTICS_EVENTS_MEMBERS(X)                                                              \
    X(content_clicked, 0) X(content_started, 1) X(content_completed, 2) X(tn_use_stickers, 3)                    \
    X(tn_show_tutorial_, 4) X(tn_firstload_orient_, 5) X(tn_firstpattern_orient_, 6) X(tn_pattern_progress_, 7)  \
    X(tn_use_booster, 8) X(tn_new_player, 9) X(tn_btn_click, 10) X(tn_pattern_restart, 11) X(tn_album_open, 12)  \
    X(tn_album_buy, 13) X(tn_album_pattern_buy, 14) X(tn_album_complete, 15) X(tn_album_pattern_start, 16)       \
    X(tn_album_pattern_complete, 17) X(tn_my_feed_open, 18) X(tn_my_feed_stories, 19)                            \
    X(tn_my_feed_daily_task, 20) X(tn_stories_open, 21) X(tn_stories_buy, 22) X(tn_stories_pattern_start, 23)    \
    X(tn_stories_pattern_complete, 24) X(tn_stories_complete, 25) X(tn_ban_stories_open, 26)                     \
    X(tn_ban_album_open, 27) X(tn_ban_daily_task_open, 28) X(tn_daily_task_open, 29)                             \
    X(tn_daily_task_complete, 30) X(tn_quest_task_complete, 31) X(tn_final_quest_complete, 32)
TINTORA_ENUM(AnalyticsEvents, TINTORA_CONTENT_ANALYTICS_EVENTS_MEMBERS)

// Analytics parameter names.
#define TINTORA_CONTENT_ANALYTICS_PROPERTIES_MEMBERS(X)                                                        \
    X(difficulty, 0) X(pr_booster, 1) X(pr_nameparametr, 2) X(pr_item_type, 3) X(pr_item_id, 4) X(pr_price, 5) \
    X(pr_content_id, 6) X(pr_section, 7) X(pr_purchase_type, 8) X(pr_quest_id, 9) X(pr_quest_completed_1, 10) \
    X(pr_quest_completed_2, 11) X(pr_quest_completed_3, 12) X(pr_rewarded_bomb, 13) X(pr_rewarded_hint, 14)    \
    X(pr_rewarded_fill, 15) X(pr_rewarded_fillcolor, 16) X(pr_rewarded_coins, 17) X(pr_rewarded_needle, 18)
TINTORA_ENUM(AnalyticsProperties, TINTORA_CONTENT_ANALYTICS_PROPERTIES_MEMBERS)

}  // namespace ContentAppConstants
}  // namespace Tintora::ContentApp
