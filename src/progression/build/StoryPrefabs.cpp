// The stories' templates. The cover of the lobby's stories page: a white card with the story's
// art across its top, its title and description, the count of pictures finished (or the
// completed mark) and the "new" badge. The one-story popup: the story's art, title and
// description on the story's colour over a scroll of chapter rows; a row is its title over the
// path of picture tiles and the final tile in a gold frame below it. A tile is a picture card with
// its progress bar and percent, the arrow to the next tile and the lock of a picture not open.

#include <string>

#include "economy/build/EconomyLook.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/stories/views/ContentCatalogItemViewStory.h"
#include "progression/stories/views/PopupOneStory.h"
#include "progression/stories/views/StoryChapterView.h"
#include "progression/stories/views/StoryCover.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::Progression {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace EconomyLook = Economy::Look;
using Engine::TextAnchor;
using Engine::Vector2;

// Each of these two addresses is used twice: to register the template and as the text a parent
// view keeps to name it. Sharing the constant keeps the two in step.
constexpr const char* ChapterAddress = "Stories/Chapter";
constexpr const char* TileAddress = "Stories/Tile";
constexpr float Inset = 24.0f;

// ---- the cover ----

constexpr Vector2 CoverSize{470.0f, 520.0f};
// Half of the art's width, so the art is two to one: (470 - 48) / 2 = 211 tall for 422 wide.
constexpr float ArtHeight = (CoverSize.x - 2.0f * Inset) / 2.0f;

Engine::SceneObject& BuildCover(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("StoryCover");
    root.GetRectTransform().sizeDelta = CoverSize;
    // The button and the view sit on the root and all the visuals below Card, so the whole cover
    // takes the press.
    root.AddComponent<Engine::UI::Button>();
    auto& cover = root.AddComponent<StoryCover>();
    Engine::SceneObject& card = Build::Filling(root, "Card");
    Build::SoftShadow(card, 22.0f, 8.0f, 0.18f);
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White, true);
    Engine::SceneObject& art = Build::Placed(card, "Art", UI::Anchors::Top, {0.0f, -Inset},
                                             {CoverSize.x - 2.0f * Inset, ArtHeight});
    cover._coverImage = &Build::Sprite(art, "", Palette::Groove);
    // Starts half an inset below the art, at 24 * 1.5 + 211 = 247 from the top. The description
    // follows 64 lower, which is the title's 60 and a space of 4.
    Engine::SceneObject& title = Build::Placed(card, "Title", UI::Anchors::Top, {0.0f, -Inset * 1.5f - ArtHeight},
                                               {CoverSize.x - 2.0f * Inset, 60.0f});
    // Wrapping is off because the box is one line tall and the description starts right below it.
    Build::Label(title, "", 34, Palette::Ink, TextAnchor::MiddleLeft, true).SetWrap(false);
    cover._storyNameText = &title.AddComponent<UI::UniversalText>();
    Engine::SceneObject& body = Build::Placed(card, "Description", UI::Anchors::Top,
                                              {0.0f, -Inset * 1.5f - ArtHeight - 64.0f}, {CoverSize.x - 2.0f * Inset, 96.0f});
    Build::Label(body, "", 28, Palette::InkSoft, TextAnchor::UpperLeft, false);
    cover._storyDescriptionText = &body.AddComponent<UI::UniversalText>();

    Engine::SceneObject& counter = Lobby::Look::Pill(card, "Counter", {0.0f, 0.0f}, {Inset, Inset}, {150.0f, 56.0f},
                                                     Palette::VioletMist, "0/0", "placeholder_picture");
    // Pill returns only its object, so the text is looked up inside it, with inactive children
    // included. If none is found, _textCompleteStoryPatterns is not set here.
    if (auto* text = counter.GetComponentInChildren<UI::UniversalText>(true)) {
        if (auto* label = text->GameObject().GetComponent<Engine::UI::Text>()) label->SetColor(Palette::Violet);
        cover._textCompleteStoryPatterns = text;
    }
    cover._completeStoryPatterns = &counter;
    // Takes the same corner as the counter, as one stands in for the other. It starts hidden and
    // the counter starts visible.
    Engine::SceneObject& done = Lobby::Look::RoundBadge(card, "Completed", {0.0f, 0.0f}, {Inset + 30.0f, Inset + 30.0f},
                                                        64.0f, Palette::Success, "checkmark");
    done.SetActive(false);
    cover._completedVisual = &done;
    Engine::SceneObject& fresh = Lobby::Look::Pill(card, "New", {0.0f, 1.0f}, {Inset + 12.0f, -Inset - 12.0f},
                                                   {120.0f, 52.0f}, Palette::Coral, "New");
    // The pill's first child is taken to be its label, as with the counter's text it is not
    // returned by Pill.
    Build::Localised(*fresh.Child(0), "NewMark");
    fresh.SetActive(false);
    cover._newFlag = &fresh;
    Engine::SceneObject& lock = Lobby::Look::RoundBadge(card, "CoinLock", {1.0f, 1.0f}, {-Inset - 40.0f, -Inset - 40.0f},
                                                        72.0f, Lobby::Look::Amber, "lock");
    lock.SetActive(false);
    // Hidden by default like the other marks, so a cover shows a lock only once something switches
    // it on.
    cover._blockedCurrencyVisual = &lock;
    return root;
}

