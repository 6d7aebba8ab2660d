#pragma once
// What the player sees while the game loads: the splash overlay (the game's logo and name over
// the whole screen, with a bar that follows the start-up loader) and the overlay of scene
// switches (a bar that follows the scene load). Both draw above the screens and the popups.

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Image.h"

namespace Engine {
class Animator;
class Prefabs;
class SceneObject;
namespace UI {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Tintora::Loading {
class SceneLoadingHandler;
}

namespace Tintora::UI {

inline constexpr int SceneLoadingSortingOrder = 900;
inline constexpr int SplashSortingOrder = 1000;
inline constexpr double SplashShowSeconds = 0.3;
// The hide waits a moment on the full bar, then fades out.
inline constexpr double SplashHideHoldSeconds = 0.4;
inline constexpr double SplashHideFadeSeconds = 0.4;

// Draws the fill amount of the sliced Image on its object as the width of the image, so a
// rounded bar grows with its ends kept round. Anchored at its parent's left edge.
class SlicedFillWidth : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowFill();

    Engine::Ref<Engine::UI::Image> _image;
    float _shownFill = -1.0f;
};

// A rounded progress bar under parent: the groove sprite, and a fill inset by `inset` that grows
// from the left with the fill amount (starting at 0); returns the fill image.
Engine::UI::Image& BuildProgressBar(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                                    Engine::Vector2 position, Engine::Vector2 size, Engine::Color grooveColor,
                                    Engine::Color fillColor, float inset);

// The splash overlay's animation: "Hidden" -Show-> "Show" -> "Shown" -Hide-> "Hide" -> "Hidden";
// ShowInstantly goes straight to "Shown". The overlay is made in "Shown": it stands in for the
// launch screen from the first frame. A trigger the current state has no use for is consumed,
// so it does not act later.
Engine::AnimatorController SplashAnimatorController();
// The animator (on the splash's root) fades the group and, while hidden, turns the canvas off.
void AttachSplashAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, Engine::UI::Canvas& canvas);

// Registers the splash overlay's template at "SplashScreen/DefaultSplashScreen".
void RegisterSplashScreenPrefab(Engine::Prefabs& prefabs);

// The loading bar of both overlays under parent, its centre at position from the bottom
// centre, with its word translated from textKey when given (the splash shows before the texts
// are loaded: its word is English until they are); returns the fill image.
Engine::UI::Image& BuildLoadingBar(Engine::SceneObject& parent, float bottom, std::string_view textKey = {});

// Builds the scene-switch overlay under the handler's object (inactive and transparent until a
// switch fades it in) and sets it and its bar on the handler.
void BuildSceneLoadingOverlay(Loading::SceneLoadingHandler& handler);

}  // namespace Tintora::UI
