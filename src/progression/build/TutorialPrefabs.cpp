// The tutorials' step views, registered under "Tutorials/". The first picture's: over the
// colouring screen and under the popups, the dim with its hole and the frame ringing it, the
// hand, and a white card with the step's text and the skip button.

#include <string>

#include "coloring/boosters/BoosterButtons.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/tutorial/TutorialContentService.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialNames.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"
#include "progression/tutorial/views/CutOutBackground.h"
#include "ui/UiBuild.h"
#include "ui/text/LocalizedText.h"

namespace Tintora::Progression {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace Names = FirstPictureTutorialNames;
using Engine::Vector2;

// Over the screens (0 to 2), under the popups (100).
constexpr int TutorialSortingOrder = 50;
constexpr float DimAlpha = 0.55f;
constexpr Vector2 HandSize{128.0f, 160.0f};
// The fingertip in the hand sprite (0..1, from its bottom-left).
constexpr Vector2 FingerTip{0.4f, 0.0f};
constexpr Vector2 SkipButtonSize{260.0f, 100.0f};
constexpr float CardPadding = 36.0f;
constexpr int MessageSize = 46;

void BuildDim(Engine::SceneObject& root, FirstPictureTutorialView& view) {
    Engine::SceneObject& dim = Build::Filling(root, "Dim");
    Engine::SceneObject& hole = Build::Placed(dim, CutOutBackground::HoleName, {0.0f, 0.0f}, {}, {0.0f, 0.0f});
    // Centred, so the hole's position is its middle at whatever size it is given; it starts with
    // no size.
    hole.GetRectTransform().pivot = {0.5f, 0.5f};
    view._maskObject = Build::Sprite(hole, "frame_outline", Palette::White);
    auto& background = dim.AddComponent<CutOutBackground>();
    // The player acts on the screen beneath.
    background._takesPresses = false;
    background.SetColor({Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, DimAlpha});
    view._maskBG = background;
    // The same constant as in the colour above, so the alpha the view holds agrees with the one on
    // screen at the start.
    view._maskBGAlpha = DimAlpha;
}

void BuildHand(Engine::SceneObject& root, FirstPictureTutorialView& view) {
    // A holder of zero size, so its position is a single point from which the image hangs.
    Engine::SceneObject& hand = Build::Placed(root, "Hand", {0.0f, 0.0f}, {}, {0.0f, 0.0f});
    Engine::SceneObject& image = Build::Placed(hand, "HandImage", {0.5f, 0.5f}, {}, HandSize);
    // With the pivot on the fingertip, the tip lands exactly on the holder: the 128 by 160 image
    // reaches 51.2 units to the left, 76.8 to the right and 160 upwards.
    image.GetRectTransform().pivot = FingerTip;
    Build::Sprite(image, "hand_pointer", Palette::White);
    view._arrow = hand;
    view._arrowImage = image;
}

void BuildCard(Engine::SceneObject& root, FirstPictureTutorialView& view) {
    Engine::SceneObject& card = Build::Placed(root, "Card", {0.0f, 0.0f}, {}, {FirstPictureTutorialView::CardWidth,
                                                                             FirstPictureTutorialView::CardHeight});
    card.GetRectTransform().pivot = {0.5f, 0.5f};
    // The shadow, then the card's face over it.
    Build::SoftShadow(card, 24.0f, 8.0f, 0.25f);
    Build::Sprite(Build::Filling(card, "Face"), "panel_rounded", Palette::White);
    Engine::SceneObject& message = Build::Filling(card, "Message", CardPadding);
    message.GetRectTransform().anchorMin.y = 0.0f;
    // The height is the card's less 172: two paddings of 36 and the button's 100. Raising the
    // centre by 50 on the next line splits that into 36 above the text and 136 below, which leaves
    // the button its room.
    message.GetRectTransform().sizeDelta.y = -(2.0f * CardPadding + SkipButtonSize.y);
    message.GetRectTransform().anchoredPosition.y = SkipButtonSize.y * 0.5f;
    Build::Label(message, "", MessageSize, Palette::Ink, Engine::TextAnchor::MiddleCenter);
    Build::Localised(message, "Tutorial/PickColor");
    // Must come after Localised, which gives the object the component fetched here.
    view._message = message.GetComponent<UI::LocalizedText>();
    view._card = card;

    Engine::UI::Button& skip = Build::PillButton(card, "SkipButton", {1.0f, 0.0f}, {-CardPadding, CardPadding * 0.6f},
                                                 SkipButtonSize, Palette::Violet, "Skip");
    // Relies on the pill button having its label as first child; the key goes on that child, not
    // on the button.
    Build::Localised(*skip.GameObject().Child(0), "Tutorial/Skip");
    auto& skipper = skip.GameObject().AddComponent<Booster::TutorialContentSkipButton>();
    skipper._tutrialId = Names::TutorialId;
    skipper._skipAll = true;
    view._skipBttn = skipper;
}

Engine::SceneObject& BuildFirstPictureView(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild(Names::ViewName);
    Build::RootCanvas(root, TutorialSortingOrder);
    // Added before the parts, since each builder stores what it makes in this view's fields. The
    // parts are siblings drawn in order of creation, so the card covers the hand and the hand
    // covers the dim.
    auto& view = root.AddComponent<FirstPictureTutorialView>();
    BuildDim(root, view);
    BuildHand(root, view);
    BuildCard(root, view);
    root.AddComponent<UI::RevealWhenSpritesApplied>();
    return root;
}

}  // namespace

void RegisterTutorialPrefabs(Engine::Prefabs& prefabs) {
    // Registers the builder, not a finished view. The key ends in the same ViewName that names the
    // root object.
    prefabs.Register(std::string(TutorialContentService::ViewsPath) + Names::ViewName, BuildFirstPictureView);
}

}  // namespace Tintora::Progression
