// The popups of the colouring screen on the game's rounded panel:
// - the exit popup: an icon, the question, how much is coloured, "keep colouring" and "leave";
// - the completion popup: the finished picture replayed in a frame (under a white cover that
//   fades once it is there), the sticker panel under it when the stickers feature registered
//   its template (StickerPanelAddress), the share button with its panel (an image or a video of the
//   replay, when the sharing subsystem registered the video maker; only the image without it), a
//   row of next pictures to colour with its refresh
//   button, and "continue". The replay is drawn by its own camera, far from the play field, into a
//   texture the frame shows. The next pictures are catalogue cells made from the template at
//   NextPictureCellAddress, which the lobby registers; without it the popup has no such row.

#include <iterator>
#include <memory>
#include <string>

#include "coloring/ColoringController.h"
#include "coloring/build/ColoringBuildParts.h"
#include "coloring/build/ColoringLook.h"
#include "coloring/build/ColoringPrefabs.h"
#include "coloring/complete/ChooseNextLevelPanelView.h"
#include "coloring/complete/PatternViewAnimation.h"
#include "coloring/complete/PopupContentComplete.h"
#include "coloring/replay/ColoringControllerFillAnimation.h"
#include "coloring/screen/PictureShotCamera.h"
#include "coloring/screen/PopupContentExit.h"
#include "coloring/share/ContentShareHandler.h"
#include "coloring/share/ContentShareView.h"
#include "coloring/share/RecordingCamera.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Coloring {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

constexpr float PanelWidth = 920.0f;
constexpr float ExitPanelHeight = 1000.0f;
// Both popups fit a tablet held sideways (about 1250 canvas units high).
constexpr float CompletePanelHeight = 1180.0f;
constexpr float PictureSide = StickersPictureSide;
// The row of next pictures under the finished one: two free pictures and one behind an ad, and
// the refresh button at its end, which shows while a group holds more pictures than its cells.
constexpr float NextRowTop = 780.0f;
constexpr float NextCellSide = 210.0f;
constexpr float NextCellPitch = 234.0f;
constexpr float RefreshSide = 96.0f;
constexpr float RefreshX = 400.0f;
constexpr LevelLockType NextCellLocks[] = {LevelLockType::Free, LevelLockType::Free, LevelLockType::LockedByAds};
constexpr int MinFreeForRefresh = 3;
constexpr int MinAdLockedForRefresh = 2;
constexpr Engine::Vector2 MainButton{620.0f, 132.0f};
constexpr Engine::Vector2 SecondButton{460.0f, 112.0f};
constexpr float CloseSide = 96.0f;
constexpr float ShareSide = 112.0f;
// The share panel under the share button: an image or a video.
constexpr Engine::Vector2 SharePanelSize{300.0f, 264.0f};
constexpr Engine::Vector2 SharePanelPosition{-28.0f, -156.0f};
constexpr Engine::Vector2 ShareChoiceSize{252.0f, 96.0f};
constexpr float ShareChoiceGap = 120.0f;
constexpr Engine::Vector2 RecordingSize{250.0f, 80.0f};
constexpr Engine::Vector2 RecordingPosition{-160.0f, -44.0f};
constexpr int TitleSize = 64;
constexpr float ExitIconSide = 230.0f;
// The replay's world stands far from the field, so that no other camera sees it.
constexpr Engine::Vector3 ReplayPosition{100000.0f, 100000.0f, 0.0f};
constexpr int ReplayTextureSide = 1024;

Engine::SceneObject& Title(Engine::SceneObject& panel, float top, const char* key, const char* english) {
    Engine::SceneObject& title = Build::Placed(panel, "Title", UI::Anchors::Top, {0.0f, -top}, {PanelWidth - 160.0f, 96.0f});
    Build::FitOnOneLine(Build::Label(title, english, TitleSize, Palette::Ink, TextAnchor::MiddleCenter, true));
    Build::Localised(title, key);
    return title;
}

