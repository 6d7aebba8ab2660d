#pragma once
// The game's global, counted touch lock. Every LockTouch needs its UnlockTouch; while any lock
// is in force the UI's event system delivers no touches and the current handler shows its
// overlay (and, for locks taken with a spinner, its spinner). The counts belong to the run and
// outlive scenes: a handler created while a lock is in force shows its overlay at once. The
// overlay, the spinner and the lock / unlock events belong to the current handler.
//
// place: the caller's label for the log; empty when it has none.

#include <string_view>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Core {

class UITouchBlockerHandler : public Engine::Component {
public:
    using Handler = Engine::EventSource<>::Handler;

    UITouchBlockerHandler(Engine::Ref<Engine::SceneObject> touchLockOverlay, Engine::Ref<Engine::SceneObject> lockerSpinner)
        : _touchLockOverlay(touchLockOverlay), _lockerSpinner(lockerSpinner) {}

    void Awake() override;
    void OnDestroy() override;

    static bool TouchLocked() { return ActiveLockCount() > 0; }
    static int ActiveLockCount();
    static int LockWithSpinnerCount();
    // The current handler; null when none.
    static UITouchBlockerHandler* Instance();

    static void LockTouch(std::string_view place = {});
    static void UnlockTouch(std::string_view place = {});
    static void LockTouchBySpinner(std::string_view place = {});
    static void UnlockTouchBySpinner(std::string_view place = {});

    // Without a handler these log "TouchBlocker not setup" and do nothing (Bind answers 0).
    static Engine::SubscriptionId BindOnTouchLockEvent(Handler handler);
    static void UnbindOnTouchLockEvent(Engine::SubscriptionId id);
    static Engine::SubscriptionId BindOnTouchUnlockEvent(Handler handler);
    static void UnbindOnTouchUnlockEvent(Engine::SubscriptionId id);


private:
    static void SetEventSystemBlocked();
    void SetOverlayActive(bool active) const;
    void SetSpinnerActive(bool active) const;

    Engine::Ref<Engine::SceneObject> _touchLockOverlay;
    Engine::Ref<Engine::SceneObject> _lockerSpinner;
    Engine::EventSource<> _touchLockEvent;
    Engine::EventSource<> _touchUnlockEvent;
};

}  // namespace Tintora::Core
