/*
 * Relays Android activity lifecycle messages to notices that other code can subscribe to. Awake
 * registers a handler per message and then starts a platform-side listener; each handler passes
 * its message name and matching notice to Report, which logs and raises. The notices live in the
 * run context and not in the component, so handlers and subscribers meet through the same
 * accessors.
 */
#include "platform/ActivityLifecycleCallbacks.h"

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"

namespace Tintora::Core::Platform {
namespace {

struct LifecycleRunState {
    ActivityLifecycleCallbacks::Notice onCreate;
    ActivityLifecycleCallbacks::Notice onStart;
    ActivityLifecycleCallbacks::Notice onResumed;
    ActivityLifecycleCallbacks::Notice onPause;
    ActivityLifecycleCallbacks::Notice onStop;
    ActivityLifecycleCallbacks::Notice onSavedInstanceState;
    ActivityLifecycleCallbacks::Notice onDestroyed;
};

// The state is looked up on every call, so a notice belongs to the run that is current at that
// moment. A reference kept from one run does not follow to the next.
LifecycleRunState& RunState() { return Engine::RunContext::Current().State<LifecycleRunState>(); }

}  // namespace

ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnCreate() { return RunState().onCreate; }
ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnStart() { return RunState().onStart; }
ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnResumed() { return RunState().onResumed; }
ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnPause() { return RunState().onPause; }
ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnStop() { return RunState().onStop; }
ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnSavedInstanceState() {
    return RunState().onSavedInstanceState;
}
ActivityLifecycleCallbacks::Notice& ActivityLifecycleCallbacks::OnDestroyed() { return RunState().onDestroyed; }


void ActivityLifecycleCallbacks::Awake() {
    // These strings are the names under which the messages arrive, so they must match the platform
    // side exactly; renaming a C++ handler does not change them.
    RegisterMessage("onActivityCreated", &ActivityLifecycleCallbacks::onActivityCreated);
    RegisterMessage("onActivityStarted", &ActivityLifecycleCallbacks::onActivityStarted);
    RegisterMessage("onActivityResumed", &ActivityLifecycleCallbacks::onActivityResumed);
    RegisterMessage("onActivityPaused", &ActivityLifecycleCallbacks::onActivityPaused);
    RegisterMessage("onActivityStopped", &ActivityLifecycleCallbacks::onActivityStopped);
    RegisterMessage("onActivitySaveInstanceState", &ActivityLifecycleCallbacks::onActivitySaveInstanceState);
    RegisterMessage("onActivityDestroyed", &ActivityLifecycleCallbacks::onActivityDestroyed);
    // The init call comes after all the registrations, so a message sent as soon as the listener
    // starts already has its handler.
    const PlatformReply reply = LifeCycle().Call(AndroidNames::InitMethod, {});
    // A failed init is logged and nothing more: the component and its registered handlers stay in
    // place.
    if (!reply.Succeeded()) Engine::Log::Error("[ActivityLifecycleCallbacks] init failed: " + reply.error, this);
}

IPlatformObject& ActivityLifecycleCallbacks::LifeCycle() {
    // The listener is created on first use and then kept. It receives the object's name at that
    // moment, so a later rename is not passed on.
    if (!_lifeCycle) _lifeCycle = CurrentPlatformBridge().NewObject(LifecycleListenerClass, {GameObject().Name()});
    return *_lifeCycle;
}

void ActivityLifecycleCallbacks::Report(std::string_view message, Notice& notice) {
    // Built piece by piece: "[" + std::string(...) trips a false -Wrestrict in g++ 12 at -O3.
    std::string line;
    // The two extra characters are the brackets: "onActivityPaused" has 16, so 18 are reserved and
    // the appends need no further allocation.
    line.reserve(message.size() + 2);
    line.push_back('[');
    line.append(message);
    line.push_back(']');
    Engine::Log::Info(line, this);
    // Raised after logging, so the lifecycle line comes before anything the subscribers log in
    // response.
    notice.Raise();
}

void ActivityLifecycleCallbacks::onActivityCreated() { Report("onActivityCreated", OnCreate()); }
void ActivityLifecycleCallbacks::onActivityStarted() { Report("onActivityStarted", OnStart()); }
void ActivityLifecycleCallbacks::onActivityResumed() { Report("onActivityResumed", OnResumed()); }
void ActivityLifecycleCallbacks::onActivityPaused() { Report("onActivityPaused", OnPause()); }
void ActivityLifecycleCallbacks::onActivityStopped() { Report("onActivityStopped", OnStop()); }
void ActivityLifecycleCallbacks::onActivitySaveInstanceState() {
    // The names differ slightly here: the message says "Save" while the notice it raises says
    // "Saved".
    Report("onActivitySaveInstanceState", OnSavedInstanceState());
}
void ActivityLifecycleCallbacks::onActivityDestroyed() { Report("onActivityDestroyed", OnDestroyed()); }

}  // namespace Tintora::Core::Platform
