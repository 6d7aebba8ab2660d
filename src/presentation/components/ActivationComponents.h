#pragma once
// Small components that show or hide objects by store, platform or time, without code of their
// own. Times are seconds; game time follows the time scale, real time ignores it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/tasks/Task.h"

namespace Tintora::Presentation {

// Sets its object's active state when the current store is listed; otherwise changes nothing.
class ElementActiveByStore final : public Engine::Component {
public:
    // The program-wide store numbering.
    enum class STORE {
        Unknown = 0, Facebook = 1, Appstore = 2, GooglePlay = 3, WindowsStore = 4, MacStore = 5, Amazon = 6,
        Huawei = 7, EditorWindows = 8, EditorMac = 9, Site = 10
    };

    bool _activeState = false;
    std::vector<STORE> _stores;

    void Start() override { ChangeActiveState(); }
    void ChangeActiveState();
    bool StoreInList(STORE store) const;
    // The build's store: always GooglePlay.
    static STORE GetCurrentStore() { return STORE::GooglePlay; }
};

// Hides its object on the platforms the flag excludes: with the flag set every platform not
// listed, with it clear every listed one. It never shows an object.
class ActiveByPlatform final : public Engine::Component {
public:
    bool activateOnThisPlatforms = false;
    // The screen profile's platform names ("Linux", "Android", ...).
    std::vector<std::string> platforms;

    void Start() override;
};

// After activateOnTime of game time, shows (or, with deactivate, hides) the target.
class ActiveTargetByTime final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> TargetObject;
    float activateOnTime = 0.0f;
    bool deactivate = false;

    void Start() override;
    void ActivateObject();
};

// Sets its own object's active state to the opposite of deactiveOnStart when it starts.
class Deactivator final : public Engine::Component {
public:
    bool deactiveOnStart = false;

    void Start() override { GameObject().SetActive(!deactiveOnStart); }
};

// When it starts, hides its object first if _setActive, then after _activateDelay sets the
// object's active state to _setActive. The wait is a task, so it goes on while the object is
// hidden; it ends with the component.
class SetActiveByTime final : public Engine::Component {
public:
    bool _setActive = true;
    float _activateDelay = 1.0f;
    bool _ignoreTimeScale = true;

    void Start() override;

private:
    static Engine::Task<bool> ActivateLater(Engine::Ref<SetActiveByTime> self);
};

}  // namespace Tintora::Presentation
