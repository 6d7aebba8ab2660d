#include "coloring/effects/UIEffects.h"

#include "coloring/effects/GameFieldUIEffectsHandler.h"
#include "engine/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Tintora::Coloring {

// ---- MessageEffectScript ----

void MessageEffectScript::OnEnable() {
    GameFieldUIEffectsHandler::EffectActive(_effectType);
    _hideSubscription = GameFieldUIEffectsHandler::SubscribeToEvents([this](EffectType type) { OnHideEffects(type); });
}

void MessageEffectScript::OnDisable() {
    GameFieldUIEffectsHandler::EffectDisabled(_effectType);
    GameFieldUIEffectsHandler::UnsubscribeToEvents(_hideSubscription);
    _hideSubscription = 0;
}

void MessageEffectScript::OnHideEffects(EffectType type) {
    if (type == EffectType::Message && GameObject().ActiveInHierarchy()) Hide();
}

// ---- TouchEndEffect ----

void TouchEndEffect::OnEnable() {
    _hideSubscription = GameFieldUIEffectsHandler::SubscribeToEvents([this](EffectType type) { OnHideEffects(type); });
}

void TouchEndEffect::OnDisable() {
    GameFieldUIEffectsHandler::UnsubscribeToEvents(_hideSubscription);
    _hideSubscription = 0;
    GameFieldUIEffectsHandler::DespawnEffect(GameObject());
}

void TouchEndEffect::SetColor(Engine::Color color) {
    if (Engine::SpriteRenderer* particle = _particle.Get()) particle->SetColor(color);
}

void TouchEndEffect::OnHideEffects(EffectType type) {
    if (type == EffectType::OnField && GameObject().ActiveInHierarchy()) Hide();
}

// ---- UIEffectStateHandler ----

void UIEffectStateHandler::OnEnable() { GameFieldUIEffectsHandler::EffectActive(_effectType); }

void UIEffectStateHandler::OnDisable() { GameFieldUIEffectsHandler::EffectDisabled(_effectType); }

}  // namespace Tintora::Coloring
