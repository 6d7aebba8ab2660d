/*
 * Builds a screen's set of reward bubbles and the controller that holds them. A bubble's root
 * keeps the place, the button, the animator and the logic, while its Body child carries the faces
 * and is the part that moves and fades. The animator's states drive the motion: entering the show
 * or hide state starts tweens, and entering Gone reports the end of the hide to the bubble. A
 * successful ad raises OnSuccess, which starts the reward's flight.
 */
#include "ads/build/RewardBubblePrefabs.h"

#include <array>

#include "ads/bubbles/AdsRewardBubble.h"
#include "ads/bubbles/BubbleRewardViews.h"
#include "ads/bubbles/RewardAdButtonController.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/UiBuild.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;

// One bubble view: its object's name is the name the bubble config finds it by.
struct BubbleLook {
    const char* name;
    // Used twice, as the bubble's own place and as the place of its amount counter, so the number
    // shown belongs to the ad that is played.
    PLACE place;
    const char* icon;
};
constexpr std::array Bubbles{
    BubbleLook{"CoinsBubble", PLACE::BoosterCoinsMulty, "coin"},
    BubbleLook{"HintBubble", PLACE::BoosterHintMulty, "hint_bulb"},
    BubbleLook{"GiftBubble", PLACE::BoosterBombMulty, "gift"},
};

constexpr Engine::Vector2 BubbleSize{200.0f, 200.0f};
constexpr float RingInset = 6.0f;
constexpr Engine::Vector2 IconSize{92.0f, 92.0f};
// Heights are from the bubble's middle: the icon spans -24 to 68 and the amount -78 to -22, so
// moving or enlarging one means adjusting the other.
constexpr float IconY = 22.0f;
constexpr Engine::Vector2 AmountSize{170.0f, 56.0f};
constexpr float AmountY = -50.0f;
constexpr int AmountTextSize = 40;
constexpr Engine::Vector2 AdMarkSize{64.0f, 64.0f};
constexpr Engine::Vector2 AdMarkPosition{-4.0f, -4.0f};
constexpr Engine::Color RingColour = Palette::Coral;
// The lobby's bubble floats at the right edge above the tab bar; the colouring screen's at the
// left edge above the palette, both clear of the controls and the middle of the picture.
constexpr Engine::Vector2 LobbyBubblePosition{-36.0f, 440.0f};
// Both positions count from a bottom corner: a negative x moves in from the right edge, a positive
// one from the left, and y is the height above the bottom.
constexpr Engine::Vector2 ColoringBubblePosition{36.0f, 560.0f};

// Floating in: from below, small and clear, to its place; out: shrinking and fading. Nothing
// moves while it waits, so an idle screen stays still.
constexpr double ShowSeconds = 0.45;
// Each duration serves both the tweens and the animator state that waits for them. If the two
// differed, Gone could be entered before the fade had finished.
constexpr double HideSeconds = 0.3;
constexpr float FloatInDrop = -90.0f;
constexpr float FromScale = 0.3f;
constexpr const char* ShownState = "Shown";
constexpr const char* HiddenState = "Hidden";
constexpr const char* GoneState = "Gone";

Engine::Vector3 Uniform(float scale) { return {scale, scale, 1.0f}; }

// Tweens are killed by target: scale and position run on the body, the fade on the group, so both
// need the call. Without a tween manager there is nothing to stop.
void StopTweens(Engine::SceneObject& body, Engine::UI::CanvasGroup& group) {
    if (auto* manager = Engine::Tweens::ManagerOf(body)) {
        manager->KillByTarget(body);
        manager->KillByTarget(group);
    }
}

void AttachAnimation(Engine::Animator& animator, RewardBubble& bubble, Engine::SceneObject& body,
                     Engine::UI::CanvasGroup& group) {
    // The hooks outlive this call, so they capture pointers; capturing the reference parameters by
    // value would copy the objects themselves. Body and group hang under the animator's own
    // object.
    Engine::SceneObject* moving = &body;
    Engine::UI::CanvasGroup* fading = &group;
    // A checked reference: the Gone hook does nothing if the bubble no longer exists when it runs.
    const Engine::Ref<RewardBubble> owner = bubble;
    // Sets the starting pose before tweening, so a show that interrupts a hide begins again from
    // clear, 0.3 of full size and 90 below its place, and not from a half-shrunk body.
    animator.SetEnterHook(RewardBubble::ShowState, [moving, fading] {
        StopTweens(*moving, *fading);
        fading->SetAlpha(0.0f);
        moving->GetTransform().scale = Uniform(FromScale);
        moving->GetRectTransform().anchoredPosition = {0.0f, FloatInDrop};
        Engine::Tweens::Fade(*fading, 1.0f, ShowSeconds);
        // OutBack runs a little past full size before settling on it.
        Engine::Tweens::Scale(*moving, Uniform(1.0f), ShowSeconds).SetEase(Engine::Ease::OutBack);
        Engine::Tweens::AnchorPosition(*moving, {0.0f, 0.0f}, ShowSeconds).SetEase(Engine::Ease::OutSine);
    });
    // Starts from the pose the body has at that moment. If it cuts a show short, stopping the
    // tweens also stops the rise, so the body shrinks where it is; the next show resets the
    // position.
    animator.SetEnterHook(RewardBubble::HideState, [moving, fading] {
        StopTweens(*moving, *fading);
        Engine::Tweens::Fade(*fading, 0.0f, HideSeconds);
        Engine::Tweens::Scale(*moving, Uniform(FromScale), HideSeconds).SetEase(Engine::Ease::InBack);
    });
    animator.SetEnterHook(GoneState, [owner] {
        if (RewardBubble* view = owner.Get()) view->OnHideAnimEnd();
    });
    // Two chains run by themselves: the show state passes to Shown after 0.45 seconds, and the
    // hide state to Gone after 0.3. Hidden, Shown and Gone have no way out here, so a new show or
    // hide has to be asked for. Hidden is kept apart from Gone so that the default state reports
    // no finished hide.
    animator.SetController(Engine::AnimatorBuilder()
                               .DefaultState(HiddenState)
                               .State(HiddenState, 0.0)
                               .State(RewardBubble::ShowState, ShowSeconds)
                               .State(ShownState, 0.0)
                               .State(RewardBubble::HideState, HideSeconds)
                               .State(GoneState, 0.0)
                               .Transition(RewardBubble::ShowState, ShownState)
                               .ExitTime()
                               .Transition(RewardBubble::HideState, GoneState)
                               .ExitTime()
                               .Build());
}

