#pragma once
// Popup: the root component of every modal window. The popups manager creates popups from their
// templates and decides how a new one relates to the current one; the popup shows, hides,
// un-hides, animates out and destroys itself, and closes itself on the back key (while it is the
// manager's current popup) and on a press on the popup overlay.
//
// An animator on the popup's object drives the looks through the bool "isShow": true plays the
// show animation, false the hide animation. The animation's ends call OnShowAnimationEnded and
// DestroyPopup on the popup (both are registered as messages); a popup whose hide animation does
// not call DestroyPopup stays in the closing state. Without an animator a popup shows and closes
// at once.

#include <any>
#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "ui/Content.h"

namespace Tintora::UI {

class Popup : public Engine::Component {
public:
    static constexpr const char* ShowParameter = "isShow";
    // Set by Close: it takes a popup closed before its show animation began (as within its own
    // Show) straight to its hide animation, which destroys it.
    static constexpr const char* CloseTrigger = "close";

    Popup() = default;

    // Raised by Show once the popup is visible.
    Engine::EventSource<Popup&>& PopupOpenedEvent() { return _popupOpenedEvent; }
    // Raised by DestroyPopup before the object goes.
    Engine::EventSource<Popup&>& PopupClosedEvent() { return _popupClosedEvent; }
    // Raised when the popup's object is destroyed.
    Engine::EventSource<>& PopupDestroyedEvent() { return _popupDestroyedEvent; }

    // While this popup is current the overlay stays off.
    bool WithoutOverlay = false;
    bool CloseByBackButton = true;
    bool CloseByBackgroundClick = true;
    // The legacy id of a built-in template.
    POPUP PopupUniqueID{};

    bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool value) { _isShowing = value; }
    bool IsClosing() const { return _isClosing; }
    void SetIsClosing(bool value) { _isClosing = value; }

    POPUP GetPopupUniqueID() const { return _ID; }
    bool GetWithoutOverlay() const { return WithoutOverlay; }
    POPUP GetPopupUniqueIDLegacy() const { return PopupUniqueID; }
    void SetID(POPUP newID) { _ID = newID; }
    // The id's member name, as log lines and analytics name the popup.
    std::string IdName() const;

    Content* GetContent() const { return _content.Get(); }
    void SetContent(Content* content) { _content = content; }
    Engine::Animator* GetAnimator() const { return _anim.Get(); }
    void SetAnimator(Engine::Animator* animator) { _anim = animator; }

    // Made by the popups manager from a prefab address: DestroyPopup releases it to the prefabs.
    void MarkInstantiatedByAddress() { _instantiatedByAddress = true; }
    // DestroyPopup has run: the object is on its way out.
    bool IsDestroyed() const { return _destroyed; }

    // Activates the popup, gives its content the data, starts the show animation and raises
    // PopupOpenedEvent. Nothing happens once the popup is destroyed.
    virtual void Show(const std::any& data);
    // A showing popup starts its hide animation (or, without an animator, is destroyed now);
    // one that is not showing (hidden, or already closing) is closed by CloseForced.
    virtual void Close();
    // Closes without animation.
    virtual void CloseForced();
    // Raises PopupClosedEvent and removes the popup. A second call logs a warning and raises
    // nothing.
    virtual void DestroyPopup();
    // Re-activates a stacked popup: no Show, no animation, no PopupOpenedEvent.
    virtual void UnHide();
    // Called by the end of the show animation; feature popups start loading their content here.
    virtual void OnShowAnimationEnded() {}
    // Deactivates a stacked popup.
    void Hide();
    // The overlay was pressed.
    void BackgroundClick();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The back key closes the popup while it is the popups manager's current popup.
    void Update() override;
    void OnDestroy() override;

private:
    void LogState(const char* what) const;

    Engine::EventSource<Popup&> _popupOpenedEvent;
    Engine::EventSource<Popup&> _popupClosedEvent;
    Engine::EventSource<> _popupDestroyedEvent;
    Engine::Ref<Content> _content;
    Engine::Ref<Engine::Animator> _anim;
    POPUP _ID{};
    Engine::SubscriptionId _overlaySubscription = 0;
    bool _isShowing = false;
    bool _isClosing = false;
    bool _instantiatedByAddress = false;
    bool _destroyed = false;
};

}  // namespace Tintora::UI
