#pragma once
// The coins-for-ad button that locks for a while after each use. The unlock moment is kept in
// the preferences ("ButtonCoinsForAddByTimerKey", local ticks as decimal text), so the lock
// survives restarts; a ready flag (1 ready, 0 locked, under the event key) tells the shop's
// badges, which are told to look again. While locked the button shows its lock styles and
// counts down once a game second. A free button pays its coins without an ad. Buttons that share
// the unlock moment (the lobby's and the shop's) follow each other: when one writes its ready
// flag, the others read the stored moment again, so a use of one locks them all.

#include <string>

#include "economy/views/ButtonCoinsForAdd.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine::UI {
class Button;
}

namespace Tintora::Economy {

class ButtonCoinsForAddByTimer final : public ButtonCoinsForAdd {
public:
    static constexpr const char* SAVE_TIME_KEY = "ButtonCoinsForAddByTimerKey";
    static constexpr const char* DefaultEventKey = "ButtonCoinsForAddByTimer";
    static constexpr int DefaultLockSeconds = 30;
    static constexpr int SecondsPerHour = 3600;

    // Scene settings.
    Engine::Ref<UI::UniversalText> _timerLabel;
    bool _updateTimerIfShowFail = false;
    int _lockButtonTime = DefaultLockSeconds;
    bool _freeReward = false;
    Engine::Ref<Engine::SceneObject> _buttonFree;
    Engine::Ref<Engine::SceneObject> _lockStyleAds;
    Engine::Ref<Engine::SceneObject> _lockStyleFree;
    Engine::Ref<Engine::SceneObject> _readySymbol;
    Engine::Ref<Engine::UI::Button> _button;
    std::string _eventKey = DefaultEventKey;

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick() override;

    bool LockButton() const { return _locked; }
    void SetLockButton(bool locked);
    int SecondsLeft() const { return _seconds; }

protected:
    void OnShowRewarded(bool success) override;

private:
    // The lock from the stored unlock moment.
    void RestoreTimer();
    void RefreshTimer(int seconds);
    Engine::Routine Countdown();
    void WriteReadyFlag(bool ready);
    // Another button of the same key wrote its flag.
    void OnReadyFlagChanged(std::string key);
    void ShowTimer() const;

    int _seconds = 0;
    bool _locked = false;
    // The styles are set once at the start, then only when the state changes.
    bool _lockInitialised = false;
    // While this button publishes its own flag.
    bool _writingFlag = false;
};

}  // namespace Tintora::Economy
