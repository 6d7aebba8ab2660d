/*
 * Builds the splash and the scene-switch overlay in code and drives the fades of the splash. Both
 * start from the same canvas helper and take the same loading bar; the splash adds an animator
 * whose enter hooks set alpha, press blocking and canvas drawing for each state. The hooks stop a
 * running fade before they set or animate alpha, so two states do not write it at once. The bar's
 * fill amount is turned into a width by a component that compares it in every late update.
 */
#include "ui/LoadingViews.h"

#include "core/loading/LoaderProgressBar.h"
#include "core/loading/SceneLoadingHandler.h"
#include "core/loading/SplashScreenService.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/UiBuild.h"

namespace Tintora::UI {
namespace {

using Engine::TextAnchor;
using Engine::Vector2;

using Anchors::Centre;
using Anchors::Bottom;
constexpr Vector2 BarSize{640.0f, 44.0f};
// Gap between groove and fill on each side: inside the 640 by 44 bar a full fill measures 628 by
// 32.
constexpr float BarFillInset = 6.0f;
// Added to the bar's own offset: a bar at 300 puts its word at 370.
constexpr float LoadingTextGap = 70.0f;
constexpr float SplashBarBottom = 300.0f;
constexpr float SplashLogoHeight = 220.0f;
constexpr float OverlayLogoHeight = 120.0f;
constexpr float GlowSize = 1100.0f;
constexpr float GlowAlpha = 0.22f;
constexpr float GrooveAlpha = 0.25f;
constexpr const char* LoadingKey = "Loading";
constexpr const char* LoadingEnglish = "Loading…";

// The controller names its states with these and the enter hooks are looked up by them, so both
// must use the same constants.
const char* const Hidden = "Hidden";
const char* const Shown = "Shown";
const char* const Showing = "Show";
const char* const Hiding = "Hide";

// Finds fades by their target, the group. A fade left running would go on writing alpha over the
// value that the next state sets.
void StopFade(Engine::UI::CanvasGroup& group) {
    if (auto* manager = Engine::Tweens::ManagerOf(group)) manager->KillByTarget(group);
}

// A root canvas over the whole screen at the sorting order, scaled like the other layers, on
// the brand's violet. Returns the object over the whole canvas that holds the rest of the
// overlay, starting with a soft glow where the logo stands: it shows once its sprites are on
// their images, so until the UI atlas is bound the overlay is its plain background.
Engine::SceneObject& MakeOverlayCanvas(Engine::SceneObject& object, int sortingOrder, float logoHeight) {
    Build::RootCanvas(object, sortingOrder);
    // The background takes every press: nothing below an overlay reacts while it is up.
    Build::Sprite(Build::Filling(object, "Background"), "", Palette::Violet, true);
    Engine::SceneObject& content = Build::Filling(object, "Content");
    // The reveal component switches the alpha of this group, while the overlay's root carries
    // another group for fading. With a single group the two would overwrite each other.
    content.AddComponent<Engine::UI::CanvasGroup>();
    content.AddComponent<RevealWhenSpritesApplied>();
    Engine::SceneObject& glow = Build::Placed(content, "Glow", Centre, {0.0f, logoHeight}, {GlowSize, GlowSize});
    Build::Sprite(glow, "splash_glow", {1.0f, 1.0f, 1.0f, GlowAlpha});
    return content;
}

Engine::SceneObject& BuildSplashScreen(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("DefaultSplashScreen");
    Engine::SceneObject& content = MakeOverlayCanvas(root, SplashSortingOrder, SplashLogoHeight);
    // MakeOverlayCanvas has already put the Canvas on the root, so the lookup finds it.
    auto& canvas = *root.GetComponent<Engine::UI::Canvas>();
    auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
    auto& animator = root.AddComponent<Engine::Animator>();
    root.AddComponent<Loading::SplashScreenView>();

    Engine::SceneObject& logo = Build::Placed(content, "Logo", Centre, {0.0f, SplashLogoHeight}, {560.0f, 560.0f});
    Build::Sprite(logo, "splash_logo", Palette::White).SetPreserveAspect(true);
    Engine::SceneObject& title = Build::Placed(content, "Title", Centre, {0.0f, -170.0f}, {900.0f, 170.0f});
    Build::Label(title, "Tintora", 140, Palette::White, TextAnchor::MiddleCenter, true);
    Engine::SceneObject& tagline = Build::Placed(content, "Tagline", Centre, {0.0f, -290.0f}, {900.0f, 70.0f});
    Build::Label(tagline, "Colour by number", 50, Palette::VioletMist);

    Engine::UI::Image& fill = BuildLoadingBar(content, SplashBarBottom, LoadingKey);
    fill.GameObject().AddComponent<Loading::LoaderProgressBar>();
    // The group and canvas go in by reference and their addresses stay in the animator's hooks.
    // All three sit on the same root object.
    AttachSplashAnimation(animator, group, canvas);
    return root;
}

}  // namespace

void SlicedFillWidth::Awake() {
    _image = Engine::Ref<Engine::UI::Image>(GetComponent<Engine::UI::Image>());
    ShowFill();  // the first frame draws the bar as it stands, before any LateUpdate
}

void SlicedFillWidth::LateUpdate() { ShowFill(); }

void SlicedFillWidth::ShowFill() {
    const Engine::UI::Image* image = _image.Get();
    // _shownFill starts at -1, so the first call with an amount of 0 still writes the anchors.
    // Exact comparison is enough, because the stored value is a plain copy of the amount.
    if (!image || image->FillAmount() == _shownFill) return;
    _shownFill = image->FillAmount();
    Engine::RectTransform& rect = GameObject().GetRectTransform();
    // Only the horizontal anchors move; the negative sizeDelta set by Filling keeps the inset. In
    // a 640 wide bar with an inset of 6, an amount of 0.5 gives 320 - 12 = 308.
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = _shownFill;
}

Engine::UI::Image& BuildProgressBar(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color grooveColor,
                                    Engine::Color fillColor, float inset) {
    Engine::SceneObject& bar = Build::Placed(parent, std::move(name), anchor, position, size);
    Build::Sprite(bar, "progress_bar_bg", grooveColor);
    Engine::SceneObject& fillObject = Build::Filling(bar, "Fill", inset);
    Engine::UI::Image& fill = Build::Sprite(fillObject, "progress_bar_fill", fillColor);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::UI::FillOrigin::Left);
    // Set before the width component is added, so its first layout already draws the empty bar.
    fill.SetFillAmount(0.0f);
    fillObject.AddComponent<SlicedFillWidth>();
    return fill;
}

