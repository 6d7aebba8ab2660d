#pragma once
// Schedules the configured local notifications by token through the device's local-notification
// plug-in. Each send picks the token's next unused title and text pair (in list order, or at
// random), translates it, and remembers in the preferences which pairs were used; a token whose
// pairs were all used starts over. A pair counts as used once its notification fired: sending a
// token again, or cancelling it, frees the pair of a notification that had not fired yet, so an
// unseen text is offered again, and a seen one is not offered before the others. Once the player
// is forgotten, what was scheduled is cleared and nothing more is scheduled or stored in the run.

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "notifications/ILocalNotificationService.h"
#include "notifications/LocalNotificationConfig.h"
#include "notifications/NotificationTextRotation.h"
#include "platform/notifications/ILocalNotificationsPlugin.h"

namespace Tintora::Notifications {

class LocalNotificationService final : public Core::ServiceWithConfig<LocalNotificationConfig>,
                                       public ILocalNotificationService {
    TINTORA_LOCATOR_CLASS(Tintora::Notifications::LocalNotificationService)
    TINTORA_SERVICE_BIND(Tintora::Notifications::ILocalNotificationService)
    TINTORA_INJECT_SERVICES(LocalNotificationService, Core::ServiceWithConfig<LocalNotificationConfig>,
                            TINTORA_INJECT_PRIVATE(_localisationManager))
public:
    static constexpr const char* Channel = "default";
    static constexpr const char* FallbackTitle = "Title";
    static constexpr const char* FallbackMessage = "Message";

    void Load() override;
    bool IsLoaded() const override { return ServiceWithConfig::IsLoaded(); }
    void OnDestroy() override;

    void SendOneTimeNotification(const std::string& nToken, Engine::TimeSpan delay) override;
    void CancelNotification(const std::string& nToken) override;
    void ClearAllNotifications() override;

private:
    using Notification = LocalNotificationConfig::LocalNotificationObject;

    // The entry's place in the config, or none.
    std::optional<size_t> FindNotification(const std::string& token) const;
    std::optional<int> PickTextPair(const Notification& notification) const;
    std::string TitleOf(const Notification& notification, int pairIndex) const;
    std::string MessageOf(const Notification& notification, int pairIndex) const;
    std::string Translate(const std::string& key) const;
    void CancelInPlugin(int id, const char* failureWarning);
    Core::Platform::ILocalNotificationsPlugin& Plugin();
    void ForgetPlayer();

    Engine::Ref<Localisation::ILocalisationManager> _localisationManager;
    std::shared_ptr<Core::Platform::ILocalNotificationsPlugin> _plugin;
    Engine::SubscriptionId _forgetSubscription = 0;
    bool _playerForgotten = false;
};

// A colour's channels in 8 bits: each clamped to 0..1, times 255, rounded half to even.
Engine::Color32 ToColor32(const LocalNotificationConfig::NotificationColor& color);

}  // namespace Tintora::Notifications
