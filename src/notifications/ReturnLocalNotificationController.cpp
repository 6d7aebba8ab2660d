/*
 * Turns the engine's pause, focus and quit calls into scheduling or cancelling one named reminder.
 * Pause and focus both lead to GoAway and ComeBack, which share _away, so losing focus and then
 * being paused schedules once. Every path goes through LoadedService and does nothing while the
 * service is absent or not loaded.
 */
#include "notifications/ReturnLocalNotificationController.h"

#include "core/services/ServiceLocator.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::Notifications {

void ReturnLocalNotificationController::Awake() { Core::ServiceLocator::ResolveServicesInComponent(*this, true); }

ILocalNotificationService* ReturnLocalNotificationController::LoadedService() {
    // Injection is tried again when Awake found no service, so one bound later is still picked up.
    if (!_localNotificationService) Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ILocalNotificationService* service = _localNotificationService.Get();
    return service && service->IsLoaded() ? service : nullptr;
}

void ReturnLocalNotificationController::Update() {
    if (_cancelOnStart) return;
    ILocalNotificationService* service = LoadedService();
    if (!service) return;
    // Set only once a loaded service is at hand; until then Update tries again each frame.
    _cancelOnStart = true;
    service->CancelNotification(NotificationName);
}

void ReturnLocalNotificationController::OnApplicationPause(bool paused) { paused ? GoAway() : ComeBack(); }

void ReturnLocalNotificationController::OnApplicationFocus(bool focused) { focused ? ComeBack() : GoAway(); }

// Quitting bypasses _away, so the reminder is scheduled even if the game never went to the
// background first.
void ReturnLocalNotificationController::OnApplicationQuit() { Schedule(); }

void ReturnLocalNotificationController::GoAway() {
    if (_away) return;
    _away = true;
    Schedule();
}

void ReturnLocalNotificationController::ComeBack() {
    if (!_away) return;
    _away = false;
    if (ILocalNotificationService* service = LoadedService()) service->CancelNotification(NotificationName);
}

void ReturnLocalNotificationController::Schedule() {
    if (ILocalNotificationService* service = LoadedService()) {
        service->SendOneTimeNotification(NotificationName, Engine::TimeSpan::FromSeconds(DelayInSeconds));
    }
}

}  // namespace Tintora::Notifications
