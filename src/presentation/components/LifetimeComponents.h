#pragma once
// Small components that end, keep or time things: destroy or recycle an object after a lifetime
// or once it drifts away from the camera, keep an object across scene loads, call configured
// actions after a delay, and cycle the game speed for debugging. Times are seconds.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace Engine::UI {
class Text;
}

namespace Tintora::Presentation {

// Configured actions, invoked in their order.
using ConfiguredActions = std::vector<std::function<void()>>;
void InvokeActions(const ConfiguredActions& actions);

// Counts lifetime down in game time from its start, each enable and Init; at 0 or less it
// spawns destroyEffect (a pool template address) where the object stands, then recycles the
// object (raising DestroyEvent with it) or destroys it (its destruction raises DestroyEvent). A
// lifetime of 0 or less never expires.
class DestroyByTime final : public Engine::Component {
public:
    float lifetime = 0.0f;
    bool isRecycle = false;
    std::string destroyEffect;
    Engine::EventSource<Engine::SceneObject&> DestroyEvent;

    void Start() override { Init(); }
    void OnEnable() override { Init(); }
    void Update() override;
    void OnDestroy() override;
    void Init() { _countdown = lifetime; }
    void DestroyObject();

private:
    float _countdown = 0.0f;
};

// While enabled, every checkInterval of real time (the first check after one interval), an
// active object farther than distance from the main camera is recycled or destroyed, after
// DestroyEvent is raised with it.
class DestroyByCameraDistance final : public Engine::Component {
public:
    float distance = 100.0f;
    float checkInterval = 5.0f;
    bool isRecycle = false;
    Engine::EventSource<Engine::SceneObject&> DestroyEvent;

    void OnEnable() override;
    void Update() override;
    void DestroyObject();

private:
    Engine::Routine Check();
    float DistanceToMainCamera() const;

    float _startDelay = 0.0f;
};

// Keeps its object across scene loads.
class DontDestroy final : public Engine::Component {
public:
    void Start() override { Engine::DontDestroyOnLoad(GameObject()); }
};

// After TimeToInvoke (real time with Realtime, else game time) invokes EventsToInvoke once.
class InvokeByTime final : public Engine::Component {
public:
    float TimeToInvoke = 0.0f;
    bool Realtime = false;
    ConfiguredActions EventsToInvoke;

    void Start() override;
};

// Cycles the game's time scale through a list (debugging): each SetTimeScale takes the next
// entry, clamped to 0..1, and shows it on the label as "TimeScale:{0}".
class ChangeTimeScale final : public Engine::Component {
public:
    static constexpr const char* LabelFormat = "TimeScale:{0}";

    Engine::Ref<Engine::UI::Text> _buttonLabel;
    std::vector<float> _timeScales;
    int _index = 0;

    void Awake() override;
    void SetTimeScale();

private:
    void Apply();
};

}  // namespace Tintora::Presentation
