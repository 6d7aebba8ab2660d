/*
 * Decides whether a requested effect shows now or waits, from counts that the effects themselves
 * report. A request first raises the hide event for its kind, then looks up the registered effect
 * and shows, spawns or holds it. Effects call the static counting methods as they are enabled and
 * disabled, and a count that falls to 0 starts a delayed pass over the waiting list. These calls
 * must come in pairs, or a count never returns to 0 and its waiters stay held.
 */
#include "coloring/effects/GameFieldUIEffectsHandler.h"

#include <algorithm>

#include "core/utils/ObjectPool.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"

namespace Tintora::Coloring {
namespace {

// Kept in the run context rather than in a global, so each context has its own current handler.
struct EffectsHandlerState {
    Engine::Ref<GameFieldUIEffectsHandler> instance;
};

EffectsHandlerState& State() { return Engine::RunContext::Current().State<EffectsHandlerState>(); }

}  // namespace

GameFieldUIEffectsHandler* GameFieldUIEffectsHandler::Instance() { return State().instance.Get(); }

void GameFieldUIEffectsHandler::Awake() {
    if (GameFieldUIEffectsHandler* other = Instance(); other && other != this) Engine::Destroy(*other);
    State().instance = this;
    _waitingEffects.clear();
    // These are the two counted kinds. Changes to another kind are ignored and its count reads 0,
    // so an effect that waits for one shows without waiting.
    _effectsData = {{EffectType::Message, {EffectType::Message, 0, {}}},
                    {EffectType::OnField, {EffectType::OnField, 0, {}}}};
    for (const auto& entry : EffectTemplates) {
        // Empty entries and objects without a UIEffect are skipped; of two objects with the same
        // name, the later one is kept.
        Engine::SceneObject* object = entry.Get();
        if (!object) continue;
        if (auto* effect = object->GetComponent<UIEffect>()) _effects[object->Name()] = effect;
    }
}

// The check matters when a newer handler has taken over: the old one's destruction must not clear
// the new registration.
void GameFieldUIEffectsHandler::OnDestroy() {
    if (Instance() == this) State().instance = nullptr;
}

UIEffect* GameFieldUIEffectsHandler::Registered(const std::string& name) const {
    const auto found = _effects.find(name);
    return found == _effects.end() ? nullptr : found->second.Get();
}

int GameFieldUIEffectsHandler::ActiveCount(EffectType type) const {
    const auto found = _effectsData.find(type);
    return found == _effectsData.end() ? 0 : found->second.ActiveCount;
}

bool GameFieldUIEffectsHandler::MustWait(const UIEffect& effect) const {
    return effect.WaitUntilEffectEnd() != EffectType::None && ActiveCount(effect.WaitUntilEffectEnd()) > 0;
}

// An effect is listed at most once, so repeated requests during one wait lead to one showing.
void GameFieldUIEffectsHandler::HoldBack(UIEffect& effect) {
    const Engine::Ref<UIEffect> ref(&effect);
    if (std::find(_waitingEffects.begin(), _waitingEffects.end(), ref) == _waitingEffects.end()) {
        _waitingEffects.push_back(ref);
    }
}

void GameFieldUIEffectsHandler::ShowMessage(const std::string& effectName) {
    // Raised before the lookup and the wait test, so messages on screen are told to hide even when
    // the name is unknown or the new message is held back.
    _hideEffectsEvent.Raise(EffectType::Message);
    UIEffect* effect = Registered(effectName);
    if (!effect) return;
    if (MustWait(*effect)) {
        HoldBack(*effect);
        return;
    }
    effect->Show(false);
}

void GameFieldUIEffectsHandler::SpawnEffectOnPosition(const std::string& effectName, const std::string& effectTemplate,
                                                      Engine::SceneObject* parent, Engine::Vector2 pos,
                                                      Engine::Color color) {
    _hideEffectsEvent.Raise(EffectType::OnField);
    // The registered effect decides whether the burst may start; the object that appears is a copy
    // of effectTemplate.
    UIEffect* effect = Registered(effectName);
    if (!effect) return;
    if (MustWait(*effect)) {
        // Never shown later: only messages are shown again.
        HoldBack(*effect);
        return;
    }
    Engine::SceneObject* spawned = Core::Utils::ObjectPool::Spawn(effectTemplate, parent, {pos.x, pos.y, 0.0f});
    if (!spawned) return;
    if (auto* copy = spawned->GetComponent<UIEffect>()) copy->SetColor(color);
}

void GameFieldUIEffectsHandler::SpawnEffect(std::string_view effectName, Engine::Vector2 worldPosition,
                                            Engine::Color tint) {
    SpawnEffectOnPosition(std::string(effectName), FieldEffectTemplate, FieldEffectsParent.Get(), worldPosition, tint);
}

// Goes through ShowMessage by name, so the wait is tested again and the message can return to the
// list.
void GameFieldUIEffectsHandler::ShowEffect(UIEffect& effect) {
    if (effect.Type() == EffectType::Message) ShowMessage(effect.Name());
}

// ---- counting ----

void GameFieldUIEffectsHandler::EffectActive(EffectType effectType) {
    if (GameFieldUIEffectsHandler* handler = Instance()) handler->ChangeCount(effectType, 1);
}

void GameFieldUIEffectsHandler::EffectDisabled(EffectType effectType) {
    if (GameFieldUIEffectsHandler* handler = Instance()) handler->ChangeCount(effectType, -1);
}

void GameFieldUIEffectsHandler::ChangeCount(EffectType type, int change) {
    const auto found = _effectsData.find(type);
    if (found == _effectsData.end()) return;
    found->second.ActiveCount += change;
    // Going from 2 to 1 starts nothing; going from 1 to 0 starts the check. While the handler is
    // inactive no check starts, and waiting effects stay listed until a later fall to 0.
    if (change < 0 && found->second.ActiveCount == 0 && IsActiveAndEnabled()) {
        StartRoutine(CheckWaitingAfterFixedStep(type));
    }
}

Engine::Routine GameFieldUIEffectsHandler::CheckWaitingAfterFixedStep(EffectType type) {
    // The disabling that brought the count to 0 has finished by then.
    co_await Engine::WaitForFixedStep{};
    ShowWaiting(type);
}

// Works in two passes because showing an effect can call HoldBack, which would change the list
// while erase_if walks it. Taking the due effects out first also lets HoldBack add them again.
// Effects that no longer exist are dropped whatever kind they waited for.
void GameFieldUIEffectsHandler::ShowWaiting(EffectType type) {
    std::vector<Engine::Ref<UIEffect>> due;
    std::erase_if(_waitingEffects, [&due, type](const Engine::Ref<UIEffect>& ref) {
        const UIEffect* effect = ref.Get();
        if (!effect) return true;
        if (effect->WaitUntilEffectEnd() != type) return false;
        due.push_back(ref);
        return true;
    });
    for (const auto& ref : due) {
        // The reference is read again, since showing an earlier effect may have destroyed this
        // one. Each message raises the hide event, so a later one asks those before it to hide.
        if (UIEffect* effect = ref.Get()) ShowEffect(*effect);
    }
}

// Returns 0 when there is no handler, the same value FieldUIEffect holds while unsubscribed.
Engine::SubscriptionId GameFieldUIEffectsHandler::SubscribeToEvents(HideEffectsHandler hideEffectAction) {
    GameFieldUIEffectsHandler* handler = Instance();
    return handler ? handler->_hideEffectsEvent.Subscribe(std::move(hideEffectAction)) : 0;
}

void GameFieldUIEffectsHandler::UnsubscribeToEvents(Engine::SubscriptionId id) {
    if (GameFieldUIEffectsHandler* handler = Instance()) handler->_hideEffectsEvent.Unsubscribe(id);
}

void GameFieldUIEffectsHandler::DespawnEffect(Engine::SceneObject& effect) {
    GameFieldUIEffectsHandler* handler = Instance();
    if (!handler || !Core::Utils::ObjectPool::IsSpawned(&effect)) return;
    // Called while the effect is being disabled: it moves to its pool once that has finished.
    const Engine::Ref<Engine::SceneObject> object(effect);
    // The object may be destroyed or recycled before the call runs, hence the Ref in the capture
    // and the second IsSpawned test.
    handler->OwnerLoop().Timers().Schedule(*handler, 0.0, Engine::TimeMode::Real, [object] {
        Engine::SceneObject* live = object.Get();
        if (live && Core::Utils::ObjectPool::IsSpawned(live)) Core::Utils::ObjectPool::Recycle(live);
    });
}

}  // namespace Tintora::Coloring
