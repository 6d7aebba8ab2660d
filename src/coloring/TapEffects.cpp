/*
 * While enabled, answers each tap reported by the controller with an effect from the free list, or
 * a new one from the template. The effect is activated, scaled, tinted and run, and its completion
 * callback puts it back on the list. That callback holds this object's pointer.
 */
#include "coloring/TapEffects.h"

namespace Tintora::Coloring {

void TapEffects::OnEnable() {
    if (ColoringControllerByNumbers* controller = _setup.coloringController.Get()) {
        _subscription = controller->OnTapColorSegment().Subscribe(
            [this](Engine::Vector3 position, const SegmentModel& segment) { OnTapColorSegment(position, segment); });
    }
}

void TapEffects::OnDisable() {
    if (ColoringControllerByNumbers* controller = _setup.coloringController.Get()) {
        controller->OnTapColorSegment().Unsubscribe(_subscription);
    }
    _subscription = 0;
}

// With brightness 0.1 a full channel of 255 becomes 1.1; nothing is clamped here.
Engine::Color TapEffects::Tint(Engine::Color32 palette) const {
    const Engine::Color color = Engine::Color::FromColor32(palette);
    return {color.r + _setup.brightness, color.g + _setup.brightness, color.b + _setup.brightness, 1.0f};
}

EffectView* TapEffects::TakeEffect() {
    // Entries whose effect no longer exists are dropped until a live one turns up.
    while (!_freeEffects.empty()) {
        EffectView* effect = _freeEffects.front().Get();
        _freeEffects.erase(_freeEffects.begin());
        if (effect) return effect;
    }
    if (!_setup.effectTemplate) return nullptr;
    return &_setup.effectTemplate(GameObject());
}

void TapEffects::OnTapColorSegment(Engine::Vector3 worldPosition, const SegmentModel& segment) {
    ColoringControllerByNumbers* controller = _setup.coloringController.Get();
    if (!controller || !controller->CurrentPattern()) return;
    EffectView* effect = TakeEffect();
    if (!effect) return;
    // A reused effect was left inactive by its last completion.
    effect->GameObject().SetActive(true);
    const float size = _setup.camera ? _setup.camera->OrthographicSize() : Engine::Camera::DefaultOrthographicSize;
    // An orthographic size of 5 with scaleKoef 0.05 gives a scale of 0.25.
    const float scale = size * _setup.scaleKoef;
    effect->GameObject().GetTransform().scale = {scale, scale, scale};
    const Engine::Color32 palette = controller->CurrentPattern()->MetaData().GetColorByIndex(segment.ColorIndex());
    effect->Run(Tint(palette), {worldPosition.x, worldPosition.y, 0.0f}, [this](EffectView& done) {
        _freeEffects.emplace_back(&done);
        done.GameObject().SetActive(false);
    });
}

}  // namespace Tintora::Coloring
