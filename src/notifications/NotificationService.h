#pragma once
// Prepares the device for notifications once the consent gate has ended: registers the app's
// notification channel, asks for the permission to post notifications (when configured, with
// analytics), and starts the push platform configured for the build's store, which registers for
// push messages. Its loading ends once that is done, so the loader's chunk waits for the gate
// too. Without a consent gate there is nothing to wait for: it starts at once, with a warning.

#include <memory>

#include "consent/UsercentricsConsentService.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "notifications/INotificationPlatform.h"
#include "notifications/INotificationService.h"
#include "notifications/NotificationServiceConfig.h"
#include "platform/notifications/INotificationPlatformSdk.h"

namespace Tintora::Notifications {

class NotificationService final : public Core::ServiceWithConfig<NotificationServiceConfig>, public INotificationService {
    TINTORA_LOCATOR_CLASS(Tintora::Notifications::NotificationService)
    TINTORA_SERVICE_BIND(Tintora::Notifications::INotificationService)
    TINTORA_INJECT_SERVICES(NotificationService, Core::ServiceWithConfig<NotificationServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_analyticsManager), TINTORA_INJECT_PRIVATE(_consentService))
public:
    static constexpr const char* ChannelId = "default";
    static constexpr const char* ChannelName = "Notifications";
    static constexpr const char* ChannelDescription = "Main notifications";
    static constexpr const char* PermissionShowEvent = "tn_notification_permission_show";
    static constexpr const char* PermissionGrantedEvent = "tn_notification_permission_granted";
    static constexpr const char* PermissionDeniedEvent = "tn_notification_permission_denied";

    void Load() override;
    bool IsLoaded() const override { return ServiceWithConfig::IsLoaded(); }
    void OnDestroy() override;

    Engine::EventSource<>& NotificationPermissionShowedEvent() override { return _permissionShowed; }
    Engine::EventSource<>& NotificationPermissionGrantedEvent() override { return _permissionGranted; }
    Engine::EventSource<>& NotificationPermissionDeniedEvent() override { return _permissionDenied; }
    void AskUserForRemoteToken() override;
    Engine::Routine AskForPostNotificationPermission() override;

    // The push platform started for the build's store; null before the start or without one.
    INotificationPlatform* ActivePlatform() const { return _platform; }

private:
    void StartAfterConsent();
    void StartPlatform();
    void SendEvent(const char* eventName);

    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<Consent::UsercentricsConsentService> _consentService;
    std::shared_ptr<Core::Platform::INotificationPlatformSdk> _platformSdk;
    Engine::EventSource<> _permissionShowed;
    Engine::EventSource<> _permissionGranted;
    Engine::EventSource<> _permissionDenied;
    Engine::SubscriptionId _consentSubscription = 0;
    INotificationPlatform* _platform = nullptr;
    Engine::Ref<Engine::SceneObject> _platformObject;
};

}  // namespace Tintora::Notifications
