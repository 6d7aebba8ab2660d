// The progress-reward bar of the colouring screen, in the look of its top row: a white rounded
// plate with a soft shadow holding a groove that fills in the success green, a white marker on
// the groove at each stage with a coral gift box standing on it, the violet final chest at the
// groove's end, and the whole percent under the groove, following the next gift. A gift that
// opens bounces while its animation plays.

#include "economy/build/EconomyPrefabs.h"
#include "economy/progressrewards/ContentProgressRewardUI.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::Vector2;

constexpr const char* MarkerAddress = "ProgressRewards/Marker";
constexpr const char* GiftAddress = "ProgressRewards/Gift";
constexpr const char* FinalGiftAddress = "ProgressRewards/FinalGift";

constexpr Vector2 PlateSize{1000.0f, 176.0f};
// The groove, from the plate's left edge, and its height.
constexpr float GrooveLeft = 56.0f;
constexpr float GrooveRight = 150.0f;
constexpr float GrooveHeight = 30.0f;
constexpr float GrooveY = 14.0f;
constexpr float FillInset = 5.0f;
constexpr Vector2 MarkerSize{30.0f, 30.0f};
constexpr Vector2 GiftSize{92.0f, 92.0f};
// A gift stands on its marker.
constexpr float GiftRise = 40.0f;
constexpr Vector2 FinalGiftSize{132.0f, 132.0f};
constexpr float FinalGiftRise = 22.0f;
constexpr Vector2 LabelSize{140.0f, 54.0f};
constexpr float LabelY = -44.0f;
constexpr int LabelFontSize = 38;
// Between the ends of the groove and the first or last marker, and between two markers.
constexpr float SideSpace = 40.0f;
constexpr float SpaceBetweenBox = 100.0f;
// The opened gift's bounce.
constexpr double GiftActivateSeconds = ContentProgressRewardUI::DefaultAnimTime;
constexpr float GiftPunch = 0.45f;

constexpr Vector2 LeftMiddle{0.0f, 0.5f};
constexpr Vector2 Centre{0.5f, 0.5f};

Engine::AnimatorController GiftAnimatorController() {
    return Engine::AnimatorBuilder()
        .DefaultState("Idle")
        .State("Idle", 1.0)
        .Looping()
        .State(ContentProgressRewardUI::GiftActivateState, GiftActivateSeconds)
        .Build();
}

Engine::SceneObject& BuildGift(Engine::SceneObject& parent, const char* name, const char* sprite, Vector2 size,
                               float rise) {
    Engine::SceneObject& gift = Build::Placed(parent, name, Centre, {0.0f, rise}, size);
    Build::Sprite(gift, sprite, Palette::White).SetPreserveAspect(true);
    auto& animator = gift.AddComponent<Engine::Animator>();
    animator.SetController(GiftAnimatorController());
    Engine::SceneObject* object = &gift;
    animator.SetEnterHook(ContentProgressRewardUI::GiftActivateState, [object] {
        Engine::Tweens::PunchScale(*object, {GiftPunch, GiftPunch, 0.0f}, GiftActivateSeconds);
    });
    return gift;
}

Engine::SceneObject& BuildMarker(Engine::SceneObject& parent) {
    Engine::SceneObject& marker = Build::Placed(parent, "Marker", Centre, {0.0f, 0.0f}, MarkerSize);
    Build::Sprite(marker, "progress_marker", Palette::White);
    return marker;
}

Engine::SceneObject& BuildStageGift(Engine::SceneObject& parent) {
    return BuildGift(parent, "Gift", "progress_gift", GiftSize, GiftRise);
}

Engine::SceneObject& BuildFinalGift(Engine::SceneObject& parent) {
    return BuildGift(parent, "FinalGift", "progress_gift_final", FinalGiftSize, FinalGiftRise);
}

// The groove with the slider's fill inside it; answers the groove.
Engine::SceneObject& BuildGroove(Engine::SceneObject& plate, ContentProgressRewardUI& bar) {
    const float width = PlateSize.x - GrooveLeft - GrooveRight;
    Engine::SceneObject& groove = Build::Placed(plate, "Groove", LeftMiddle, {GrooveLeft, GrooveY}, {width, GrooveHeight});
    Build::Sprite(groove, "progress_bar_bg", Palette::Groove);
    Engine::SceneObject& area = Build::Filling(groove, "FillArea", FillInset);
    Engine::SceneObject& fill = Build::Filling(area, "Fill");
    Build::Sprite(fill, "progress_bar_fill", Palette::Success);
    auto& slider = groove.AddComponent<Engine::UI::Slider>();
    slider.SetInteractable(false);
    slider.SetFillRect(&fill);
    bar._slider = &slider;
    Engine::SceneObject& start = Build::Placed(groove, "BarStart", LeftMiddle, {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::SceneObject& end = Build::Placed(groove, "BarEnd", LeftMiddle, {width, 0.0f}, {0.0f, 0.0f});
    bar._barStartPoint = &start;
    bar._barEndPoint = &end;
    Engine::SceneObject& finalPlace = Build::Placed(groove, "FinalReward", {1.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    finalPlace.GetRectTransform().anchoredPosition = {FinalGiftSize.x * 0.5f, 0.0f};
    bar._finalRewardPosition = &finalPlace;
    return groove;
}

Engine::SceneObject& BuildBar(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "ProgressRewardBar");
    auto& bar = root.AddComponent<ContentProgressRewardUI>();
    Engine::SceneObject& plate = Build::Placed(root, "Plate", Centre, {0.0f, 0.0f}, PlateSize);
    bar._body = &plate;
    Build::SoftShadow(plate, 18.0f, 6.0f, 0.14f);
    // The plate takes the presses that land on it: they colour nothing under it.
    Build::Sprite(Build::Filling(plate, "Background"), "panel_rounded", Palette::White, true);
    BuildGroove(plate, bar);
    Engine::SceneObject& label = Build::Placed(plate, "Percent", LeftMiddle, {GrooveLeft, LabelY}, LabelSize);
    Build::Label(label, "0%", LabelFontSize, Palette::Violet, Engine::TextAnchor::MiddleCenter, true);
    bar._percentLabel = &label.AddComponent<UI::UniversalText>();
    bar._sliderDivider = MarkerAddress;
    bar._pointReward = {GiftAddress, FinalGiftAddress};
    bar._sideSpace = SideSpace;
    bar._spaceBetweenBox = SpaceBetweenBox;
    return root;
}

}  // namespace

void RegisterProgressRewardPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(MarkerAddress, BuildMarker);
    prefabs.Register(GiftAddress, BuildStageGift);
    prefabs.Register(FinalGiftAddress, BuildFinalGift);
    prefabs.Register(ProgressRewardBarAddress, BuildBar);
}

}  // namespace Tintora::Economy
