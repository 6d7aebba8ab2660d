/*
 * Holds the notification start-up back until consent allows it, then runs it in one pass. Load
 * either calls StartAfterConsent directly or subscribes it to the consent event. That method loads
 * the config, registers the channel, starts the permission routine if configured, picks the
 * platform through StartPlatform and reports loading complete. The permission routine goes on by
 * itself across frames and reports through analytics and the three permission events.
 */
#include "notifications/NotificationService.h"

#include <string>

#include "core/constants/StoreConstants.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/TypeNames.h"
#include "platform/notifications/RunNotificationSdks.h"

namespace Tintora::Notifications {
namespace {

using Core::Platform::NotificationPermissionStatus;

// The class name without its namespace.
std::string ShortTypeName(const INotificationPlatform& platform) {
    // typeid on the reference gives the dynamic type, so
    // "Tintora::Notifications::NotificationPlatformUWP" comes out as "NotificationPlatformUWP". A
    // name without "::" is returned whole.
    const std::string full = Engine::DemangledTypeName(typeid(platform));
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace

void NotificationService::Load() {
    Consent::UsercentricsConsentService* gate = _consentService.Get();
    if (!gate) {
        Engine::Log::Warning("NotificationService: no consent gate is bound; starting without waiting for consent", this);
        StartAfterConsent();
        return;
    }
    if (gate->IsLoaded()) {
        StartAfterConsent();
        return;
    }
    const Engine::Ref<NotificationService> self(this);
    // The event belongs to the class and not to the gate found above, so this subscription has to
    // be ended explicitly, in StartAfterConsent or in OnDestroy.
    _consentSubscription = Consent::UsercentricsConsentService::ConsendAcceptedEvent().Subscribe([self] {
        if (NotificationService* service = self.Get()) service->StartAfterConsent();
    });
}

void NotificationService::OnDestroy() {
    if (_consentSubscription) Consent::UsercentricsConsentService::ConsendAcceptedEvent().Unsubscribe(_consentSubscription);
    _consentSubscription = 0;
    ServiceWithConfig::OnDestroy();
}

void NotificationService::StartAfterConsent() {
    if (_consentSubscription) Consent::UsercentricsConsentService::ConsendAcceptedEvent().Unsubscribe(_consentSubscription);
    _consentSubscription = 0;
    // A start that has already completed is not repeated, which would register the channel again
    // and create a second platform object.
    if (IsLoaded()) return;
    Engine::Log::Info("NotificationService: Load", this);
    LoadServiceConfig();
    _platformSdk = Core::Platform::RunNotificationPlatformSdk();
    // The channel comes before the permission request and the platform start, so it is registered
    // by the time either can lead to a notification.
    _platformSdk->RegisterChannel({ChannelId, ChannelName, ChannelDescription});
    // Loading does not wait for the player's answer: the routine keeps polling while the platform
    // starts and ServiceLoadingComplete is called.
    if (Config().AskPostNotificationsAtStart) StartRoutine(AskForPostNotificationPermission());
    StartPlatform();
    ServiceLoadingComplete();
}

void NotificationService::StartPlatform() {
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const auto& entry : Config().Stores) {
        // The loop does not stop at a match, so with two usable entries for the current store the
        // later one ends up in _platform.
        if (entry.Store != StoreConstants::GetCurrentStore() || entry.NotificationPlatformConfigTemplate.empty()) continue;
        const Engine::Ref<Engine::SceneObject> instance = prefabs.Instantiate(entry.NotificationPlatformConfigTemplate, &GameObject());
        if (!instance) continue;
        instance->SetActive(true);
        INotificationPlatform* platform = instance->GetComponent<INotificationPlatform>();
        if (!platform) {
            Engine::Log::Warning("NotificationService: template " + entry.NotificationPlatformConfigTemplate +
                                     " carries no INotificationPlatform",
                                 this);
            continue;
        }
        // The raw pointer cannot tell when its object is destroyed, so the Ref is kept beside it
        // and AskUserForRemoteToken tests both.
        _platform = platform;
        _platformObject = instance;
        Engine::Log::Info("NotificationService: Platform is " + ShortTypeName(*platform), this);
    }
    if (!_platform) {
        Engine::Log::Warning(
            "NotificationService: Can't find INotificationPlatform on object. Please attach valid Notification platform.", this);
        return;
    }
    if (!Config()._manualUserToken) _platform->AskUserForRemoteToken();
}

void NotificationService::AskUserForRemoteToken() {
    // The platform lives on its own object; it is gone with it.
    if (_platform && _platformObject) _platform->AskUserForRemoteToken();
}

Engine::Routine NotificationService::AskForPostNotificationPermission() {
    // This method is public and may be called before StartAfterConsent has set the SDK, so it is
    // fetched here when needed.
    if (!_platformSdk) _platformSdk = Core::Platform::RunNotificationPlatformSdk();
    const std::shared_ptr<Core::Platform::INotificationPermissionRequest> request =
        _platformSdk->RequestPostNotificationPermission();
    SendEvent(PermissionShowEvent);
    _permissionShowed.Raise();
    // The lambda holds its own shared_ptr to the request, which keeps the request alive for as
    // long as it is polled.
    const auto pending = [request] { return request->Status() == NotificationPermissionStatus::RequestPending; };
    co_await Engine::WaitWhile(pending);
    const NotificationPermissionStatus status = request->Status();
    Engine::Log::Info(std::string("Permission result: ") + Core::Platform::NotificationPermissionStatusName(status), this);
    // Any final status other than Granted or Denied is only logged: it raises no event and sends
    // no analytics.
    if (status == NotificationPermissionStatus::Granted) {
        SendEvent(PermissionGrantedEvent);
        _permissionGranted.Raise();
    } else if (status == NotificationPermissionStatus::Denied) {
        SendEvent(PermissionDeniedEvent);
        _permissionDenied.Raise();
    }
    co_await Engine::WaitForNextFrame{};
}

void NotificationService::SendEvent(const char* eventName) {
    // Analytics is optional here: without a manager the event is dropped and the permission flow
    // carries on.
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) analytics->CustomEvent(eventName, 0, {});
}

}  // namespace Tintora::Notifications
