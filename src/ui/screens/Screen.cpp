/*
 * Takes a screen through opening and closing, with _isShowing deciding whether there is anything
 * to animate. Show and Close either start an animator state, whose end message finishes the work
 * later, or finish it at once. Hide and UnHide switch the object and the flag directly, with no
 * animation and no event.
 */
#include "ui/screens/Screen.h"

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Tintora::UI {

// The identity comes from the object's name, so renaming the object changes or loses it.
std::optional<SCREEN> Screen::GetScreenUniqueID() const { return ConstantsConvert::StringToScreen(GameObject().Name()); }

std::string Screen::IdName() const {
    const std::optional<SCREEN> id = ParseEnum<SCREEN>(GameObject().Name());
    return id ? EnumToString(*id) : GameObject().Name();
}

Engine::UI::Canvas* Screen::GetCanvas() const { return GetComponent<Engine::UI::Canvas>(); }

void Screen::LogState(const char* what) const { Engine::Log::Info(std::string("Screen: ") + what + " : " + IdName(), this); }

void Screen::Awake() {
    if (!_anim) _anim = GetComponent<Engine::Animator>();
    // The animations reach these methods by the message names, so a name changed here alone would
    // leave a screen's opening or closing unfinished.
    RegisterMessage("OnShowAnimationEnded", &Screen::OnShowAnimationEnded);
    RegisterMessage("AnimationClosedEnd", &Screen::AnimationClosedEnd);
}

void Screen::Show(const std::any& data, bool returnedShow) {
    LogState("Show");
    GameObject().SetActive(true);
    if (Content* content = _content.Get()) content->Show(data);
    // A screen that is already showing takes the new data above but neither replays its animation
    // nor raises the opened event.
    if (_isShowing) return;
    Engine::Animator* animator = _anim.Get();
    if (!returnedShow && animator) {
        animator->Play(ANIM_STATE_SHOW);
    } else {
        if (animator) animator->Play(ANIM_STATE_IDLE);
        // Raised here because "Idle" has no end message that would do it.
        _screenOpenedEvent.Raise(*this);
    }
    _isShowing = true;
}

Engine::Task<void> Screen::Close() {
    if (_isShowing) {
        // Cleared before "Hide" plays, so a second Close during the animation skips it and removes
        // the screen at once.
        _isShowing = false;
        if (Engine::Animator* animator = _anim.Get()) {
            animator->Play(ANIM_STATE_HIDE);
            return Engine::Tasks::CompletedTask();
        }
    }
    // Reached without an animator, or when the screen wasn't showing, for example after Hide.
    AnimationClosedEnd();
    return Engine::Tasks::CompletedTask();
}

void Screen::OnShowAnimationEnded() { _screenOpenedEvent.Raise(*this); }

void Screen::AnimationClosedEnd() {
    DestroyScreen();
    _screenClosedEvent.Raise(*this);
}

void Screen::DestroyScreen() {
    Engine::SceneObject& object = GameObject();
    // Tested first, so an always-stay screen is kept even when it was made from a prefab address.
    if (_alwaysStayOnScene) {
        object.SetActive(false);
    } else if (_instantiatedByAddress) {
        // An instance made from an address goes back through the prefab registry instead of being
        // destroyed directly.
        OwnerLoop().PrefabRegistry().ReleaseInstance(object);
    } else {
        Engine::Destroy(object);
    }
    LogState("closed");
}

void Screen::Hide() {
    GameObject().SetActive(false);
    _isShowing = false;
    LogState("Hide");
}

void Screen::UnHide() {
    GameObject().SetActive(true);
    // With the flag set again, a following Show passes on its data without an animation, and Close
    // plays "Hide".
    _isShowing = true;
    LogState("UnHide");
}

}  // namespace Tintora::UI