void AddFaces(Engine::SceneObject& body, AdsRewardBubble& bubble, const BubbleLook& look) {
    Build::Sprite(Build::Filling(body, "Bubble"), "reward_bubble", Palette::White, true);
    Engine::UI::Image& ring = Build::Sprite(Build::Filling(body, "Ring", RingInset), "bubble_ring", RingColour);
    // The ring is a radial fill whose amount the bubble sets through _timerImage. It fills
    // anticlockwise from the top, so a falling amount empties it clockwise: at 0.75 the quarter
    // from the top to the right is the empty one.
    ring.SetType(Engine::UI::ImageType::Filled);
    ring.SetFillMethod(Engine::UI::FillMethod::Radial360);
    ring.SetFillClockwise(false);
    ring.SetRadialOrigin(Engine::UI::RadialOrigin::Top);
    bubble._timerImage = &ring;
    Build::Sprite(Build::Placed(body, "Icon", UI::Anchors::Centre, {0.0f, IconY}, IconSize), look.icon, Palette::White)
        .SetPreserveAspect(true);
    Engine::SceneObject& amount = Build::Placed(body, "Amount", UI::Anchors::Centre, {0.0f, AmountY}, AmountSize);
    Build::Label(amount, "", AmountTextSize, Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    amount.AddComponent<UI::UniversalText>();
    auto& counter = amount.AddComponent<AdsPlaceRewardedCounter>();
    counter.Place = look.place;
    counter.RewardCountFromConfig = true;
    // Added last so that the mark draws over the bubble and its ring.
    Engine::SceneObject& mark = Build::Placed(body, "AdMark", {1.0f, 1.0f}, AdMarkPosition, AdMarkSize);
    Build::Sprite(mark, "ad_badge", Palette::White);
}

RewardBubble& BuildBubble(Engine::SceneObject& parent, const BubbleLook& look, Engine::Vector2 anchor,
                          Engine::Vector2 position) {
    Engine::SceneObject& root = Build::Placed(parent, look.name, anchor, position, BubbleSize);
    root.AddComponent<Engine::UI::Button>();
    auto& bubble = root.AddComponent<AdsRewardBubble>();
    bubble.Place = look.place;
    Engine::SceneObject& body = Build::Filling(root, "Body");
    auto& group = body.AddComponent<Engine::UI::CanvasGroup>();
    AddFaces(body, bubble, look);
    auto& animator = root.AddComponent<Engine::Animator>();
    bubble.Animator = &animator;
    AttachAnimation(animator, bubble, body, group);
    // The reward flies from the bubble to its counter once the ad has paid it.
    auto& fly = root.AddComponent<AddCurrencyFromAdsBubble>();
    fly.СurrencyFlyAnchor = &root;
    fly._bubble = &bubble;
    // Held weakly by the handler, so a success raised after the flight component is gone is
    // ignored.
    const Engine::Ref<AddCurrencyFromAdsBubble> flight = fly;
    bubble.OnSuccess.Subscribe([flight] {
        if (AddCurrencyFromAdsBubble* reward = flight.Get()) reward->OnAddCurrency();
    });
    root.SetActive(false);
    return bubble;
}

Engine::SceneObject& BuildBubbles(Engine::SceneObject& parent, Engine::Vector2 anchor, Engine::Vector2 position) {
    Engine::SceneObject& root = Build::Filling(parent, "RewardBubbles");
    root.SetActive(false);  // the views are handed to the controller before it first wakes
    auto& controller = root.AddComponent<RewardAdButtonController>();
    // The three bubbles get the same anchor and position, so they share one spot on the screen.
    for (const BubbleLook& look : Bubbles) controller._bubbleObjects.emplace_back(BuildBubble(root, look, anchor, position));
    // This wakes the controller but shows no bubble, as each bubble's root was left inactive by
    // its builder.
    root.SetActive(true);
    return root;
}

}  // namespace

void RegisterRewardBubblePrefabs(Engine::Prefabs& prefabs) {
    // A prefab builder takes only the parent, so the lambda supplies the screen's corner and
    // offset.
    prefabs.Register(LobbyBubblesAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildBubbles(parent, {1.0f, 0.0f}, LobbyBubblePosition);
    });
    prefabs.Register(ColoringBubblesAddress, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildBubbles(parent, {0.0f, 0.0f}, ColoringBubblePosition);
    });
}

}  // namespace Tintora::Ads
