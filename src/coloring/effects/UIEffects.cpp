/*
 * Ties the enabling and disabling of effect objects to the handler's static calls. Messages and
 * state holders raise and lower the count of their kind; messages and bursts listen for the hide
 * event while enabled.
 */
#include "coloring/effects/UIEffects.h"

#include "coloring/effects/GameFieldUIEffectsHandler.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tintora::Coloring {

// ---- FieldUIEffect ----

void FieldUIEffect::SubscribeToHiding() {
    _hideSubscription = GameFieldUIEffectsHandler::SubscribeToEvents([this](EffectType type) { OnHideEffects(type); });
}

void FieldUIEffect::UnsubscribeFromHiding() {
    GameFieldUIEffectsHandler::UnsubscribeToEvents(_hideSubscription);
    _hideSubscription = 0;
}

void FieldUIEffect::OnHideEffects(EffectType type) {
    // Compares with _hidesWith, which is fixed at construction, not with the configurable
    // _effectType.
    if (type == _hidesWith && GameObject().ActiveInHierarchy()) Hide();
}

// ---- MessageEffectScript ----

void MessageEffectScript::OnEnable() {
    GameFieldUIEffectsHandler::EffectActive(_effectType);
    SubscribeToHiding();
}

void MessageEffectScript::OnDisable() {
    GameFieldUIEffectsHandler::EffectDisabled(_effectType);
    UnsubscribeFromHiding();
}

// ---- TouchEndEffect ----

void TouchEndEffect::OnEnable() { SubscribeToHiding(); }

// Unsubscribes first, so a copy resting in its pool no longer reacts to hide events.
void TouchEndEffect::OnDisable() {
    UnsubscribeFromHiding();
    GameFieldUIEffectsHandler::DespawnEffect(GameObject());
}

void TouchEndEffect::SetColor(Engine::Color color) {
    if (Engine::SpriteRenderer* particle = _particle.Get()) particle->SetColor(color);
}

// ---- UIEffectStateHandler ----

void UIEffectStateHandler::OnEnable() { GameFieldUIEffectsHandler::EffectActive(_effectType); }

// _effectType must still be what it was in OnEnable, or the wrong count drops.
void UIEffectStateHandler::OnDisable() { GameFieldUIEffectsHandler::EffectDisabled(_effectType); }

}  // namespace Tintora::Coloring
