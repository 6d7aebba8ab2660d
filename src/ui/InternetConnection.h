#pragma once
// InternetConnection: while its object is active it asks every MinutBeforeRequest minutes of
// game time whether a network is reachable, and while there is none shows the
// connection-problem popup (stacked). Its timer follows game time, so it stands still while
// popups stop the game.

#include "core/NetworkReachability.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::UI {

class IPopupsManager;

class InternetConnection : public Engine::Component {
public:
    static constexpr int SecondsPerMinute = 60;

    int MinutBeforeRequest = 3;

    // From the locator (its warning when absent); without it nothing is shown.
    void Start() override;
    void Update() override;
    void OnDestroy() override { _reachability.Abort(); }

    Core::NetworkReachability& Reachability() { return _reachability; }
    float CurrentTime() const { return _currentTime; }

private:
    void OnProbeAnswered(bool reachable);

    Engine::Ref<Engine::Object> _popupsManagerObject;
    IPopupsManager* _popupsManager = nullptr;
    Core::NetworkReachability _reachability;
    float _currentTime = 0.0f;
};

}  // namespace Tintora::UI
