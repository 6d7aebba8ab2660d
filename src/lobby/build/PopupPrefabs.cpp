// The popups of a started or finished picture: the picture (its replay under a white cover that
// fades) on a rounded panel, the share buttons under it and the actions at the bottom. The
// fill-progress popup also lays the picture's saved stickers on its stage when the stickers
// feature registered its panel (StickerPanelAddress): they are drawn by the stage's camera, so
// its view, its shared image and its video show them; the panel's own strip stays hidden.

#include <string>

#include "coloring/complete/CompletionParts.h"
#include "coloring/complete/IStickersAnimation.h"
#include "coloring/share/RecordingCamera.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/popups/ContinueColoring.h"
#include "lobby/popups/PictureReplayView.h"
#include "lobby/popups/PopupFillProgress.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::Lobby {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

// Builds the two picture popups when their addresses are instantiated and wires the parts into the
// popup components' fields. Both start in MakeFrame, which makes the panel, the replay view with
// its stage and the cover, and hands them back as a Frame for the builder to hang its buttons on.
// The fill-progress builder then adds the video maker and the stickers, which need the stage's
// camera and quad, so MakeFrame has to come first.
constexpr float PanelWidth = 920.0f;
constexpr float PanelHeight = 1400.0f;
constexpr float PictureSide = 780.0f;
constexpr Engine::Vector2 MainButton{620.0f, 132.0f};
constexpr Engine::Vector2 SmallButton{360.0f, 104.0f};
// Distances from the panel's bottom to a button's lower edge: the small button spans 40 to 144 and
// the main one 170 to 302, which leaves 26 between them.
constexpr float MainButtonBottom = 170.0f;
constexpr float SmallButtonBottom = 40.0f;
constexpr float ShareButtonGap = 40.0f;

// References to the parts MakeFrame made, in the order its return statement lists them. It owns
// nothing, so the objects outlive it and a builder can return root from its local frame.
template <class TPopup>
struct Frame {
    Engine::SceneObject& root;
    Engine::SceneObject& panel;
    TPopup& popup;
    PictureReplayView& replay;
};

// The popup's frame, its panel holding the picture and its cover.
template <class TPopup>
Frame<TPopup> MakeFrame(Engine::SceneObject& parent, std::string name) {
    auto [root, panel, popup] = Build::PopupFrame<TPopup>(parent, std::move(name), {PanelWidth, PanelHeight});
    // Hung 70 below the panel's top and 780 high, the picture ends at 850; the share row at 875
    // and the topmost button have to stay below that.
    Engine::SceneObject& picture = Look::Pinned(panel, "Picture", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -70.0f},
                                                {PictureSide, PictureSide});
    Build::Sprite(Build::Filling(picture, "Frame", -12.0f), "panel_rounded", Palette::Groove);
    Engine::SceneObject& view = Build::Filling(picture, "Replay");
    auto& replay = view.AddComponent<PictureReplayView>();
    replay._view = &view.AddComponent<Engine::UI::RawImage>();
    replay.MakeStage(root);
    popup._coloringControllerFillAnimation = replay.Replay();
    // White until the picture's saved preview is on it, which keeps the picture's shape.
    popup._hidePanel = &Build::Sprite(Build::Filling(picture, "Cover"), "", Palette::White);
    popup._hidePanel->SetPreserveAspect(true);
    return {root, panel, popup, replay};
}

