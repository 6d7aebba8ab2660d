/*
 * Builds edge bands, icons and round buttons, and gives two kinds of object their animation. Both
 * animations work alike: an animator with a controller built in code moves between states on a
 * bool that other code sets, and the enter hooks of those states start tweens or switch objects.
 * The state lengths and the tween lengths come from the same constants, so a message's states end
 * in step with what is seen.
 */
#include "coloring/build/ColoringLook.h"

#include "coloring/fieldui/GameFieldUIElement.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Tintora::Coloring::Look {
namespace {

// These two times are each used twice, as a tween's length and within the length of its animator
// state; changing only one of the uses would cut a tween short or delay the next state.
constexpr double MessageInSeconds = 0.25;
constexpr double MessageOutSeconds = 0.3;
constexpr float MessageFromScale = 0.6f;
constexpr float SelectedSwatchScale = 1.08f;
constexpr double SelectSeconds = 0.12;

// Scales x and y only; z stays 1 for flat interface objects.
Engine::Vector3 Uniform(float scale) { return {scale, scale, 1.0f}; }

// Ends the tweens that target this object, so that a new one does not compete with an old one for
// the same value. Without a tween manager it does nothing.
void StopTweens(Engine::SceneObject& object) {
    if (auto* manager = Engine::Tweens::ManagerOf(object)) manager->KillByTarget(object);
}

}  // namespace

// The anchors span the parent's width, so a sizeDelta.x of 0 means exactly that width. With the
// pivot on the top edge the height grows downwards: 176 covers the parent's top 176 units.
Engine::SceneObject& TopBand(Engine::SceneObject& parent, std::string name, float height) {
    Engine::SceneObject& object = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, height};
    return object;
}

// Mirrors TopBand: the pivot lies on the bottom edge, so the height grows upwards.
Engine::SceneObject& BottomBand(Engine::SceneObject& parent, std::string name, float height) {
    Engine::SceneObject& object = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, height};
    return object;
}

Engine::SceneObject& Icon(Engine::SceneObject& parent, std::string name, std::string_view sprite, float inset,
                          Engine::Color color) {
    Engine::SceneObject& icon = UI::Build::Filling(parent, std::move(name), inset);
    UI::Build::Sprite(icon, sprite, color).SetPreserveAspect(true);
    return icon;
}

Engine::UI::Button& RoundIconButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                                    Engine::Vector2 position, float side, Engine::Color color, std::string_view icon,
                                    Engine::Color iconColor) {
    Engine::SceneObject& object = UI::Build::Placed(parent, std::move(name), anchor, position, {side, side});
    UI::Build::Sprite(object, "button_round", color, true);
    // The inset follows the button's size: a side of 124 gives 27.28. The zoom button passes an
    // empty name because it adds two icons of its own.
    if (!icon.empty()) Icon(object, "Icon", icon, side * 0.22f, iconColor);
    return object.AddComponent<Engine::UI::Button>();
}

// With `seconds` at 1.0, In lasts 1.25 s (0.25 of popping in, then the hold) and Out 0.3 s, so a
// message left alone takes 1.55 s. The hooks keep plain pointers to the group and the body, which
// must live as long as the animator can run them.
void AttachMessageAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, GameFieldUIElement& element,
                            double seconds) {
    const std::string visible = GameFieldUIElement::VisibleParameter;
    Engine::UI::CanvasGroup* fading = &group;
    Engine::SceneObject* body = &element.GameObject();
    const Engine::Ref<GameFieldUIElement> owner = element;
    animator.SetEnterHook("Off", [fading] { fading->SetAlpha(0.0f); });
    animator.SetEnterHook("In", [fading, body] {
        StopTweens(*body);
        // The group is a tween target separate from the body, so its fade has to be stopped on its
        // own.
        if (auto* manager = Engine::Tweens::ManagerOf(*fading)) manager->KillByTarget(*fading);
        fading->SetAlpha(0.0f);
        body->GetTransform().scale = Uniform(MessageFromScale);
        Engine::Tweens::Fade(*fading, 1.0f, MessageInSeconds);
        // OutBack overshoots full size a little before settling, which makes the pop.
        Engine::Tweens::Scale(*body, Uniform(1.0f), MessageInSeconds).SetEase(Engine::Ease::OutBack);
    });
    animator.SetEnterHook("Out", [fading] { Engine::Tweens::Fade(*fading, 0.0f, MessageOutSeconds); });
    animator.SetEnterHook("Done", [owner, visible] {
        GameFieldUIElement* element = owner.Get();
        if (!element) return;
        // When In ended by time the bool is still true; left so, it would let Done go straight
        // back to In and replay the message endlessly.
        if (element->_anim) element->_anim->SetBool(visible, false);
        element->OnAnimHideEnd();
    });
    // In has two ways out, the bool turning false for an early hide and its time running out. No
    // transition returns to Off, so a later showing starts from Done.
    animator.SetController(Engine::AnimatorBuilder()
                               .Bool(visible)
                               .DefaultState("Off")
                               .State("Off", 0.0)
                               .State("In", MessageInSeconds + seconds)
                               .State("Out", MessageOutSeconds)
                               .State("Done", 0.0)
                               .Transition("Off", "In")
                               .WhenBool(visible, true)
                               .Transition("In", "Out")
                               .WhenBool(visible, false)
                               .Transition("In", "Out")
                               .ExitTime()
                               .Transition("Out", "Done")
                               .ExitTime()
                               .Transition("Done", "In")
                               .WhenBool(visible, true)
                               .Build());
}

// Both states have length 0 and no timed exit, so the cell rests in either until its bool changes.
// The ring switches at once while the swatch takes 0.12 s; at 1.08 a swatch 128 wide grows to
// 138.24.
void AttachPaletteCellAnimation(Engine::Animator& animator, Engine::SceneObject& ring, Engine::SceneObject& swatch) {
    const std::string selected = PalletNumbersColorView::SelectedParameter;
    Engine::SceneObject* ringObject = &ring;
    Engine::SceneObject* swatchObject = &swatch;
    animator.SetEnterHook("Idle", [ringObject, swatchObject] {
        ringObject->SetActive(false);
        StopTweens(*swatchObject);
        Engine::Tweens::Scale(*swatchObject, Uniform(1.0f), SelectSeconds);
    });
    animator.SetEnterHook("Selected", [ringObject, swatchObject] {
        ringObject->SetActive(true);
        // A quick change of selection can arrive while the opposite scaling still runs; stopping
        // it lets the new one start from the current size.
        StopTweens(*swatchObject);
        Engine::Tweens::Scale(*swatchObject, Uniform(SelectedSwatchScale), SelectSeconds).SetEase(Engine::Ease::OutBack);
    });
    animator.SetController(Engine::AnimatorBuilder()
                               .Bool(selected)
                               .Trigger(PalletNumbersColorView::StartTrigger)
                               .DefaultState("Idle")
                               .State("Idle", 0.0)
                               .State("Selected", 0.0)
                               .Transition("Idle", "Selected")
                               .WhenBool(selected, true)
                               .Transition("Selected", "Idle")
                               .WhenBool(selected, false)
                               .Build());
}

}  // namespace Tintora::Coloring::Look