// A pill button whose lower edge stands `bottom` above the panel's.
Engine::UI::Button& Action(Engine::SceneObject& panel, std::string name, float bottom, Engine::Vector2 size,
                           Engine::Color color, const char* key, const char* english) {
    auto& button = Build::PillButton(panel, std::move(name), UI::Anchors::Bottom, {0.0f, bottom}, size, color, english);
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

// ---- the exit popup ----

void ExitIcons(Engine::SceneObject& panel) {
    Engine::SceneObject& icons =
        Build::Placed(panel, "Icons", UI::Anchors::Top, {0.0f, -60.0f}, {ExitIconSide, ExitIconSide});
    auto& chooser = icons.AddComponent<IconPopupContentExit>();
    for (const char* sprite : {"paint_bucket", "brush"}) {
        Engine::SceneObject& icon = Look::Icon(icons, sprite, sprite, 0.0f);
        icon.SetActive(false);
        chooser._icons.emplace_back(icon);
    }
}

Engine::SceneObject& BuildExitPopup(Engine::SceneObject& parent) {
    auto frame =
        Build::PopupFrame<PopupContentExit>(parent, EnumToString(POPUP::PopupContentExit), {PanelWidth, ExitPanelHeight});
    PopupContentExit& popup = frame.popup;
    Engine::UI::Button& close = Look::RoundIconButton(frame.panel, "Close", {1.0f, 1.0f}, {-28.0f, -28.0f}, CloseSide,
                                                      Palette::Groove, "close_x", Palette::InkSoft);
    popup._closeBttn = &close;
    ExitIcons(frame.panel);
    Title(frame.panel, 320.0f, "ExitTitle", "Leave this picture?");
    Engine::SceneObject& percent =
        Build::Placed(frame.panel, "Percent", UI::Anchors::Top, {0.0f, -430.0f}, {PanelWidth - 160.0f, 80.0f});
    Build::Label(percent, "", 48, Palette::InkSoft, TextAnchor::MiddleCenter);
    popup._percentLabelTmp = &percent.AddComponent<UI::UniversalText>();
    popup._percentLabelText = "ExitPercent";
    popup._backToContentBttn =
        &Action(frame.panel, "KeepColouring", 296.0f, MainButton, Palette::Coral, "KeepColouring", "Keep colouring");
    popup._goToLobbyBttn = &Action(frame.panel, "Leave", 136.0f, SecondButton, Palette::Violet, "Leave", "Leave");
    return frame.root;
}

// ---- the completion popup ----

std::shared_ptr<Engine::Mesh> ReplayQuad() {
    auto mesh = std::make_shared<Engine::Mesh>("CompletionReplayQuad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

struct ReplayParts {
    Engine::SceneObject& world;
    Engine::SceneObject& picture;
    ColoringControllerFillAnimation& replay;
    Engine::Camera& camera;
    PictureShotCamera& shots;
    std::shared_ptr<Engine::RenderTexture> target;
};

// The replay's world, woken once the popup is built: its quad, the replay controller and the
// camera that draws them into the frame's texture (and takes the share shots).
ReplayParts BuildReplayWorld(Engine::SceneObject& near) {
    Engine::SceneObject& world = near.GetScene().CreateObject("CompletionReplay");
    world.SetActive(false);
    world.GetTransform().position = ReplayPosition;
    Engine::SceneObject& quadObject = world.CreateChild("Picture");
    quadObject.SetLayer(Look::ReplayLayer);
    quadObject.GetTransform().scale = {Look::PictureWorldSide, Look::PictureWorldSide, 1.0f};
    auto& quad = quadObject.AddComponent<Engine::MeshRenderer>();
    quad.SetMesh(ReplayQuad());

    Engine::SceneObject& cameraObject = world.CreateChild("ReplayCamera");
    cameraObject.GetTransform().position = {0.0f, 0.0f, -Look::CameraDistance};
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetCullingMask(1 << Look::ReplayLayer);
    camera.SetBackgroundColor(Engine::Color::White());
    camera.SetAspect(1.0f);
    camera.SetOrthographicSize(Look::PictureWorldSide * 0.5f);
    auto target = std::make_shared<Engine::RenderTexture>(ReplayTextureSide, ReplayTextureSide, "CompletionReplay");
    camera.SetTargetTexture(target);
    auto& shots = cameraObject.AddComponent<PictureShotCamera>();
    shots._camera = &camera;

    ColoringFieldSetup setup;
    setup.coloringObject = &quad;
    setup.camera = &camera;
    auto& replay = world.CreateChild("Replay").AddComponent<ColoringControllerFillAnimation>(setup, CompletionPreviewReplay);
    return {world, quadObject, replay, camera, shots, std::move(target)};
}

// One choice of the share panel: a pill with its label.
Engine::UI::Button& ShareChoice(Engine::SceneObject& panel, std::string name, float y, Engine::Color color,
                                const char* key, const char* english) {
    Engine::UI::Button& button = Build::PillButton(panel, std::move(name), UI::Anchors::Centre, {0.0f, y},
                                                   ShareChoiceSize, color, english);
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

// The panel the share button opens when it offers both kinds, hidden until then.
Engine::SceneObject& SharePanel(Engine::SceneObject& panel, ContentShareView& view) {
    Engine::SceneObject& choices = Build::Placed(panel, "SharePanel", {1.0f, 1.0f}, SharePanelPosition, SharePanelSize);
    Build::SoftShadow(choices, 10.0f, 6.0f, 0.18f);
    Build::Sprite(choices, "panel_rounded", Palette::White, true);
    view._shareImageBtn = &ShareChoice(choices, "ShareImage", ShareChoiceGap / 2.0f, Palette::Violet, "ShareImage", "Image");
    view._shareVideoBtn = &ShareChoice(choices, "ShareVideo", -ShareChoiceGap / 2.0f, Palette::Coral, "ShareVideo", "Video");
    return choices;
}

// What shows while the video is made, beside the share button.
Engine::SceneObject& RecordingBadge(Engine::SceneObject& panel) {
    Engine::SceneObject& badge = Build::Placed(panel, "Recording", {1.0f, 1.0f}, RecordingPosition, RecordingSize);
    Build::Sprite(badge, "button_primary", Palette::InkSoft);
    Engine::SceneObject& label = Build::Filling(badge, "Label");
    Build::Label(label, "Recording", 36, Palette::White, TextAnchor::MiddleCenter, true);
    Build::Localised(label, "Recording");
    badge.SetActive(false);
    return badge;
}

void AddShare(Engine::SceneObject& panel, PopupContentComplete& popup, PatternViewAnimation& animation,
              ReplayParts& replay, Engine::Prefabs& prefabs) {
    Engine::SceneObject& object = panel.CreateChild("Share");
    auto& handler = object.AddComponent<ContentShareHandler>();
    handler._patternAnimation = &animation;
    handler._quadCamera = &replay.shots;
    handler._videoMaker = AddVideoMaker(prefabs, replay.camera);
    popup._contentShareHandler = &handler;
    auto& view = object.AddComponent<ContentShareView>();
    view._shareVideo = handler._videoMaker.Get() != nullptr;
    view._shareImage = true;
    view._contentShareHandler = &handler;
    Engine::UI::Button& share = Look::RoundIconButton(panel, "ShareButton", {1.0f, 1.0f}, {-28.0f, -28.0f},
                                                      ShareSide, Palette::Violet, "share");
    view._shareBtn = &share;
    if (!view._shareVideo) {
        view._shareImageBtn = &share;
        return;
    }
    view._sharePanel = &SharePanel(panel, view);
    view._shareLoading = &RecordingBadge(panel);
}

// The next pictures' row, when a cell template is registered: each cell stands in a slot of the
// row, and its catalogue view is the one the panel binds.
void AddNextPictures(Engine::SceneObject& panel, PopupContentComplete& popup, Engine::Prefabs& prefabs) {
    if (!prefabs.IsRegistered(NextPictureCellAddress)) return;
    Engine::SceneObject& row = Build::Placed(panel, "NextLevels", UI::Anchors::Top, {0.0f, -NextRowTop},
                                             {PanelWidth, NextCellSide});
    auto& view = row.AddComponent<ChooseNextLevelPanelView>();
    view._minContentCount = {MinFreeForRefresh, MinAdLockedForRefresh};
    const float firstX = -NextCellPitch * static_cast<float>(std::size(NextCellLocks) - 1) / 2.0f;
    for (size_t i = 0; i < std::size(NextCellLocks); ++i) {
        Engine::SceneObject& slot = Build::Placed(row, "Slot" + std::to_string(i), UI::Anchors::Centre,
                                                  {firstX + NextCellPitch * static_cast<float>(i), 0.0f},
                                                  {NextCellSide, NextCellSide});
        Engine::Ref<Engine::SceneObject> cell = prefabs.Instantiate(NextPictureCellAddress, &slot);
        ICatalogItemView* item = cell ? cell->GetComponent<ICatalogItemView>() : nullptr;
        if (!item) {
            Engine::Log::Error(std::string("The next-picture template has no catalogue view: ") + NextPictureCellAddress);
            continue;
        }
        Engine::RectTransform& rect = cell->GetRectTransform();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.anchoredPosition = {0.0f, 0.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        view._levelViews.push_back({NextCellLocks[i], item});
    }
    Engine::UI::Button& refresh = Look::RoundIconButton(row, "Refresh", UI::Anchors::Centre, {RefreshX, 0.0f},
                                                        RefreshSide, Palette::Violet, "refresh_arrows");
    refresh.OnClick().AddListener([panelRef = Engine::Ref<ChooseNextLevelPanelView>(view)] {
        if (ChooseNextLevelPanelView* panel = panelRef.Get()) panel->OnPressButtonRefresh();
    });
    view._buttonRefresh = &refresh.GameObject();
    row.SetActive(false);
    popup._nextLevelsPanel = &view;
}

// A story picture's way back to its story, in the next pictures' place (shown for story pictures).
void AddStoryNext(Engine::SceneObject& panel, PopupContentComplete& popup) {
    Engine::SceneObject& row = Build::Placed(panel, "StoryNext", UI::Anchors::Top, {0.0f, -NextRowTop},
                                             {PanelWidth, NextCellSide});
    popup._nextBtn = &Build::PillButton(row, "Next", UI::Anchors::Centre, {0.0f, 0.0f}, MainButton, Palette::Violet,
                                        "Next in the story");
    Build::Localised(*popup._nextBtn->GameObject().Child(0), "CompleteStoryNext");
    row.SetActive(false);
}

// The sticker panel, when its template is registered: its strip and add button in the next
// pictures' place (they show one after the other), the stickers on the picture.
void AddStickers(Engine::SceneObject& panel, Engine::SceneObject& picture, PopupContentComplete& popup,
                 PatternViewAnimation& animation, ReplayParts& replay, Engine::Prefabs& prefabs) {
    if (!prefabs.IsRegistered(StickerPanelAddress)) return;
    Engine::SceneObject& place = Build::Placed(panel, "Stickers", UI::Anchors::Top, {0.0f, -NextRowTop},
                                               {PanelWidth, CompletePanelHeight - NextRowTop});
    const Engine::Ref<Engine::SceneObject> root = prefabs.Instantiate(StickerPanelAddress, &place);
    IStickerPanelTemplate* site = root ? root->GetComponent<IStickerPanelTemplate>() : nullptr;
    if (!site || !root->GetComponent<IStickerPanel>()) {
        Engine::Log::Error(std::string("The sticker panel template has no sticker panel: ") + StickerPanelAddress);
        return;
    }
    Engine::SceneObject& overlay = Build::Filling(panel, "StickersOverlay");
    site->FitInto({picture, overlay, replay.picture, Look::ReplayLayer});
    popup._stickersPanel = root->GetComponent<IStickerPanel>();
    animation._stickersAnimation = root->GetComponent<IStickersAnimation>();
}

Engine::SceneObject& BuildCompletePopup(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    auto frame = Build::PopupFrame<PopupContentComplete>(parent, EnumToString(POPUP::PopupContentComplete),
                                                         {PanelWidth, CompletePanelHeight});
    PopupContentComplete& popup = frame.popup;
    Title(frame.panel, 36.0f, "CompleteTitle", "Well done!");
    ReplayParts replay = BuildReplayWorld(parent);

    Engine::SceneObject& picture = Build::Placed(frame.panel, "Picture", UI::Anchors::Top, {0.0f, -150.0f},
                                                 {PictureSide, PictureSide});
    Build::Sprite(Build::Filling(picture, "Frame", -12.0f), "panel_rounded", Palette::Groove);
    Engine::SceneObject& view = Build::Filling(picture, "Replay");
    view.AddComponent<Engine::UI::RawImage>().SetTexture(replay.target);
    // White until the finished picture's preview is on it, which keeps the picture's shape.
    popup._hidePanel = &Build::Sprite(Build::Filling(picture, "Cover"), "", Palette::White);
    popup._hidePanel->SetPreserveAspect(true);

    auto& animation = frame.root.AddComponent<PatternViewAnimation>();
    animation._prewievHandler = &replay.replay.GameObject();
    popup._patternAnimation = &animation;
    AddShare(frame.panel, popup, animation, replay, prefabs);
    AddNextPictures(frame.panel, popup, prefabs);
    AddStoryNext(frame.panel, popup);
    popup._completeBtn = &Action(frame.panel, "Continue", 40.0f, MainButton, Palette::Coral, "Continue", "Continue");
    if (auto* share = popup._contentShareHandler->GetComponent<ContentShareView>()) share->_bttnContinue = popup._completeBtn;
    AddStickers(frame.panel, picture, popup, animation, replay, prefabs);
    TieWorldTo(replay.world, frame.root);
    return frame.root;
}

}  // namespace

void RegisterColoringPopupPrefabs(Engine::Prefabs& prefabs) {
    const std::string prefix = UI::PopupsManager::PopupsAddressPrefix;
    prefabs.Register(prefix + EnumToString(POPUP::PopupContentExit), BuildExitPopup);
    prefabs.Register(prefix + EnumToString(POPUP::PopupContentComplete),
                     [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
                         return BuildCompletePopup(parent, prefabs);
                     });
}

}  // namespace Tintora::Coloring
