#pragma once
// The registry of the play screen's effects by name. It keeps effects of one kind from
// overlapping (a new message hides the one on screen, a new burst the bursts on the field) and
// holds an effect back while effects of the kind it waits for are active: when the count of that
// kind returns to 0, the held-back messages show after the next fixed step. One handler at a
// time: the newest wins. The static operations do nothing while there is no handler.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "coloring/FieldCollaborators.h"
#include "coloring/effects/UIEffects.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tintora::Coloring {

// The bookkeeping of one counted kind.
struct UIEffectData {
    EffectType Type = EffectType::None;
    int ActiveCount = 0;
    std::vector<std::string> ShowQueue;
};

class GameFieldUIEffectsHandler : public Engine::Component, public IGameFieldEffects {
public:
    using HideEffectsHandler = std::function<void(EffectType)>;

    // The registered effects: each object's UIEffect under the object's name.
    std::vector<Engine::Ref<Engine::SceneObject>> EffectTemplates;
    // Where the tap controller's field effects come from and go: a prefab address, a parent.
    std::string FieldEffectTemplate;
    Engine::Ref<Engine::SceneObject> FieldEffectsParent;

    static GameFieldUIEffectsHandler* Instance();

    // Replaces another handler, then registers the effects.
    void Awake() override;
    void OnDestroy() override;

    void ShowMessage(const std::string& effectName);
    // A pooled copy of the template (a prefab address) under parent at (pos.x, pos.y, 0), tinted.
    void SpawnEffectOnPosition(const std::string& effectName, const std::string& effectTemplate,
                               Engine::SceneObject* parent, Engine::Vector2 pos, Engine::Color color);
    // A field effect for the tap controller: SpawnEffectOnPosition with the field template and
    // parent.
    void SpawnEffect(std::string_view effectName, Engine::Vector2 worldPosition, Engine::Color tint) override;
    // Shows a held-back effect again; only messages are.
    void ShowEffect(UIEffect& effect);

    static void EffectActive(EffectType effectType);
    static void EffectDisabled(EffectType effectType);
    static Engine::SubscriptionId SubscribeToEvents(HideEffectsHandler hideEffectAction);
    static void UnsubscribeToEvents(Engine::SubscriptionId id);
    // A spawned copy goes back to its pool; anything else is left alone.
    static void DespawnEffect(Engine::SceneObject& effect);

    int ActiveCount(EffectType type) const;
    size_t WaitingCount() const { return _waitingEffects.size(); }

private:
    UIEffect* Registered(const std::string& name) const;
    bool MustWait(const UIEffect& effect) const;
    void HoldBack(UIEffect& effect);
    void ChangeCount(EffectType type, int change);
    Engine::Routine CheckWaitingAfterFixedStep(EffectType type);
    void ShowWaiting(EffectType type);

    std::map<EffectType, UIEffectData> _effectsData;
    std::map<std::string, Engine::Ref<UIEffect>> _effects;
    Engine::EventSource<EffectType> _hideEffectsEvent;
    std::vector<Engine::Ref<UIEffect>> _waitingEffects;
};

}  // namespace Tintora::Coloring
