/*
 * Switches an element between shown and hidden, with _visible changing at the request and the
 * object following at once or when the hide animation ends.
 */
#include "coloring/fieldui/GameFieldUIElement.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace Tintora::Coloring {

void GameFieldUIElement::Show(bool rePlay) {
    if (IsVisible() && !rePlay) return;
    _visible = true;
    if (Engine::Animator* animator = _anim.Get()) {
        if (Engine::SceneObject* body = _elementBody.Get(); body && !body->ActiveSelf()) body->SetActive(true);
        animator->SetEnabled(true);
        animator->SetBool(VisibleParameter, true);
    } else if (_elementBody) {
        // Without an animator _elementBody only decides whether anything is switched; the object
        // switched is the component's own.
        GameObject().SetActive(true);
    }
    _doOnShowEvent.Raise();
}

void GameFieldUIElement::Hide() {
    if (!IsVisible()) return;
    if (Engine::Animator* animator = _anim.Get()) {
        // Cleared before the animation finishes, so a Show during the hiding is not ignored.
        _visible = false;
        animator->SetBool(VisibleParameter, false);
    } else {
        HideObject();
    }
    _doOnHideEvent.Raise();
}

void GameFieldUIElement::OnAnimShowEnd() { _doOnShowAnimEnd.Raise(); }

void GameFieldUIElement::OnAnimHideEnd() {
    HideObject();
    _doOnHideAnimEnd.Raise();
}

void GameFieldUIElement::HideObject() {
    _visible = false;
    if (_elementBody) GameObject().SetActive(false);
}

}  // namespace Tintora::Coloring