// ---- the tile ----

constexpr Vector2 TileSize{300.0f, 300.0f};
// The edge of white card left around the picture, the progress row and the lock.
constexpr float TileInset = 14.0f;
constexpr float BarHeight = 16.0f;
// The row under the picture that holds the progress bar and the percent.
constexpr float ProgressRowHeight = 46.0f;
// Smaller than both gaps below, 120 between columns and 90 between rows, so an arrow fits between
// two tiles without touching them.
constexpr float ArrowSide = 72.0f;
constexpr float ColumnGap = 120.0f;
constexpr float RowGap = 90.0f;

// The arrow to the next tile: a white trail turned towards it, halfway into the gap.
Engine::SceneObject& Arrow(Engine::SceneObject& tile, std::string name, Vector2 anchor, Vector2 position, float degrees) {
    // The arrows are children of the tile's root, not of its card, and lie outside the tile's own
    // rectangle.
    Engine::SceneObject& arrow = Build::Placed(tile, std::move(name), anchor, position, {ArrowSide, ArrowSide});
    Build::Sprite(arrow, "path_arrow", Palette::White).SetPreserveAspect(true);
    // The sprite is used unturned for right, so 180 points left and -90 points down.
    arrow.GetTransform().rotationZ = degrees;
    arrow.SetActive(false);
    return arrow;
}

void AddTileProgress(Engine::SceneObject& card, ContentCatalogItemViewStory& tile) {
    // The bar is centred in the progress row: the row's middle is 14 + 46 / 2 = 37 above the
    // card's bottom, and half of the bar's height of 16 comes off, which gives 29. The 8 has to
    // follow BarHeight.
    Engine::SceneObject& bar = Build::Placed(card, "Progress", {0.5f, 0.0f}, {0.0f, TileInset + ProgressRowHeight / 2.0f - 8.0f},
                                             {TileSize.x - 2.0f * TileInset - 130.0f, BarHeight});
    // Replaces the x of zero given above, to move the bar to the card's left. It is 300 - 28 - 130
    // = 142 wide, so its centre goes to -136 + 71 = -65 and its left edge stands 14 from the
    // card's edge. The 130 is the room kept for the percent.
    bar.GetRectTransform().anchoredPosition.x = -(TileSize.x / 2.0f - TileInset) + (TileSize.x - 2.0f * TileInset - 130.0f) / 2.0f;
    Build::Sprite(bar, "progress_bar_bg", Palette::Groove);
    Engine::SceneObject& fill = Build::Filling(bar, "Fill");
    Build::Sprite(fill, "progress_bar_fill", Palette::Violet);
    // _slider is the fill's object and not a slider component.
    tile._slider = &fill;
    // A child anchored to the fill's right edge, so it moves with that edge when the fill's
    // rectangle changes width. It is 24 tall and so stands out 4 above and below the bar.
    Engine::SceneObject& divider = Build::Placed(fill, "Divider", {1.0f, 0.5f}, {0.0f, 0.0f}, {4.0f, BarHeight + 8.0f});
    Build::Sprite(divider, "", Palette::White);
    tile._sliderDivider = &divider;
    Engine::SceneObject& percent = Build::Placed(card, "Percent", {1.0f, 0.0f}, {-TileInset - 40.0f, TileInset + ProgressRowHeight / 2.0f - 8.0f},
                                                 {90.0f, 36.0f});
    Build::Label(percent, "0%", 28, Palette::Ink, TextAnchor::MiddleRight, true);
    tile._percentLabel = &percent.AddComponent<UI::UniversalText>();
}

