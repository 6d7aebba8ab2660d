#pragma once
// The kinds of short effects of the play screen and the interface every effect offers to the
// effects handler: praise messages (MessageEffectScript) and the burst at a filled segment
// (TouchEndEffect). UIEffectStateHandler lets any other object count as an active effect of a
// kind while it is enabled.

#include <string>

#include "coloring/fieldui/GameFieldUIElement.h"
#include "core/constants/EnumNames.h"
#include "engine/Color.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tintora::Coloring {

#define TINTORA_EFFECT_TYPE_MEMBERS(X) X(None, 0) X(Default, 1) X(OnField, 2) X(OnGUI, 3) X(Message, 4)
TINTORA_ENUM(EffectType, TINTORA_EFFECT_TYPE_MEMBERS)

class UIEffect {
public:
    virtual ~UIEffect() = default;
    virtual void Show(bool rePlay) = 0;
    virtual void SetColor(Engine::Color color) = 0;
    virtual float DelayTime() const = 0;
    // The kind whose effects must all have ended before this one shows; None: never wait.
    virtual EffectType WaitUntilEffectEnd() const = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() const = 0;
    virtual EffectType Type() const = 0;
    // The name of the effect's scene object.
    virtual std::string Name() const = 0;
};

// A message that counts itself active while enabled and hides when another message shows.
class MessageEffectScript : public GameFieldUIElement, public UIEffect {
public:
    EffectType _effectType = EffectType::Message;
    float _delayTime = 0.0f;
    EffectType _waitUntilEffectEnd = EffectType::None;

    void OnEnable() override;
    void OnDisable() override;

    void Show(bool rePlay) override { GameFieldUIElement::Show(rePlay); }
    void Hide() override { GameFieldUIElement::Hide(); }
    bool IsVisible() const override { return GameFieldUIElement::IsVisible(); }
    void SetColor(Engine::Color) override {}
    float DelayTime() const override { return _delayTime; }
    EffectType WaitUntilEffectEnd() const override { return _waitUntilEffectEnd; }
    EffectType Type() const override { return _effectType; }
    std::string Name() const override { return GameObject().Name(); }

private:
    void OnHideEffects(EffectType type);

    Engine::SubscriptionId _hideSubscription = 0;
};

// The burst at a filled segment: tinted with the segment's colour, hidden when the next burst
// starts, back to its pool when disabled. It does not count itself.
class TouchEndEffect : public GameFieldUIElement, public UIEffect {
public:
    // Its start colour is the segment's colour.
    Engine::Ref<Engine::SpriteRenderer> _particle;
    EffectType _effectType = EffectType::OnField;
    float _delayTime = 0.0f;
    EffectType _waitUntilEffectEnd = EffectType::None;

    void OnEnable() override;
    void OnDisable() override;

    void Show(bool rePlay) override { GameFieldUIElement::Show(rePlay); }
    void Hide() override { GameFieldUIElement::Hide(); }
    bool IsVisible() const override { return GameFieldUIElement::IsVisible(); }
    void SetColor(Engine::Color color) override;
    float DelayTime() const override { return _delayTime; }
    EffectType WaitUntilEffectEnd() const override { return _waitUntilEffectEnd; }
    EffectType Type() const override { return _effectType; }
    std::string Name() const override { return GameObject().Name(); }

private:
    void OnHideEffects(EffectType type);

    Engine::SubscriptionId _hideSubscription = 0;
};

class UIEffectStateHandler : public Engine::Component {
public:
    EffectType _effectType = EffectType::None;

    EffectType GetEffectType() const { return _effectType; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tintora::Coloring