Engine::UI::Button& Action(Engine::SceneObject& panel, std::string name, float bottom, Engine::Vector2 size,
                           Engine::Color color, const char* key, const char* english) {
    // PillButton takes the button's centre, so half the height is added: a bottom of 170 and a
    // height of 132 give 236.
    auto& button = Build::PillButton(panel, std::move(name), UI::Anchors::Bottom, {0.0f, bottom + size.y / 2.0f}, size,
                                     color, english);
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

Engine::UI::Button& RoundAction(Engine::SceneObject& parent, std::string name, float x, std::string_view icon) {
    Engine::SceneObject& object = Look::RoundBadge(parent, std::move(name), {0.5f, 0.5f}, {x, 0.0f}, 120.0f,
                                                   Palette::Violet, icon);
    // Makes the badge's image catch touches, without which the button on the same object would get
    // none.
    object.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    return object.AddComponent<Engine::UI::Button>();
}

// The sticker panel on the popup with its stickers' picture hidden (a rectangle of the records'
// side: the stickers show only on the stage), its recording layer beside the stage's quad.
void AddStickers(Frame<PopupFillProgress>& frame, Engine::Prefabs& prefabs) {
    Engine::SceneObject* quad = frame.replay.Quad();
    // With no stage quad or no registered template the popup goes without stickers, which is not
    // an error and is not logged.
    if (!quad || !prefabs.IsRegistered(Coloring::StickerPanelAddress)) return;
    Engine::SceneObject& place = Build::Filling(frame.panel, "Stickers");
    const Engine::Ref<Engine::SceneObject> root = prefabs.Instantiate(Coloring::StickerPanelAddress, &place);
    auto* site = root ? root->GetComponent<Coloring::IStickerPanelTemplate>() : nullptr;
    auto* panel = root ? root->GetComponent<Coloring::IStickerPanel>() : nullptr;
    // Both interfaces have to sit on the template's root object; when either is missing, the
    // popup's sticker fields stay as they were.
    if (!site || !panel) {
        Engine::Log::Error(std::string("The sticker panel template has no sticker panel: ") + Coloring::StickerPanelAddress);
        return;
    }
    Engine::SceneObject& picture = place.CreateChild("StickersPicture");
    picture.GetRectTransform().sizeDelta = {Coloring::StickersPictureSide, Coloring::StickersPictureSide};
    picture.SetActive(false);
    site->FitInto({picture, picture, *quad, PictureReplayView::StageLayer});
    frame.popup._stickersPanel = panel;
    // May be null: a template without the animation is accepted, unlike one without the panel.
    frame.popup._stickersAnimation = root->GetComponent<Coloring::IStickersAnimation>();
}

Engine::SceneObject& BuildFillProgress(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    auto frame = MakeFrame<PopupFillProgress>(parent, "PopupFillProgress");
    PopupFillProgress& popup = frame.popup;
    popup._quadCamera = &frame.replay;
    // With no stage camera the video maker is not added and the popup's field keeps its initial
    // value.
    if (Engine::Camera* camera = frame.replay.StageCamera()) popup._videoMaker = Coloring::AddVideoMaker(prefabs, *camera);
    Engine::SceneObject& share = Look::Pinned(frame.panel, "Share", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -875.0f},
                                              {PanelWidth, 130.0f});
    popup._sharePanel = &share;
    // The share buttons side by side, centred whichever of them is offered.
    Engine::SceneObject& buttons = Build::Filling(share, "Buttons");
    auto& row = buttons.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.SetSpacing(ShareButtonGap);
    row.SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // With size control and expansion off, the buttons keep their own 120 by 120, so two of them
    // and the gap make a centred run of 280.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    popup._shareImageBtn = &RoundAction(buttons, "ShareImage", 0.0f, "placeholder_picture");
    popup._shareVideoBtn = &RoundAction(buttons, "ShareVideo", 0.0f, "play_triangle");
    // A child of the share row rather than of the buttons, so the layout group does not move it.
    // It hangs 6 below the row's lower edge.
    Engine::SceneObject& progress = Look::Pinned(share, "VideoProgress", {0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, -6.0f},
                                                 {300.0f, 12.0f});
    auto& fill = Build::Sprite(progress, "", Palette::Violet);
    // A horizontal fill shows a part of the bar by its fill amount: at 0.25, 75 of the 300 units
    // are drawn.
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    popup._createVideoLoaderImage = &fill;

    // Continue, ColorAgain and Done lie in the same place, so showing two at once would stack
    // them. Delete and Recording share the small place in the same way, which is why Recording
    // starts hidden.
    popup._continueColorBtn = &Action(frame.panel, "Continue", MainButtonBottom, MainButton, Palette::Coral, "Continue",
                                      "Continue");
    popup._colorAgainBtn = &Action(frame.panel, "ColorAgain", MainButtonBottom, MainButton, Palette::Violet, "ColorAgain",
                                   "Colour again");
    popup._completeBtn = &Action(frame.panel, "Done", MainButtonBottom, MainButton, Palette::Coral, "Done", "Done");
    popup._deleteBtn = &Action(frame.panel, "Delete", SmallButtonBottom, SmallButton, Palette::Danger, "Delete", "Delete");
    popup._loadingBtn = &Action(frame.panel, "Recording", SmallButtonBottom, SmallButton, Palette::InkSoft, "Recording",
                                "Recording");
    popup._loadingBtn->GameObject().SetActive(false);
    AddStickers(frame, prefabs);
    return frame.root;
}

Engine::SceneObject& BuildContinueColoring(Engine::SceneObject& parent) {
    auto frame = MakeFrame<PopupContinueColoring>(parent, "PopupContinueColoring");
    PopupContinueColoring& popup = frame.popup;
    // Raised by 150 to span 320 to 452, which clears the top of ColorAgain at 302 by 18, so both
    // can be shown together.
    popup._continueColorBtn = &Action(frame.panel, "Continue", MainButtonBottom + 150.0f, MainButton, Palette::Coral,
                                      "Continue", "Continue");
    popup._colorAgainBtn = &Action(frame.panel, "ColorAgain", MainButtonBottom, MainButton, Palette::Violet, "ColorAgain",
                                   "Colour again");
    popup._deleteBtn = &Action(frame.panel, "Delete", SmallButtonBottom, SmallButton, Palette::Danger, "Delete", "Delete");
    return frame.root;
}

}  // namespace

void RegisterPopupPrefabs(Engine::Prefabs& prefabs) {
    const std::string prefix = UI::PopupsManager::PopupsAddressPrefix;
    // The lambda adapts the builder to the registry's one-argument form and keeps a reference to
    // the registry, which must outlive it. The sticker template is looked up when the popup is
    // built, so it may be registered after this call.
    prefabs.Register(prefix + EnumToString(POPUP::PopupFillProgress),
                     [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
                         return BuildFillProgress(parent, prefabs);
                     });
    prefabs.Register(prefix + EnumToString(POPUP::PopupContinueColoring), BuildContinueColoring);
}

}  // namespace Tintora::Lobby
