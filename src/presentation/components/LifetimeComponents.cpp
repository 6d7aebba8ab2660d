/*
 * Ends objects by time or by distance from the main camera, runs actions after a delay, and steps
 * the game's time scale. Both removal components either return the object to the pool or destroy
 * it, through one shared helper, and raise DestroyEvent. Countdowns run in Update, whereas the
 * distance is tested by a routine that wakes every checkInterval real seconds.
 */
#include "presentation/components/LifetimeComponents.h"

#include <algorithm>
#include <cmath>

#include "core/utils/ObjectPool.h"
#include "engine/LoopServices.h"
#include "engine/TimedCalls.h"
#include "engine/render/Camera.h"
#include "engine/render/Matrix4.h"
#include "engine/render/WorldTransform.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Tintora::Presentation {
namespace {

constexpr float DefaultTimeScales[] = {1.0f, 0.75f, 0.5f, 0.25f};

Engine::Vector3 WorldPosition(const Engine::SceneObject& object) {
    return Engine::LocalToWorldMatrix(object).Translation();
}

void RecycleOrDestroy(Engine::SceneObject& object, bool isRecycle) {
    if (isRecycle) {
        Core::Utils::ObjectPool::Recycle(&object);
    } else {
        Engine::Destroy(object);
    }
}

}  // namespace

void InvokeActions(const ConfiguredActions& actions) {
    for (const auto& action : actions) {
        // Empty entries are skipped, since calling an empty action would fail.
        if (action) action();
    }
}

void DestroyByTime::Update() {
    // Zero or less means no countdown is running, so a countdown that has run out doesn't trigger
    // a second time.
    if (_countdown <= 0.0f) return;
    _countdown -= static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    if (_countdown <= 0.0f) DestroyObject();
}

void DestroyByTime::OnDestroy() {
    // Covers objects destroyed by other code as well. Recycled ones are left out because
    // DestroyObject has already raised the event for them.
    if (!isRecycle) DestroyEvent.Raise(GameObject());
}

void DestroyByTime::DestroyObject() {
    Engine::SceneObject& object = GameObject();
    // Spawned while the object is still in place, since its parent and position are needed.
    if (!destroyEffect.empty()) {
        Core::Utils::ObjectPool::Spawn(destroyEffect, object.Parent(), object.GetTransform().position);
    }
    RecycleOrDestroy(object, isRecycle);
    // A destroyed object raises the event as it goes (OnDestroy).
    if (isRecycle) DestroyEvent.Raise(object);
}

void DestroyByCameraDistance::OnEnable() {
    _startDelay = checkInterval;
    // A pooled object can be enabled many times; stopping the old routine first keeps a single
    // Check loop running.
    StopAllRoutines();
    StartRoutine(Check());
}

void DestroyByCameraDistance::Update() { _startDelay -= static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime()); }

float DestroyByCameraDistance::DistanceToMainCamera() const {
    const Engine::Camera* camera = Engine::Camera::Main();
    // With no main camera the distance counts as 0, so a threshold of zero or more is never
    // exceeded.
    if (!camera) return 0.0f;
    const Engine::Vector3 a = WorldPosition(GameObject());
    const Engine::Vector3 b = WorldPosition(camera->GameObject());
    const Engine::Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Engine::Routine DestroyByCameraDistance::Check() {
    while (true) {
        // The start delay gives a newly enabled object checkInterval seconds of real time before
        // it can be removed.
        if (GameObject().ActiveInHierarchy() && _startDelay <= 0.0f && DistanceToMainCamera() > distance) {
            DestroyObject();
        }
        co_await Engine::WaitForRealSeconds{checkInterval};
    }
}

void DestroyByCameraDistance::DestroyObject() {
    if (!GameObject().ActiveInHierarchy()) return;
    StopAllRoutines();
    // Raised before the release, so listeners receive the object while it is still active.
    DestroyEvent.Raise(GameObject());
    RecycleOrDestroy(GameObject(), isRecycle);
}

void InvokeByTime::Start() {
    // The callback holds a Ref, so it does nothing if the component has gone by the time it fires.
    const Engine::Ref<InvokeByTime> self = this;
    OwnerLoop().Timers().Schedule(*this, TimeToInvoke, Realtime ? Engine::TimeMode::Real : Engine::TimeMode::Scaled,
                                  [self] {
                                      if (InvokeByTime* component = self.Get()) InvokeActions(component->EventsToInvoke);
                                  });
}

void ChangeTimeScale::Awake() {
    if (_timeScales.empty()) _timeScales.assign(std::begin(DefaultTimeScales), std::end(DefaultTimeScales));
    Apply();
}

void ChangeTimeScale::SetTimeScale() {
    // Steps through the list and wraps: with the four defaults, index 0 goes to 1 (0.75) and index
    // 3 goes back to 0 (1.0).
    _index = _index + 1 >= static_cast<int>(_timeScales.size()) ? 0 : _index + 1;
    Apply();
}

void ChangeTimeScale::Apply() {
    // Brings an index outside the list to its nearest end, so 7 with four scales uses entry 3. The
    // list must not be empty, which Awake ensures by filling in the defaults.
    const size_t index = static_cast<size_t>(std::clamp(_index, 0, static_cast<int>(_timeScales.size()) - 1));
    const float scale = _timeScales[index];
    OwnerLoop().FrameTime().SetTimeScale(std::clamp(scale, 0.0f, 1.0f));
    if (Engine::UI::Text* label = _buttonLabel.Get()) label->SetText(Engine::Format(LabelFormat, scale));
}

}  // namespace Tintora::Presentation