void AddTileLock(Engine::SceneObject& card, ContentCatalogItemViewStory& tile) {
    // The same inset as the picture but over the full height, so the dimming covers the progress
    // row too.
    Engine::SceneObject& block = Build::Filling(card, "Lock", TileInset);
    Build::Sprite(block, "panel_rounded", Lobby::Look::Dim);
    Lobby::Look::RoundBadge(block, "Badge", {0.5f, 0.5f}, {0.0f, 10.0f}, 110.0f, Palette::Ink, "lock");
    block.SetActive(false);
    tile._block = &block;
}

Engine::SceneObject& BuildTile(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("StoryTile");
    root.GetRectTransform().sizeDelta = TileSize;
    root.AddComponent<Engine::UI::Button>();
    auto& tile = root.AddComponent<ContentCatalogItemViewStory>();
    Engine::SceneObject& card = Build::Filling(root, "Card");
    Build::SoftShadow(card, 18.0f, 6.0f, 0.18f);
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White, true);
    Engine::SceneObject& picture = Build::Filling(card, "Picture", TileInset);
    // Cuts the progress row off the picture's bottom. The height goes from 272 to 226, and since
    // that shrinks the picture evenly at both ends, the next line lifts it by 23 to put the top
    // edge back at 14. Both lines have to use the same row height.
    picture.GetRectTransform().sizeDelta.y -= ProgressRowHeight;
    picture.GetRectTransform().anchoredPosition.y = ProgressRowHeight / 2.0f;
    Engine::SceneObject& loading = Build::Filling(picture, "Loading");
    Build::Sprite(loading, "panel_rounded", Palette::Groove);
    tile._loadingVisual = &loading;
    Engine::SceneObject& preview = Build::Filling(picture, "Preview");
    tile._contentPreview = &preview.AddComponent<Engine::UI::RawImage>();
    // The preview starts hidden with the loading plate in its place, so an image that is not
    // loaded yet does not show.
    preview.SetActive(false);
    tile._greyMat = Lobby::Look::GreyPreviewMaterial();
    AddTileProgress(card, tile);

    // A negative inset makes the frame larger than the card: 6 on each side, so 312 across for a
    // tile of 300.
    Engine::SceneObject& frame = Build::Filling(card, "FinalFrame", -6.0f);
    Build::Sprite(frame, "frame_outline", Lobby::Look::Gold);
    frame.SetActive(false);
    tile._finishBorder = &frame;
    Engine::SceneObject& completed = Lobby::Look::RoundBadge(card, "Completed", {1.0f, 1.0f}, {-TileInset - 30.0f, -TileInset - 30.0f},
                                                             60.0f, Palette::Success, "checkmark");
    completed.SetActive(false);
    tile._completedVisual = &completed;
    AddTileLock(card, tile);

    // From the tile's centre to the middle of the column gap: 150 + 60 = 210. The down arrow goes
    // by the row gap in the same way, 150 + 45 = 195. There is no arrow that points up.
    const float along = TileSize.x / 2.0f + ColumnGap / 2.0f;
    tile._dirRight = &Arrow(root, "ArrowRight", {0.5f, 0.5f}, {along, 0.0f}, 0.0f);
    tile._dirLeft = &Arrow(root, "ArrowLeft", {0.5f, 0.5f}, {-along, 0.0f}, 180.0f);
    tile._dirDown = &Arrow(root, "ArrowDown", {0.5f, 0.5f}, {0.0f, -TileSize.y / 2.0f - RowGap / 2.0f}, -90.0f);
    return root;
}

// ---- the chapter row and the popup ----

constexpr Vector2 Panel{980.0f, 1720.0f};
constexpr float ArtTop = 40.0f;
constexpr Vector2 TitleArt{520.0f, 260.0f};
constexpr float ChaptersTop = 560.0f;
constexpr float ChapterWidth = 900.0f;