Engine::UI::Image& BuildLoadingBar(Engine::SceneObject& parent, float bottom, std::string_view textKey) {
    Engine::UI::Image& fill = BuildProgressBar(parent, "LoadingBar", Bottom, {0.0f, bottom}, BarSize,
                                               {1.0f, 1.0f, 1.0f, GrooveAlpha}, Palette::Coral, BarFillInset);
    Engine::SceneObject& text = Build::Placed(parent, "LoadingText", Bottom, {0.0f, bottom + LoadingTextGap},
                                              {BarSize.x, 60.0f});
    Build::Label(text, LoadingEnglish, 40, Palette::VioletMist);
    // An empty key adds no localisation components, and the English word stays.
    if (!textKey.empty()) Build::Localised(text, std::string(textKey));
    return fill;
}

Engine::AnimatorController SplashAnimatorController() {
    using Loading::SplashScreenView;
    // The Hide state lasts 0.4 + 0.4 = 0.8 seconds, the same as the delay and the fade started by
    // its enter hook. If it were shorter, Hidden would be entered early and cut the fade off.
    Engine::AnimatorBuilder builder;
    builder.Trigger(SplashScreenView::ShowTrigger)
        .Trigger(SplashScreenView::ShowInstantlyTrigger)
        .Trigger(SplashScreenView::HideTrigger)
        .DefaultState(Shown)
        .State(Hidden, 0.0)
        .State(Showing, SplashShowSeconds)
        .State(Shown, 1.0)
        .Looping()
        .State(Hiding, SplashHideHoldSeconds + SplashHideFadeSeconds);
    // Every state answers every trigger; a state that is already where a trigger leads stays.
    for (const char* state : {Hidden, Showing, Shown, Hiding}) {
        // Compares addresses, not text. That works because the loop runs over the same constants
        // it compares with; another literal of equal text need not match.
        const bool goingOut = state == Hidden || state == Hiding;
        builder.Transition(state, goingOut ? state : Hiding).WhenTrigger(SplashScreenView::HideTrigger);
        // Show leads from Hidden and from Hide to the Show state, so a splash on its way out can
        // turn back without reaching Hidden.
        builder.Transition(state, state == Shown ? Shown : Showing).WhenTrigger(SplashScreenView::ShowTrigger);
        builder.Transition(state, Shown).WhenTrigger(SplashScreenView::ShowInstantlyTrigger);
    }
    // These two leave when the state's time is up, with no trigger: Show after 0.3 seconds, Hide
    // after 0.8. Hidden and Shown have no such exit and wait for a trigger.
    return builder.Transition(Showing, Shown).ExitTime().Transition(Hiding, Hidden).ExitTime().Build();
}

void AttachSplashAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, Engine::UI::Canvas& canvas) {
    // The animator and the tweens must run on the same clock, or a changed time scale would pull
    // the state lengths and the fades apart. Unscaled time also lets the splash fade while game
    // time stands still.
    animator.SetUnscaledTime(true);
    Engine::UI::CanvasGroup* fading = &group;
    Engine::UI::Canvas* drawing = &canvas;
    animator.SetEnterHook(Hidden, [fading, drawing] {
        StopFade(*fading);
        // Sets the end value itself, so the state is right even if the fade was stopped just short
        // of zero.
        fading->SetAlpha(0.0f);
        fading->SetBlocksRaycasts(false);
        drawing->SetEnabled(false);
    });
    animator.SetEnterHook(Showing, [fading, drawing] {
        // Hidden turned the canvas off, so it has to be on again before the fade can be seen.
        // Presses are blocked from the first moment of the fade, not from its end.
        drawing->SetEnabled(true);
        fading->SetBlocksRaycasts(true);
        // A show while hiding goes on from where the fade is.
        StopFade(*fading);
        Engine::Tweens::Fade(*fading, 1.0f, SplashShowSeconds).SetEase(Engine::Ease::OutQuad).SetUnscaledTime();
    });
    animator.SetEnterHook(Shown, [fading, drawing] {
        StopFade(*fading);
        // ShowInstantly can come here straight from Hidden, without passing Show, so everything is
        // set again in full.
        drawing->SetEnabled(true);
        fading->SetAlpha(1.0f);
        fading->SetBlocksRaycasts(true);
    });
    animator.SetEnterHook(Hiding, [fading] {
        StopFade(*fading);
        // The screen below takes presses while the splash fades.
        fading->SetBlocksRaycasts(false);
        // Entered from Shown, alpha stays at 1 for 0.4 seconds and reaches 0 at 0.8.
        Engine::Tweens::Fade(*fading, 0.0f, SplashHideFadeSeconds)
            .SetDelay(SplashHideHoldSeconds)
            .SetEase(Engine::Ease::InQuad)
            .SetUnscaledTime();
    });
    // Last: a controller set on an active animator enters its default state at once.
    animator.SetController(SplashAnimatorController());
}

void RegisterSplashScreenPrefab(Engine::Prefabs& prefabs) {
    // Hands over the building function, not a built object.
    prefabs.Register(Loading::SplashScreenService::SplashScreenAddress, BuildSplashScreen);
}

void BuildSceneLoadingOverlay(Loading::SceneLoadingHandler& handler) {
    Engine::SceneObject& overlay = handler.GameObject().CreateChild("LoadingOverlay");
    // Turned off before the canvas is added, so the half-built overlay is not drawn over the
    // current scene.
    overlay.SetActive(false);
    Engine::SceneObject& content = MakeOverlayCanvas(overlay, SceneLoadingSortingOrder, OverlayLogoHeight);
    auto& group = overlay.AddComponent<Engine::UI::CanvasGroup>();
    group.SetAlpha(0.0f);
    Engine::SceneObject& logo = Build::Placed(content, "Logo", Centre, {0.0f, OverlayLogoHeight}, {320.0f, 320.0f});
    Build::Sprite(logo, "splash_logo", Palette::White).SetPreserveAspect(true);
    // The handler gets the outer group; the group on Content belongs to the sprite reveal.
    handler.loaderCanvasGroup = &group;
    // Scene switches come after the start-up, when the texts are there to translate the word.
    handler.processbar = &BuildLoadingBar(content, SplashBarBottom, LoadingKey);
}

}  // namespace Tintora::UI
