/*
 * Shows or hides objects once a condition is met: store and platform are checked at start, while
 * the timed components wait on a timer or a task. What runs after a wait goes through an
 * Engine::Ref and does nothing if the component is gone.
 */
#include "presentation/components/ActivationComponents.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/TimedCalls.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/tasks/TaskWaits.h"

namespace Tintora::Presentation {

void ElementActiveByStore::ChangeActiveState() {
    if (StoreInList(GetCurrentStore())) GameObject().SetActive(_activeState);
}

bool ElementActiveByStore::StoreInList(STORE store) const {
    return std::find(_stores.begin(), _stores.end(), store) != _stores.end();
}

void ActiveByPlatform::Start() {
    const std::string& current = OwnerLoop().Render().GetScreen().Profile().platform;
    const bool listed = std::find(platforms.begin(), platforms.end(), current) != platforms.end();
    // With the flag set, an empty list hides the object everywhere; with it clear, an empty list
    // hides it nowhere.
    if (listed != activateOnThisPlatforms) GameObject().SetActive(false);
}

void ActiveTargetByTime::Start() {
    const Engine::Ref<ActiveTargetByTime> self = this;
    OwnerLoop().Timers().Schedule(*this, activateOnTime, Engine::TimeMode::Scaled, [self] {
        if (ActiveTargetByTime* component = self.Get()) component->ActivateObject();
    });
}

void ActiveTargetByTime::ActivateObject() {
    if (Engine::SceneObject* target = TargetObject.Get()) target->SetActive(!deactivate);
}

void SetActiveByTime::Start() {
    if (_setActive) GameObject().SetActive(false);
    ActivateLater(this).Forget();
}

// The Ref is taken by value so that it lives in the coroutine across the wait.
Engine::Task<bool> SetActiveByTime::ActivateLater(Engine::Ref<SetActiveByTime> self) {
    const SetActiveByTime& settings = *self.Get();
    if (settings._ignoreTimeScale) {
        co_await Engine::Tasks::DelayRealSeconds(settings._activateDelay);
    } else {
        co_await Engine::Tasks::DelayGameSeconds(settings._activateDelay);
    }
    // Looked up again because the component may have gone during the wait; the settings reference
    // must not be used past this point.
    SetActiveByTime* component = self.Get();
    if (!component) co_return false;
    component->GameObject().SetActive(component->_setActive);
    co_return true;
}

}  // namespace Tintora::Presentation