Engine::SceneObject& BuildChapter(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("StoryChapter");
    // Two tiles with their gap take 720 of the 900, while three would need 1140.
    root.GetRectTransform().sizeDelta = {ChapterWidth, 0.0f};
    auto& chapter = root.AddComponent<StoryChapterView>();
    // Only the tile's address is kept, so the template can be built without a single tile in it.
    chapter._patternTemplate = TileAddress;
    // The arrows in BuildTile are placed by these same three constants. A chapter that used other
    // values would leave them off the middle of the gaps.
    chapter._tileSize = TileSize;
    chapter._columnGap = ColumnGap;
    chapter._rowGap = RowGap;
    Engine::SceneObject& title = Build::Placed(root, "Title", UI::Anchors::Top, {0.0f, -10.0f}, {ChapterWidth, 70.0f});
    Build::Sprite(title, "tab_selected", Palette::White);
    Engine::SceneObject& label = Build::Filling(title, "Label");
    Build::Label(label, "Chapter 1", 40, Palette::Ink, TextAnchor::MiddleCenter, true);
    chapter._capterText = &label.AddComponent<UI::UniversalText>();
    // The height below the title is read from the component itself, so the view has to be added
    // before this line. The width is fixed and the height starts at zero, as there are no tiles
    // yet.
    Engine::SceneObject& rows = Build::Placed(root, "Path", UI::Anchors::Top, {0.0f, -chapter._headerHeight}, {ChapterWidth, 0.0f});
    chapter._patternsParent = &rows;
    // Starts at the very top of the chapter with no height. Its real place depends on how tall the
    // path above it becomes.
    Engine::SceneObject& finish = Build::Placed(root, "Final", UI::Anchors::Top, {0.0f, 0.0f}, {ChapterWidth, 0.0f});
    chapter._finishPatternsParent = &finish;
    return root;
}

Engine::SceneObject& BuildOneStoryPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PopupOneStory>(parent, "PopupOneStory", Panel);
    PopupOneStory& popup = frame.popup;
    Engine::SceneObject& colour = Build::Filling(frame.panel, "StoryColour");
    // Cream is only the starting colour. The popup keeps the image so that the colour can be set
    // per story.
    popup._bg = &Build::Sprite(colour, "panel_rounded", Palette::Cream);
    Engine::SceneObject& art = Build::Placed(frame.panel, "TitleArt", UI::Anchors::Top, {0.0f, -ArtTop}, TitleArt);
    Build::SoftShadow(art, 16.0f, 6.0f, 0.16f);
    popup._titleImage = &Build::Sprite(Build::Filling(art, "Image"), "", Palette::White);
    // Measured from the art's bottom at 40 + 260 = 300: the title runs from 324 to 394, the
    // description from 400 to 520, and the chapters start at 560.
    popup._nameStory = &EconomyLook::TextLine(frame.panel, "Title", -(ArtTop + TitleArt.y + 24.0f), 70.0f, "", 52,
                                              Palette::Ink, true);
    popup._descriptionStory = &EconomyLook::TextLine(frame.panel, "Description", -(ArtTop + TitleArt.y + 100.0f), 120.0f,
                                                     "", 34, Palette::InkSoft, false);
    const EconomyLook::ScrollList list = EconomyLook::VerticalScrollList(frame.panel, "Chapters", ChaptersTop, 30.0f, 20.0f);
    // The rows belong in the scroll's content and not in its frame, as only the content moves when
    // the list is scrolled.
    popup._chaptersParent = &list.content;
    popup._chapterTemplate = ChapterAddress;
    popup._clossed = &EconomyLook::CloseCross(frame.panel);
    return frame.root;
}

}  // namespace

// The popup names the chapter's address and the chapter names the tile's, so all three templates
// have to be registered before a story's rows can be created.
void RegisterStoryPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(Lobby::StoryCoverAddress, BuildCover);
    prefabs.Register(TileAddress, BuildTile);
    prefabs.Register(ChapterAddress, BuildChapter);
    prefabs.Register("Popups/PopupOneStory", BuildOneStoryPopup);
}

}  // namespace Tintora::Progression
