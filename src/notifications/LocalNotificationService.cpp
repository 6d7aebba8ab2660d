/*
 * Schedules, replaces and cancels notifications, using an entry's place in the config to reach its
 * plug-in id and its token to reach its text rotation. A send frees the pair of a pending
 * notification, picks a pair, cancels the old notification, sends the new one and records it, in
 * that order. The rotation's state lives in the preferences, so separate rotation objects for one
 * token work on the same data. Once _playerForgotten is set, the three public notification calls
 * return at once.
 */
#include "notifications/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/contracts/ConsentEvents.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Preferences.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "platform/notifications/RunNotificationSdks.h"

namespace Tintora::Notifications {
namespace {

uint8_t Channel8(float value) {
    // Non-finite values become 0 before the clamp, because NaN would pass through it and has no
    // defined conversion to an integer. An infinite channel is therefore 0, not 255. For example,
    // 0.5 gives 127.5, which rounds to 128.
    const float clamped = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
}

void SavePreferences() {
    // A failed save is only logged; the caller carries on as if it had worked.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved.ok) {
        Engine::Log::Warning("LocalNotificationService: preferences not saved: " + saved.error);
    }
}

}  // namespace

Engine::Color32 ToColor32(const LocalNotificationConfig::NotificationColor& color) {
    return {Channel8(color.r), Channel8(color.g), Channel8(color.b), Channel8(color.a)};
}

void LocalNotificationService::Load() {
    Engine::Log::Info("LocalNotificationService: Load", this);
    LoadServiceConfig();
    // The handler captures a bare this, so the id is kept for OnDestroy to unsubscribe before the
    // object goes away.
    _forgetSubscription = Consent::UserForgetedEvent().Subscribe([this] { ForgetPlayer(); });
    ServiceLoadingComplete();
}

void LocalNotificationService::OnDestroy() {
    if (_forgetSubscription) Consent::UserForgetedEvent().Unsubscribe(_forgetSubscription);
    _forgetSubscription = 0;
    ServiceWithConfig::OnDestroy();
}

// The preferences are gone already; the reminders of the forgotten player go too, and the quit
// that follows schedules none.
void LocalNotificationService::ForgetPlayer() {
    // Set before the plug-in is called, so later sends are refused even if clearing throws.
    _playerForgotten = true;
    Plugin().ClearAll();
    Engine::Log::Info("LocalNotificationService: the player was forgotten; no more notifications this run", this);
}

Core::Platform::ILocalNotificationsPlugin& LocalNotificationService::Plugin() {
    // The plug-in is fetched on first use and kept for later calls.
    if (!_plugin) _plugin = Core::Platform::RunLocalNotificationsPlugin();
    return *_plugin;
}

std::optional<size_t> LocalNotificationService::FindNotification(const std::string& token) const {
    const auto& notifications = Config().Notifications;
    for (size_t i = 0; i < notifications.size(); ++i) {
        // The first match wins: of two entries with the same token, only the first can be sent or
        // cancelled.
        if (notifications[i].Token == token) return i;
    }
    return std::nullopt;
}

void LocalNotificationService::SendOneTimeNotification(const std::string& nToken, Engine::TimeSpan delay) {
    if (_playerForgotten) return;
    const std::optional<size_t> place = FindNotification(nToken);
    if (!place) {
        Engine::Log::Error("LocalNotificationService : can't find notification: " + nToken, this);
        return;
    }
    const Notification& notification = Config().Notifications[*place];
    NotificationTextRotation rotation(nToken, static_cast<int>(notification.TextList.size()));
    // The notification this one replaces: its text is offered again unless it was seen.
    rotation.FreeLastIfPending(Engine::DateTime::Now().Ticks());
    const std::optional<int> pair = PickTextPair(notification);
    if (!pair) return;
    // Place 0 gives id 1. Reordering the config changes the ids, so a notification scheduled under
    // the old order would then be cancelled through another token.
    const int id = static_cast<int>(*place) + 1;
    CancelInPlugin(id, "LocalNotificationService: SendOneTimeNotification CancelNotification catch error");

    Core::Platform::LocalNotificationRequest request;
    request.id = id;
    request.delay = delay;
    request.title = TitleOf(notification, *pair);
    request.message = MessageOf(notification, *pair);
    const Engine::Color32 color = ToColor32(notification.BGColor);
    request.red = color.r;
    request.green = color.g;
    request.blue = color.b;
    request.alpha = color.a;
    request.sound = notification.Sound;
    request.vibrate = notification.Vibrate;
    request.lights = notification.Lights;
    request.bigIcon = notification.BigIcon;
    request.soundName = notification.SoundName;
    request.channel = Channel;
    // A result of 0 is taken as not scheduled: the pair is not recorded and stays on offer, but
    // the freeing done above is still saved.
    if (Plugin().Send(request) == 0) {
        SavePreferences();
        return;
    }
    // The stored time is when the notification is due. Sent at 12:00 with a delay of two hours, it
    // stores 14:00: another send at 13:00 frees the pair, while one at 15:00 leaves it used.
    rotation.RecordSent(*pair, (Engine::DateTime::Now() + delay).Ticks());
    SavePreferences();
    Engine::Log::Info("LocalNotificationService: SendOneTimeNotification " + nToken + "  titleText: " + request.title +
                          "  messageText: " + request.message,
                      this);
}

