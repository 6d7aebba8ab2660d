#pragma once
// The tracking implementation: records events with their general fields into the event store,
// uploads the store in the background (every second in the first hour of lifetime and the first
// session, then at the settings' repeat rate), starts sessions and sends the default events of a
// start ("newPlayer" for a new player, "gameStarted", "clientDevice").

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/events/ActionStore.h"
#include "analytics/events/EventStore.h"
#include "analytics/events/EventStoreBatches.h"
#include "analytics/events/EventUpload.h"
#include "analytics/events/ExecutionCountManager.h"
#include "analytics/events/ImageMessageStore.h"
#include "analytics/events/TDLBase.h"
#include "engine/tasks/Cancellation.h"
#include "engine/time/DateTime.h"

namespace Tintora::TintoraDL {

class TDL;

class TDLImpl final : public TDLBase {
public:
    static constexpr const char* GameEndedEvent = "gameEnded";

    // Makes the event store, the action store, the image-message cache and the execution counts.
    explicit TDLImpl(TDL& tdl);
    ~TDLImpl() override;
    TDLImpl(const TDLImpl&) = delete;
    TDLImpl& operator=(const TDLImpl&) = delete;

    void PauseStatusChanged(bool pauseStatus) override;
    void Shutdown() override;
    void StartSDK(bool newPlayer) override;
    void StopSDK() override;
    // Throws std::logic_error before the start.
    EventAction RecordEvent(const GameEventTDL& gameEvent) override;
    EventAction RecordEvent(const std::string& eventName) override;
    EventAction RecordEvent(const std::string& eventName, const std::vector<GameEventTDL::Param>& eventParams) override;
    // Recorded at once when started; before the start it is kept as the launch notification
    // and recorded at the next session configuration.
    void RecordPushNotification(const std::string& payload) override;
    std::optional<GameEventTDL> TakeLaunchNotification() override { return std::exchange(_launchNotificationEvent, {}); }
    void KeepLaunchNotification(GameEventTDL launch) override { _launchNotificationEvent = std::move(launch); }
    void RequestSessionConfiguration() override;
    Engine::Task<void> Upload() override { return _upload->Upload(); }
    void ClearPersistentData() override;
    // Both stop a started implementation; the facade then switches to TDLNonTracking.
    void ForgetMe() override { StopSDK(); }
    void StopTrackingMe() override { StopSDK(); }
    bool HasStarted() const override { return _started; }
    bool IsUploading() const override { return _upload->IsUploading(); }
    bool Tracks() const override { return true; }

    static constexpr const char* CrossGameUserIDEmptyWarning = "CrossGameUserID cannot be null or empty";
    static constexpr const char* NotificationServicesEvent = "notificationServices";
    // Kept in the preferences; set, it records "tdlRegisterCrossGameUserID" when started.
    std::string CrossGameUserID() const override;
    void SetCrossGameUserID(const std::string& id) override;
    // Held in memory; a new value records "notificationServices" when started.
    const std::string& PushNotificationToken() const override { return _pushNotificationToken; }
    void SetPushNotificationToken(const std::string& token) override;
    const std::string& AndroidRegistrationID() const override { return _androidRegistrationId; }
    void SetAndroidRegistrationID(const std::string& id) override;

    const EventStore& Store() const { return *_store; }

private:
    void TriggerDefaultEvents();
    void SendGameStarted();
    void SendClientDevice();
    void RecordAndRun(const GameEventTDL& gameEvent);
    void RecordLaunchNotification();
    // Holds a new non-empty value and records it as "notificationServices" under `name`.
    void SetNotificationService(std::string& held, const char* name, const std::string& value);
    bool UploadsInBackground() const;
    Engine::Task<void> BackgroundUpload(Engine::CancellationToken token);

    TDL& _tdl;
    std::unique_ptr<EventStore> _store;
    std::shared_ptr<EventStoreBatches> _batches;
    std::unique_ptr<EventUpload> _upload;
    ActionStore _actions;
    ImageMessageStore _imageMessages;
    ExecutionCountManager _executionCounts;
    std::unique_ptr<Engine::CancellationTokenSource> _repeating;
    std::optional<Engine::DateTime> _lastActive;
    std::optional<GameEventTDL> _launchNotificationEvent;
    std::string _pushNotificationToken;
    std::string _androidRegistrationId;
    bool _started = false;
    bool _newPlayer = false;
    bool _hasSentDefaultEvents = false;
    int _retryAttempts = 0;
};

}  // namespace Tintora::TintoraDL
