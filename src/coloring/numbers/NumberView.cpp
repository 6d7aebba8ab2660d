/*
 * Fades a number's alpha linearly towards a target. Show and Hide both go through StartFade, which
 * enables Update; Update moves the alpha and disables itself at the end. The alpha is kept only in
 * the NumberText's colour.
 */
#include "coloring/numbers/NumberView.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Tintora::Coloring {

void NumberView::Awake() {
    _text = GetComponent<NumberText>();
    SetAlpha(0.0f);
    // Nothing to fade until shown.
    SetEnabled(false);
}

float NumberView::Alpha() const { return _text ? _text->GetColor().a : 0.0f; }

void NumberView::SetAlpha(float alpha) {
    if (!_text) return;
    Engine::Color color = _text->GetColor();
    color.a = alpha;
    _text->SetColor(color);
}

void NumberView::SetText(std::string_view text) {
    if (_text) _text->SetText(text);
}

void NumberView::Show() {
    GameObject().SetActive(true);
    StartFade(1.0f);
}

void NumberView::Hide() { StartFade(0.0f); }

void NumberView::StartFade(float target) {
    // Starting from the current alpha avoids a jump when a fade is reversed. Hiding at alpha 0.5
    // still takes the full duration: after 0.3 seconds it is at 0.25.
    _from = Alpha();
    _target = target;
    _elapsed = 0.0;
    _fading = true;
    SetEnabled(true);
}

void NumberView::Update() {
    if (!_fading) {
        SetEnabled(false);
        return;
    }
    _elapsed += OwnerLoop().FrameTime().DeltaTime();
    const float t = static_cast<float>(std::min(1.0, _elapsed / AnimationDuration));
    SetAlpha(_from + (_target - _from) * t);
    if (t < 1.0f) return;
    _fading = false;
    SetEnabled(false);
    if (_target == 0.0f) GameObject().SetActive(false);
}

}  // namespace Tintora::Coloring
