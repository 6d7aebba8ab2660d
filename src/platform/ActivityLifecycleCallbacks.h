#pragma once
// Hears the Android activity lifecycle. When created it sends "init" to a new Android listener
// made with this object's name; the listener then sends one message per lifecycle notice to the
// object, each logged as "[<message>]" and raised as the matching event:
//   onActivityCreated -> OnCreate, onActivityStarted -> OnStart, onActivityResumed -> OnResumed,
//   onActivityPaused -> OnPause, onActivityStopped -> OnStop,
//   onActivitySaveInstanceState -> OnSavedInstanceState, onActivityDestroyed -> OnDestroyed.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "platform/AndroidNames.h"
#include "platform/PlatformBridge.h"

namespace Tintora::Core::Platform {

class ActivityLifecycleCallbacks : public Engine::Component {
public:
    static constexpr std::string_view LifecycleListenerClass = AndroidNames::LifecycleListenerClass;

    using Notice = Engine::EventSource<>;
    static Notice& OnCreate();
    static Notice& OnStart();
    static Notice& OnResumed();
    static Notice& OnPause();
    static Notice& OnStop();
    static Notice& OnSavedInstanceState();
    static Notice& OnDestroyed();

    void Awake() override;

    // The Android listener, made on first use with this object's name and kept.
    IPlatformObject& LifeCycle();

    // ---- The listener's messages (their argument is not read) ----
    void onActivityCreated();
    void onActivityStarted();
    void onActivityResumed();
    void onActivityPaused();
    void onActivityStopped();
    void onActivitySaveInstanceState();
    void onActivityDestroyed();

private:
    void Report(std::string_view message, Notice& notice);

    std::unique_ptr<IPlatformObject> _lifeCycle;
};

}  // namespace Tintora::Core::Platform
