#pragma once
// A stand-alone component that does the token part of the Firebase push platform on its own.
// When started it waits for Firebase's dependencies, retrying once a second at most MaxRetries
// times, and follows the SDK's tokens (to the attribution SDK) and messages (logged only); in
// either case it then switches on the SDK's automatic token registration once the dependencies
// are there.

#include <memory>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "platform/notifications/IFirebaseMessagingSdk.h"

namespace Tintora::Notifications {

class FirebaseCloudMessagingManager final : public Engine::Component {
public:
    static constexpr int MaxRetries = 5;
    static constexpr double RetrySeconds = 1.0;

    void Start() override;
    void OnDestroy() override;

    int RetryCount() const { return _retryCount; }

private:
    void Init();
    Engine::Routine InitAgainLater();
    Engine::Routine EnableTokenRegistration();
    bool DependenciesAvailable() const;

    std::shared_ptr<Core::Platform::IFirebaseMessagingSdk> _messaging;
    Engine::SubscriptionId _tokenSubscription = 0;
    Engine::SubscriptionId _messageSubscription = 0;
    int _retryCount = 0;
};

}  // namespace Tintora::Notifications
