#pragma once
// Shared by the notification tests: each launch is a fresh run as the consent tests make it (its
// data folder, a journal of analytics events, a recording attribution SDK, a scripted consent
// SDK), with scripted stand-ins for the notification system, Firebase Cloud Messaging and the
// local-notification plug-in given to the run as its SDKs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "consent/ConsentTestSupport.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/Service.h"
#include "platform/notifications/IFirebaseMessagingSdk.h"
#include "platform/notifications/ILocalNotificationsPlugin.h"
#include "platform/notifications/INotificationPlatformSdk.h"
#include "platform/notifications/RunNotificationSdks.h"

namespace Tintora::NotificationsTests {

using Core::Platform::NotificationPermissionStatus;

// A permission request the test answers by setting its status.
class ScriptedPermissionRequest final : public Core::Platform::INotificationPermissionRequest {
public:
    NotificationPermissionStatus Status() const override { return status; }
    NotificationPermissionStatus status = NotificationPermissionStatus::RequestPending;
};

// The channels it was given; each permission request starts with the scripted answer.
class ScriptedNotificationPlatform final : public Core::Platform::INotificationPlatformSdk {
public:
    void RegisterChannel(const Core::Platform::NotificationChannel& channel) override { channels.push_back(channel); }
    std::shared_ptr<Core::Platform::INotificationPermissionRequest> RequestPostNotificationPermission() override {
        auto request = std::make_shared<ScriptedPermissionRequest>();
        request->status = answer;
        requests.push_back(request);
        return request;
    }

    NotificationPermissionStatus answer = NotificationPermissionStatus::Granted;
    std::vector<Core::Platform::NotificationChannel> channels;
    std::vector<std::shared_ptr<ScriptedPermissionRequest>> requests;
};

// Dependencies as scripted; the test raises tokens and messages.
class ScriptedMessaging final : public Core::Platform::IFirebaseMessagingSdk {
public:
    Core::Platform::FirebaseDependencyStatus DependencyStatus() const override { return status; }
    Engine::SubscriptionId SubscribeTokenReceived(std::function<void(const std::string&)> handler) override {
        return tokens.Subscribe(std::move(handler));
    }
    Engine::SubscriptionId SubscribeMessageReceived(std::function<void(const Core::Platform::PushMessage&)> handler) override {
        return messages.Subscribe(std::move(handler));
    }
    void Unsubscribe(Engine::SubscriptionId id) override {
        tokens.Unsubscribe(id);
        messages.Unsubscribe(id);
    }
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { registrationSwitches.push_back(enabled); }

    Core::Platform::FirebaseDependencyStatus status = Core::Platform::FirebaseDependencyStatus::Available;
    Engine::EventSource<const std::string&> tokens;
    Engine::EventSource<const Core::Platform::PushMessage&> messages;
    std::vector<bool> registrationSwitches;
};

// What was sent, cancelled and cleared; sends answer with the id unless told to answer 0, and
// cancels throw while told to.
class RecordingLocalNotifications final : public Core::Platform::ILocalNotificationsPlugin {
public:
    int Send(const Core::Platform::LocalNotificationRequest& request) override {
        sent.push_back(request);
        return refuseSends ? 0 : request.id;
    }
    void Cancel(int id) override {
        cancelled.push_back(id);
        if (failCancels) throw std::runtime_error("plug-in failure");
    }
    void ClearAll() override { ++clears; }

    std::vector<Core::Platform::LocalNotificationRequest> sent;
    std::vector<int> cancelled;
    int clears = 0;
    bool refuseSends = false;
    bool failCancels = false;
};

// Translations are the key behind "tr:".
class PrefixLocalisation final : public Core::Service, public Localisation::ILocalisationManager {
    TINTORA_LOCATOR_CLASS(Tintora::NotificationsTests::PrefixLocalisation)
    TINTORA_SERVICE_BIND(Tintora::Localisation::ILocalisationManager)
public:
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    std::string GetTranslation(std::string_view key, const std::vector<std::string>&) const override {
        return "tr:" + std::string(key);
    }
    std::string GetTranslationByLanguage(std::string_view key, std::string_view,
                                         const std::vector<std::string>&) const override {
        return "tr:" + std::string(key);
    }
    Engine::EventSource<>& CurrentLanguageChanged() override { return _changed; }
    std::vector<Localisation::Language> GetAllLanguages() const override { return {}; }
    void SetCurrentLanguage(const std::string&) override {}
    std::optional<Localisation::Language> GetCurrentLanguage() const override { return std::nullopt; }
    const Localisation::LocalisationLanguageData* getLocalisationLanguageData(std::string_view) const override {
        return nullptr;
    }
    const std::vector<std::string>* GetLocalisedFontsTable() const override { return nullptr; }

private:
    Engine::EventSource<> _changed;
};

class NotificationsTest : public ConsentTests::ConsentTest {
protected:
    NotificationsTest() { UseNotificationSdks(); }

    // A new launch: the data folder and the SDK stand-ins stay the test's.
    void Relaunch() {
        ConsentTest::Relaunch();
        UseNotificationSdks();
    }

    void UseNotificationSdks() {
        Core::Platform::UseRunNotificationPlatformSdk(platform);
        Core::Platform::UseRunFirebaseMessagingSdk(messaging);
        Core::Platform::UseRunLocalNotificationsPlugin(localNotifications);
    }

    std::shared_ptr<ScriptedNotificationPlatform> platform = std::make_shared<ScriptedNotificationPlatform>();
    std::shared_ptr<ScriptedMessaging> messaging = std::make_shared<ScriptedMessaging>();
    std::shared_ptr<RecordingLocalNotifications> localNotifications = std::make_shared<RecordingLocalNotifications>();
};

}  // namespace Tintora::NotificationsTests
