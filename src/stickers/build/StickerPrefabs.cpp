/*
 * Builds the sticker prefabs, one per name, and the sticker panel in code, and registers them
 * under their addresses. BuildPanel puts the strip, the button and the components under one root
 * and hands over BuildCell and BuildDragObject as factories for cells and placed stickers. The
 * popup's parts are not known at that point, so FitInto ties the panel to the picture in a second
 * step. It also leaves the layer a factory for the recording layer, which MakeCamLayer calls when
 * a recording first needs it.
 */
#include "stickers/build/StickerPrefabs.h"

#include <string>

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/VirtualCollection.h"
#include "stickers/StickerDragObject.h"
#include "stickers/StickerObject.h"
#include "stickers/StickerPanelController.h"
#include "stickers/StickerPanelView.h"
#include "stickers/StickerViewItem.h"
#include "stickers/StickersPatternLayer.h"
#include "stickers/StickersPatternLayerAnimation.h"
#include "stickers/StickersRecordingLayer.h"
#include "ui/UiBuild.h"
#include "ui/widgets/HorizontalStrip.h"
#include "ui/widgets/MovableItems.h"

namespace Tintora::Stickers {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

// Canvas units.
constexpr float StickerSide = 192.0f;
constexpr float HintHeight = 48.0f;
// More than HintHeight, 48, so the strip starts 4 units below the hint; change the two together.
constexpr float StripTop = 52.0f;
// Less the viewport's inset of 6 at top and bottom this is 156, which leaves room for a cell 152
// high.
constexpr float StripHeight = 168.0f;
constexpr float StripInset = 40.0f;
constexpr float StripPadding = 12.0f;
constexpr Engine::Vector2 CellSize{152.0f, 152.0f};
constexpr float CellSpacing = 12.0f;
// Leaves 152 - 2 x 14 = 124 for the sticker: a square one of 192 is scaled by 124 / 192 in the
// strip and taken out at 124 x 1.5 = 186.
constexpr float CellInset = 14.0f;
constexpr float LoadingInset = 46.0f;
constexpr Engine::Vector2 DoneButton{620.0f, 132.0f};
constexpr float DoneBottom = 40.0f;
constexpr float HandleSide = 56.0f;
constexpr float HandleIconInset = 12.0f;
// The frame of a placed sticker: how far it may be scaled, and how it fades when left alone.
constexpr float MinStickerScale = 0.4f;
constexpr float MaxStickerScale = 3.0f;
constexpr float FrameHideDelay = 2.0f;
constexpr float FrameHideSeconds = 0.3f;
// The appearance's pause after each sticker, seconds.
constexpr float StickerShowDelay = 0.25f;
// The recording layer stands this little in front of the replay's picture.
constexpr float RecordingLayerLift = 0.01f;

// The name serves as the object's name, the sprite's name in the atlas and a part of the address,
// so a name added to StickerNames needs a sprite of the same name in the atlas.
Engine::SceneObject& BuildSticker(Engine::SceneObject& parent, const std::string& name) {
    Engine::SceneObject& object = parent.CreateChild(name);
    object.GetRectTransform().sizeDelta = {StickerSide, StickerSide};
    Engine::UI::Image& image = Build::Sprite(object, "", Palette::White, true);
    image.SetPreserveAspect(true);
    auto& sprite = object.AddComponent<UI::UiAtlasSprite>();
    sprite.atlasName = StickersAtlasName;
    sprite.spriteName = name;
    object.AddComponent<StickerObject>()._address = StickerAddress(StickersFolder, name);
    return object;
}

Engine::SceneObject& Handle(Engine::SceneObject& frame, std::string name, Engine::Vector2 corner) {
    Engine::SceneObject& handle = Build::Placed(frame, std::move(name), corner, {0.0f, 0.0f}, {HandleSide, HandleSide});
    // The pivot in the middle puts the handle's centre on the frame's corner, so half of it, 28
    // units, reaches outside on each axis.
    handle.GetRectTransform().pivot = {0.5f, 0.5f};
    Build::Sprite(handle, "button_round", Palette::Violet, true);
    Build::Sprite(Build::Filling(handle, "Icon", HandleIconInset), "refresh_arrows", Palette::White);
    return handle;
}

// A placed sticker: its content (turned and scaled by the frame) takes the sticker's copy and its
// pointer events; the frame with a handle at two corners turns and scales it.
StickerDragObject& BuildDragObject(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("StickerDragObject");
    // Inactive while the parts are added and wired, and switched on at the end, so the components
    // do not run with references still unset.
    root.SetActive(false);
    Engine::SceneObject& content = root.CreateChild("Content");
    Engine::SceneObject& frame = root.CreateChild("Frame");
    Build::Sprite(frame, "frame_outline", Palette::Violet);
    auto& group = frame.AddComponent<Engine::UI::CanvasGroup>();
    group.SetBlocksRaycasts(true);
    Engine::SceneObject& turn = Handle(frame, "TurnHandle", {1.0f, 1.0f});
    Engine::SceneObject& other = Handle(frame, "OtherHandle", {0.0f, 0.0f});

    auto& drag = root.AddComponent<UI::UIDragDropScript>();
    drag.TriggerObject = &content;
    auto& resize = root.AddComponent<UI::UIRotateScaleScript>();
    // Turning and scaling start on the two handles but act on the content; a plain drag starts on
    // the content itself.
    resize.TargteObject = &content;
    resize._border = &frame;
    resize._canvas = &group;
    resize.TriggerObjects = {&turn, &other};
    resize.CanScale = resize.CanRotate = resize.AutoHide = true;
    // For a sticker 186 wide at scale 1 these bounds allow 74.4 to 558 units.
    resize.MinScale = MinStickerScale;
    resize.MaxScale = MaxStickerScale;
    resize.HideDelayTime = FrameHideDelay;
    resize.HideAnimTime = FrameHideSeconds;
    auto& sticker = root.AddComponent<StickerDragObject>();
    sticker._content = &content;
    sticker._drag = &drag;
    sticker._resize = &resize;
    root.SetActive(true);
    return sticker;
}

StickerViewItem& BuildCell(Engine::SceneObject& content) {
    Engine::SceneObject& object = content.CreateChild(StickerPanelView::CellTemplateName);
    // Inactive until the references are set, as in BuildDragObject. The view and the name come
    // later, through StickerViewItem::Init.
    object.SetActive(false);
    object.GetRectTransform().sizeDelta = CellSize;
    Build::Sprite(object, "panel_rounded", Palette::White, true);
    Engine::SceneObject& stickerPlace = Build::Filling(object, "Content", CellInset);
    Engine::SceneObject& loading = Build::Filling(object, "Loading", LoadingInset);
    Build::Sprite(loading, "loading_spinner_arc", Palette::InkSoft);
    auto& cell = object.AddComponent<StickerViewItem>();
    cell._content = &stickerPlace;
    cell._loadingIcon = &loading;
    // The list is built with the fixed CellSize, so the cell must keep its width: with true,
    // FitToCell scales the sticker by its longer side and leaves the cell's rectangle alone.
    cell._lockedWidth = true;
    object.SetActive(true);
    return cell;
}

StickerPanelView& BuildStrip(Engine::SceneObject& menu) {
    Engine::SceneObject& strip = Build::Placed(menu, "Strip", UI::Anchors::Top, {0.0f, -StripTop}, {0.0f, StripHeight});
    Engine::RectTransform& rect = strip.GetRectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    // With the anchors on both side edges, sizeDelta.x is added to the parent's width: -80 gives a
    // strip of 1000 in a menu 1080 wide.
    rect.sizeDelta = {-2.0f * StripInset, StripHeight};
    Build::Sprite(Build::Filling(strip, "Back"), "panel_rounded", Palette::Groove);
    Engine::SceneObject& viewport = Build::Filling(strip, "Viewport", StripPadding / 2.0f);
    // Transparent, so that a press between the cells still reaches the strip.
    Build::Sprite(viewport, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    auto& list = UI::HorizontalStrip(viewport, CellSize, StripPadding);
    list.SetSpacing({CellSpacing, 0.0f});
    auto& view = viewport.AddComponent<StickerPanelView>();
    view._loopListView = &list;
    view._cellTemplate = BuildCell;
    return view;
}

// Fits the panel into the popup once the popup's parts are there.
class StickerPanelTemplate : public Engine::Component, public Coloring::IStickerPanelTemplate {
public:
    void FitInto(const Coloring::StickerPanelPlaces& places) override;
};

void StickerPanelTemplate::FitInto(const Coloring::StickerPanelPlaces& places) {
    auto* panel = GetComponent<StickerPanelController>();
    auto* layer = GetComponent<StickersPatternLayer>();
    // Both components stand on the same root as this one, where BuildPanel adds them; without
    // either, nothing is added to the popup.
    if (!panel || !layer) return;
    Engine::SceneObject& picture = places.picture;
    const Engine::Vector2 pictureSide = picture.GetRectTransform().sizeDelta;
    Engine::SceneObject& zone = Build::Filling(picture, "StickerDropZone");
    // The applied stickers lie on the replay, under the cover that shows the finished picture
    // until the replay is there (the picture's last child).
    Engine::SceneObject& anchor = picture.CreateChild("StickersAnchor");
    anchor.GetRectTransform().sizeDelta = pictureSide;
    // The zone and the anchor were just added at the end, so the cover is third from last. With
    // children replay, cover, zone and anchor the count is 4: the anchor goes to index 1 and the
    // cover moves up to 2. The test keeps the index from falling below zero in a picture that had
    // no children.
    if (picture.ChildCount() >= 3) anchor.SetSiblingIndex(picture.ChildCount() - 3);
    Engine::SceneObject& placed = places.overlay.CreateChild("StickerDragObjects");
    placed.GetRectTransform() = picture.GetRectTransform();

    panel->_stikerDropZone = &zone;
    panel->_stickerDragObjectsParent = &placed;
    layer->_stickersAnchor = &anchor;
    // MakeCamLayer puts the recording layer under this object's parent, so it becomes a sibling of
    // the replay's picture and the picture's own position can be reused for it below.
    layer->_popupTransform = &places.replayPicture;
    const Engine::Transform quad = places.replayPicture.GetTransform();
    const int replayLayer = places.replayLayer;
    // The lambda runs after this call has returned, so it captures copies and not places. A replay
    // picture moved or scaled after FitInto is therefore not followed.
    layer->_camLayerTemplate = [quad, replayLayer, pictureSide](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& recording = parent.CreateChild("StickersRecordingLayer");
        recording.SetLayer(replayLayer);
        recording.GetTransform().position = {quad.position.x, quad.position.y, quad.position.z - RecordingLayerLift};
        // The stickers' own images under the layer draw nothing, so a layer whose stage lies under
        // a canvas (the lobby's picture popup) shows each sticker once: as its sprite.
        auto& unseen = recording.AddComponent<Engine::UI::CanvasGroup>();
        unseen.SetAlpha(0.0f);
        unseen.SetBlocksRaycasts(false);
        auto& mirror = recording.AddComponent<StickersRecordingLayer>();
        mirror._pictureSide = pictureSide.x;
        mirror._worldSide = quad.scale.x;
        mirror._layer = replayLayer;
        return recording;
    };
}

Engine::SceneObject& BuildPanel(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "StickerPanel");
    Engine::SceneObject& menu = Build::Filling(root, "Menu");
    Engine::SceneObject& hint = Build::Placed(menu, "Hint", UI::Anchors::Top, {0.0f, 0.0f}, {0.0f, HintHeight});
    hint.GetRectTransform().anchorMin = {0.0f, 1.0f};
    hint.GetRectTransform().anchorMax = {1.0f, 1.0f};
    hint.GetRectTransform().sizeDelta = {-2.0f * StripInset, HintHeight};
    Build::FitOnOneLine(Build::LocalisedLabel(hint, "StickersHint", "Drag a sticker onto your picture", 36,
                                              Palette::InkSoft));
    StickerPanelView& view = BuildStrip(menu);
    Engine::UI::Button& done = Build::PillButton(menu, "Done", UI::Anchors::Bottom, {0.0f, DoneBottom},
                                                 DoneButton, Palette::Coral, "Done");
    Build::Localised(*done.GameObject().Child(0), "Done");
    // Inactive, so the stickers kept under it stay unseen; their copies are switched on where they
    // are shown, as AddStikersObject and StickerViewItem::UpdateSticker do.
    Engine::SceneObject& loaded = root.CreateChild("LoadedStickers");
    loaded.SetActive(false);

    // Animation, layer and panel are added in this order because the layer is handed the
    // animation, and the panel the layer.
    auto& animation = root.AddComponent<StickersPatternLayerAnimation>();
    animation.SetAnimDelay(StickerShowDelay);
    auto& layer = root.AddComponent<StickersPatternLayer>();
    layer._animation = &animation;
    auto& panel = root.AddComponent<StickerPanelController>();
    panel.PatternLayer = &layer;
    panel._panelView = &view;
    panel._stripObject = &menu;
    panel._loadedStickerParent = &loaded;
    panel._dragObjectTemplate = BuildDragObject;
    panel._addStikersButton = &done;
    // RegisterStickerPrefabs walks the same list, so each default name has a prefab registered for
    // it.
    for (const char* name : StickerNames) panel._defaultStickers.emplace_back(name);
    root.AddComponent<StickerPanelTemplate>();
    menu.SetActive(false);
    return root;
}

}  // namespace

void RegisterStickerPrefabs(Engine::Prefabs& prefabs) {
    for (const char* name : StickerNames) {
        // The lambda outlives the loop, so it captures its own copy of the name. The address must
        // be formed as in BuildSticker, which stores it in the sticker as _address.
        const std::string sticker = name;
        prefabs.Register(StickerAddress(StickersFolder, sticker), [sticker](Engine::SceneObject& parent) -> Engine::SceneObject& {
            return BuildSticker(parent, sticker);
        });
    }
    prefabs.Register(Coloring::StickerPanelAddress, BuildPanel);
}

}  // namespace Tintora::Stickers
