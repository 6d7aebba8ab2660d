#pragma once
// Screen: the root component of a full screen (the lobby, the colouring screen). The screen
// service creates screens from their templates at "Screens/<id name>", shows one at a time and
// removes (or, for screens that stay on the scene, deactivates) the one that was left.
//
// An animator on the screen's object plays the states "Show" (its end calls
// OnShowAnimationEnded), "Hide" (its end calls AnimationClosedEnd) and "Idle" (a show without
// animation, as when the player comes back to the screen). Both end calls are registered as
// messages. Without an animator a screen opens and closes at once.

#include <any>
#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/tasks/Task.h"
#include "ui/Content.h"

namespace Engine::UI {
class Canvas;
}

namespace Tintora::UI {

class Screen : public Engine::Component {
public:
    static constexpr const char* ANIM_STATE_SHOW = "Show";
    static constexpr const char* ANIM_STATE_HIDE = "Hide";
    static constexpr const char* ANIM_STATE_IDLE = "Idle";

    // Raised when the screen has finished opening.
    Engine::EventSource<Screen&>& ScreenOpenedEvent() { return _screenOpenedEvent; }
    // Raised when the screen has been closed and removed.
    Engine::EventSource<Screen&>& ScreenClosedEvent() { return _screenClosedEvent; }

    // When closed the screen is only deactivated, not removed, and stays registered.
    bool _alwaysStayOnScene = false;

    bool AlwaysStayOnScene() const { return _alwaysStayOnScene; }
    bool IsShowing() const { return _isShowing; }
    // The object's name as a SCREEN member; none (with the conversion's warning) otherwise.
    std::optional<SCREEN> GetScreenUniqueID() const;
    // The id's member name as log lines write it; the object's name when it names no member.
    std::string IdName() const;

    Content* GetContent() const { return _content.Get(); }
    void SetContent(Content* content) { _content = content; }
    Engine::Animator* GetAnimator() const { return _anim.Get(); }
    void SetAnimator(Engine::Animator* animator) { _anim = animator; }
    // The canvas on the screen's own object; null when it has none.
    Engine::UI::Canvas* GetCanvas() const;

    // Made by the screen service from a prefab address: DestroyScreen releases it to the prefabs.
    void MarkInstantiatedByAddress() { _instantiatedByAddress = true; }

    // Whether the back key may leave this screen; a screen may ask its own question instead.
    virtual bool CanClose() const { return true; }
    // Activates the screen, gives its content the data and, unless it is showing already, plays
    // "Show" (or "Idle" for a returned show, which opens at once).
    virtual void Show(const std::any& data, bool returnedShow);
    // Plays "Hide" when showing (its end removes the screen), else removes it now. The task is
    // complete when the call returns; it does not wait for the animation.
    virtual Engine::Task<void> Close();

    // Raises ScreenOpenedEvent.
    void OnShowAnimationEnded();
    // DestroyScreen, then ScreenClosedEvent.
    void AnimationClosedEnd();
    // Deactivates an always-stay screen; removes any other.
    void DestroyScreen();
    void Hide();
    void UnHide();

    // Takes the animator of its own object when none is set, and registers the end calls.
    void Awake() override;

private:
    void LogState(const char* what) const;

    Engine::EventSource<Screen&> _screenOpenedEvent;
    Engine::EventSource<Screen&> _screenClosedEvent;
    Engine::Ref<Content> _content;
    Engine::Ref<Engine::Animator> _anim;
    bool _isShowing = false;
    bool _instantiatedByAddress = false;
};

}  // namespace Tintora::UI