std::optional<int> LocalNotificationService::PickTextPair(const Notification& notification) const {
    const int count = static_cast<int>(notification.TextList.size());
    const NotificationTextRotation rotation(notification.Token, count);
    // An empty list ends here, since neither search below could find an index in it.
    if (count == 0) {
        rotation.ForgetLastAndExpiry();
        Engine::Log::Warning("LocalNotificationService: Notification " + notification.Token + " missing text!", this);
        return std::nullopt;
    }
    // The reset guarantees at least one unused pair, which both searches below depend on. With
    // three pairs of which 0 and 2 are used, either search answers 1.
    if (rotation.AllUsed()) rotation.Reset();
    if (!notification.UseRandomText) {
        for (int index = 0; index < count; ++index) {
            if (!rotation.IsUsed(index)) return index;
        }
        return 0;  // unreachable: the reset left every pair unused
    }
    // Draws again until it hits an unused pair. This ends only because one exists; the fewer are
    // left, the more draws it may take.
    for (;;) {
        const int index = Engine::Random::Shared().RangeInt(0, count);
        if (!rotation.IsUsed(index)) return index;
    }
}

std::string LocalNotificationService::Translate(const std::string& key) const {
    if (const Localisation::ILocalisationManager* localisation = _localisationManager.Get()) {
        return localisation->GetTranslation(key);
    }
    Engine::Log::Warning("LocalNotificationService: no ILocalisationManager; the key " + key + " stands for its text", this);
    // Without a localisation service the player sees the key itself.
    return key;
}

// Tries the pair's own title key, then the entry's default key, then a fixed text that is not
// translated. The index must come from PickTextPair, as it is not checked against the list here.
std::string LocalNotificationService::TitleOf(const Notification& notification, int pairIndex) const {
    const auto& pair = notification.TextList[static_cast<size_t>(pairIndex)];
    if (!pair.Title.empty()) return Translate(pair.Title);
    if (!notification.DefaultTitle.empty()) return Translate(notification.DefaultTitle);
    Engine::Log::Warning(Engine::Format("LocalNotificationService : can't find title for notification: {0} id {1}",
                                        notification.Token, pairIndex),
                         this);
    return FallbackTitle;
}

std::string LocalNotificationService::MessageOf(const Notification& notification, int pairIndex) const {
    const auto& pair = notification.TextList[static_cast<size_t>(pairIndex)];
    if (!pair.Text.empty()) return Translate(pair.Text);
    Engine::Log::Warning(Engine::Format("LocalNotificationService : can't find text for notification: {0} id {1}",
                                        notification.Token, pairIndex),
                         this);
    return FallbackMessage;
}

// Exceptions stop here, including one from fetching the plug-in, so a failed cancel does not keep
// the caller from sending the replacement or updating the rotation.
void LocalNotificationService::CancelInPlugin(int id, const char* failureWarning) {
    try {
        Plugin().Cancel(id);
    } catch (const std::exception& error) {
        Engine::Log::Warning(failureWarning, this);
        Engine::Log::Info(std::string("LocalNotificationService: the plug-in's error: ") + error.what(), this);
    } catch (...) {
        Engine::Log::Warning(failureWarning, this);
    }
}

void LocalNotificationService::CancelNotification(const std::string& nToken) {
    if (_playerForgotten) return;
    const std::optional<size_t> place = FindNotification(nToken);
    // An unknown token is ignored without a log entry, unlike in a send.
    if (!place) return;
    CancelInPlugin(static_cast<int>(*place) + 1, "LocalNotificationService: CancelNotification catch error");
    const Notification& notification = Config().Notifications[*place];
    NotificationTextRotation rotation(nToken, static_cast<int>(notification.TextList.size()));
    rotation.FreeLastIfPending(Engine::DateTime::Now().Ticks());
    // The expiry goes only after the freeing, which needs it to tell a pending notification from
    // one that has fired.
    rotation.DeleteExpiry();
    SavePreferences();
}

void LocalNotificationService::ClearAllNotifications() {
    if (_playerForgotten) return;
    Plugin().ClearAll();
    for (const Notification& notification : Config().Notifications) {
        // Unlike a cancel, this also puts pairs already seen back on offer, so an entry used in
        // list order starts again from its first pair.
        NotificationTextRotation(notification.Token, static_cast<int>(notification.TextList.size())).Reset();
    }
    SavePreferences();
}

}  // namespace Tintora::Notifications
