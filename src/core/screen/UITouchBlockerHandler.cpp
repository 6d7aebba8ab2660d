/*
 * Keeps two run-wide counters, one for every lock and one for those taken with a spinner, and
 * carries them over to the UI event system and to the current handler's overlay and spinner. The
 * static calls change the counters first and look the handler up afterwards, so locking works with
 * no handler present. The spinner variants do their own count and then go through the plain calls.
 * Nested locks only count and log; the first lock and the last unlock switch touches and raise the
 * events.
 */
#include "core/screen/UITouchBlockerHandler.h"

#include <string>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/text/NumberText.h"
#include "engine/ui/UiSystem.h"

namespace Tintora::Core {
namespace {

struct TouchLockState {
    // Includes the locks taken with a spinner, which raise both counters.
    int activeLockCount = 0;
    int lockWithSpinnerCount = 0;
    Engine::Ref<UITouchBlockerHandler> instance;
};

TouchLockState& LockState() { return Engine::RunContext::Current().State<TouchLockState>(); }

void LogCount(std::string_view what, std::string_view place, int count) {
    const std::string countText = Engine::NumberText::FromInt64(count);
    if (place.empty()) {
        Engine::Log::Info("UITouchBlocker: Touch " + std::string(what) + "! count: " + countText);
    } else {
        Engine::Log::Info("UITouchBlocker: Touch " + std::string(what) + "! place: " + std::string(place) +
                          " count: " + countText);
    }
}

// Returns true when there is no handler, so callers leave before they dereference Instance().
bool ReportMissingHandler() {
    if (LockState().instance.Get()) return false;
    Engine::Log::Error("TouchBlocker not setup");
    return true;
}

}  // namespace

int UITouchBlockerHandler::ActiveLockCount() { return LockState().activeLockCount; }
int UITouchBlockerHandler::LockWithSpinnerCount() { return LockState().lockWithSpinnerCount; }
UITouchBlockerHandler* UITouchBlockerHandler::Instance() { return LockState().instance.Get(); }

// Takes over as the current handler and sets overlay and spinner from the counters, which catches
// up on locks taken before it existed.
void UITouchBlockerHandler::Awake() {
    LockState().instance = this;
    SetOverlayActive(ActiveLockCount() > 0);
    SetSpinnerActive(LockWithSpinnerCount() > 0);
    SetEventSystemBlocked();
}

void UITouchBlockerHandler::OnDestroy() {
    // A newer handler may already have replaced this one in Awake(); its registration must survive
    // the destruction of the older one.
    if (LockState().instance.Get() == this) LockState().instance = nullptr;
}

void UITouchBlockerHandler::LockTouch(std::string_view place) {
    TouchLockState& state = LockState();
    ++state.activeLockCount;
    LogCount("Lock", place, state.activeLockCount);
    // Only the step from 0 to 1 locks touches; a second lock makes the count 2 and ends here.
    if (state.activeLockCount != 1) return;
    Engine::Log::Info("UITouchBlocker: Touch Locked!");
    SetEventSystemBlocked();
    if (UITouchBlockerHandler* handler = Instance()) {
        handler->SetOverlayActive(true);
        // Raised last, so subscribers already find touches blocked and the overlay requested.
        handler->_touchLockEvent.Raise();
    }
}

void UITouchBlockerHandler::UnlockTouch(std::string_view place) {
    TouchLockState& state = LockState();
    --state.activeLockCount;
    LogCount("UnLock", place, state.activeLockCount);
    // An unlock with no lock held brings the count to -1; it is put back to 0 so that the next
    // lock counts as the first, and the release steps below still run.
    if (state.activeLockCount < 0) {
        Engine::Log::Warning("UITouchBlocker: Touch lock count bellow zero : " +
                             Engine::NumberText::FromInt64(state.activeLockCount));
        state.activeLockCount = 0;
    }
    if (state.activeLockCount > 0) return;
    Engine::Log::Info("UITouchBlocker: Touch UnLocked!");
    // Spinner locks released through the plain call leave their count behind; clearing it lets the
    // next spinner lock start from 0.
    state.lockWithSpinnerCount = 0;
    SetEventSystemBlocked();
    if (UITouchBlockerHandler* handler = Instance()) {
        handler->SetOverlayActive(false);
        handler->_touchUnlockEvent.Raise();
    }
}

void UITouchBlockerHandler::LockTouchBySpinner(std::string_view place) {
    TouchLockState& state = LockState();
    // Counted before LockTouch(), so lock subscribers already see the spinner count. Only the
    // first spinner lock needs to switch the spinner on.
    if (state.lockWithSpinnerCount++ == 0) {
        if (UITouchBlockerHandler* handler = Instance()) handler->SetSpinnerActive(true);
    }
    LockTouch(place);
}

void UITouchBlockerHandler::UnlockTouchBySpinner(std::string_view place) {
    TouchLockState& state = LockState();
    // A spinner count of 0 means no spinner lock is held (an unlock without one already
    // cleared it): it stays at 0 rather than going negative and hiding a later spinner.
    if (state.lockWithSpinnerCount > 0) --state.lockWithSpinnerCount;
    UnlockTouch(place);
    // Tested after UnlockTouch(), which may itself have cleared the count. With one plain and one
    // spinner lock (2 active, 1 spinner), this hides the spinner while 1 active lock keeps the
    // overlay.
    if (state.lockWithSpinnerCount == 0) {
        if (UITouchBlockerHandler* handler = Instance()) handler->SetSpinnerActive(false);
    }
}

Engine::SubscriptionId UITouchBlockerHandler::BindOnTouchLockEvent(Handler handler) {
    if (ReportMissingHandler()) return 0;
    return Instance()->_touchLockEvent.Subscribe(std::move(handler));
}

void UITouchBlockerHandler::UnbindOnTouchLockEvent(Engine::SubscriptionId id) {
    if (!ReportMissingHandler()) Instance()->_touchLockEvent.Unsubscribe(id);
}

Engine::SubscriptionId UITouchBlockerHandler::BindOnTouchUnlockEvent(Handler handler) {
    if (ReportMissingHandler()) return 0;
    return Instance()->_touchUnlockEvent.Subscribe(std::move(handler));
}

void UITouchBlockerHandler::UnbindOnTouchUnlockEvent(Engine::SubscriptionId id) {
    if (!ReportMissingHandler()) Instance()->_touchUnlockEvent.Unsubscribe(id);
}

void UITouchBlockerHandler::SetEventSystemBlocked() {
    // Passes on the state derived from the counter, so the counter must be changed before this
    // call; without a current loop nothing is passed on.
    if (Engine::Loop* loop = Engine::Loop::Current()) loop->Ui().Events().SetTouchBlocked(TouchLocked());
}

void UITouchBlockerHandler::SetOverlayActive(bool active) const {
    if (Engine::SceneObject* overlay = _touchLockOverlay.Get()) overlay->SetActive(active);
}

void UITouchBlockerHandler::SetSpinnerActive(bool active) const {
    if (Engine::SceneObject* spinner = _lockerSpinner.Get()) spinner->SetActive(active);
}

}  // namespace Tintora::Core
