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

// A field UI element that is also an effect: shown and hidden as an element, with its kind,
// delay and wait set by the scene. While subscribed it hides itself when the handler hides the
// effects of the kind it hides with.
class FieldUIEffect : public GameFieldUIElement, public UIEffect {
public:
    EffectType _effectType;
    float _delayTime = 0.0f;
    EffectType _waitUntilEffectEnd = EffectType::None;

    void Show(bool rePlay) override { GameFieldUIElement::Show(rePlay); }
    void Hide() override { GameFieldUIElement::Hide(); }
    bool IsVisible() const override { return GameFieldUIElement::IsVisible(); }
    float DelayTime() const override { return _delayTime; }
    EffectType WaitUntilEffectEnd() const override { return _waitUntilEffectEnd; }
    EffectType Type() const override { return _effectType; }
    std::string Name() const override { return GameObject().Name(); }

protected:
    FieldUIEffect(EffectType type, EffectType hidesWith) : _effectType(type), _hidesWith(hidesWith) {}
    void SubscribeToHiding();
    void UnsubscribeFromHiding();

private:
    void OnHideEffects(EffectType type);

    EffectType _hidesWith;
    Engine::SubscriptionId _hideSubscription = 0;
};

// A message that counts itself active while enabled and hides when another message shows.
class MessageEffectScript : public FieldUIEffect {
public:
    MessageEffectScript() : FieldUIEffect(EffectType::Message, EffectType::Message) {}

    void OnEnable() override;
    void OnDisable() override;
    void SetColor(Engine::Color) override {}
};

// The burst at a filled segment: tinted with the segment's colour, hidden when the next burst
// starts, back to its pool when disabled. It does not count itself.
class TouchEndEffect : public FieldUIEffect {
public:
    // Its start colour is the segment's colour.
    Engine::Ref<Engine::SpriteRenderer> _particle;

    TouchEndEffect() : FieldUIEffect(EffectType::OnField, EffectType::OnField) {}

    void OnEnable() override;
    void OnDisable() override;
    void SetColor(Engine::Color color) override;
};

class UIEffectStateHandler : public Engine::Component {
public:
    EffectType _effectType = EffectType::None;

    EffectType GetEffectType() const { return _effectType; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Tintora::Coloring
