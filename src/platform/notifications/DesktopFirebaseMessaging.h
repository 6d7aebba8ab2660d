#pragma once
// The desktop's stand-in for Firebase Cloud Messaging. Its dependencies are always there; its
// registration token is made on this machine once (random, kept in the preferences) and handed
// to every token subscriber while token registration is on (as the SDK does with the token it
// has). Push messages reach it through Deliver: the desktop game delivers the one given on its
// command line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventSource.h"
#include "platform/notifications/IFirebaseMessagingSdk.h"

namespace Tintora::Core::Platform {

class DesktopFirebaseMessaging final : public IFirebaseMessagingSdk {
public:
    static constexpr const char* TokenPreferenceKey = "DesktopPushRegistrationToken";

    FirebaseDependencyStatus DependencyStatus() const override { return FirebaseDependencyStatus::Available; }
    Engine::SubscriptionId SubscribeTokenReceived(std::function<void(const std::string& token)> handler) override;
    Engine::SubscriptionId SubscribeMessageReceived(std::function<void(const PushMessage& message)> handler) override;
    void Unsubscribe(Engine::SubscriptionId id) override;
    void SetTokenRegistrationOnInitEnabled(bool enabled) override;

    // A message that reached the app: to the subscribers, or kept for the first one.
    void Deliver(PushMessage message);
    // The token of this machine, made on first use.
    static std::string Token();
    // A message from its data as a JSON object of texts ({"deeplink":"daily"}); none, with the
    // reason, for any other text.
    static std::optional<PushMessage> MessageFromJson(std::string_view json, std::string& error);
    static constexpr const char* DesktopSender = "desktop";

private:
    Engine::EventSource<const std::string&> _tokenReceived;
    Engine::EventSource<const PushMessage&> _messageReceived;
    std::vector<PushMessage> _undelivered;
    bool _registrationEnabled = true;
};

}  // namespace Tintora::Core::Platform
