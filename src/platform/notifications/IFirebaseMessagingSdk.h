#pragma once
// What the game calls of Firebase Cloud Messaging: whether its dependencies are there, the push
// registration token and the push messages that reach the app, and the automatic token
// registration at start-up.

#include <functional>
#include <map>
#include <string>

#include "engine/EventSource.h"

namespace Tintora::Core::Platform {

enum class FirebaseDependencyStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };

// A push message as it reaches the app: its sender and its data entries.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class IFirebaseMessagingSdk {
public:
    virtual ~IFirebaseMessagingSdk() = default;
    virtual FirebaseDependencyStatus DependencyStatus() const = 0;
    // The registration token, whenever the SDK has a new one (also the one it has, once subscribed).
    virtual Engine::SubscriptionId SubscribeTokenReceived(std::function<void(const std::string& token)> handler) = 0;
    virtual Engine::SubscriptionId SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) = 0;
    virtual void Unsubscribe(Engine::SubscriptionId id) = 0;
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
};

}  // namespace Tintora::Core::Platform
