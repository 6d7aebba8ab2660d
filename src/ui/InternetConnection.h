#pragma once
// InternetConnection: while its object is active it asks every MinutBeforeRequest minutes of
// game time whether the platform reports a network, and while there is none shows the
// connection-problem popup (stacked). Its timer follows game time, so it stands still while
// popups stop the game.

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

    float CurrentTime() const { return _currentTime; }

private:
    void ShowConnectionProblem();

    Engine::Ref<IPopupsManager> _popupsManager;
    float _currentTime = 0.0f;
};

}  // namespace Tintora::UI
