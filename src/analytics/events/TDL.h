#pragma once
// The event library's facade: started once with its configuration, it holds the identity and
// session fields every event carries and hands each operation to its current implementation,
// the tracking TDLImpl or, once the player asked to be forgotten or not to be tracked,
// TDLNonTracking. The choice is made from the privacy keys when the facade is made, so it
// survives restarts.
//
// The run's one facade is made by TDLInstance() together with its object (TDLObject), which
// lives for the whole run and passes on the pause, resume and destroy notices.
//
// Every call comes from the main thread, the only caller of the library, so the facade takes no
// lock: an implementation can't be swapped while another of these operations runs, and making
// the facade never waits on anything.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/events/CollectAddress.h"
#include "analytics/events/CollectRequestSettings.h"
#include "analytics/events/EventRecord.h"
#include "analytics/events/ITDL.h"
#include "analytics/events/LibraryLog.h"
#include "analytics/events/Settings.h"
#include "analytics/events/TDLBase.h"
#include "analytics/events/TDLNonTracking.h"
#include "engine/EventSource.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/time/DateTime.h"

namespace Tintora::TintoraDL {

class TDL final : public ITDL, private INonTrackingHost {
public:
    static constexpr std::string_view LifetimeKey = "TDL_LIFETIME";
    static constexpr std::string_view SessionsCountKey = "sessionsCount";
    static constexpr std::string_view CrossGameUserIdKey = "TDLSDK_CROSS_GAME_USER_ID";
    static constexpr int NoSessionsCount = -1;
    // Sessions counted before the upload may slow down to its repeat rate.
    static constexpr int SlowUploadFromSessionsCount = 2;
    static constexpr int FastUploadRateSeconds = 1;
    static constexpr int LifetimeStoreEverySeconds = 60;
    static constexpr const char* NotStartedError = "You must first start the SDK via the StartSDK method";

    using TimestampSource = std::function<std::optional<Engine::DateTime>()>;

    // Makes the settings with their defaults, starts the lifetime timer (when a loop runs) and
    // chooses the implementation from the privacy keys.
    TDL();
    ~TDL() override;
    TDL(const TDL&) = delete;
    TDL& operator=(const TDL&) = delete;

    // ITDL. A start without the user info service fails with an error.
    void StartSDK(const ConfigurationTDL& config) override;
    bool HasStarted() const override { return _delegated->HasStarted(); }
    const std::string& DeviceID() const override { return _deviceID; }
    void SetDeviceID(std::string deviceId) override { _deviceID = std::move(deviceId); }
    const std::string& AdvertisingID() const override { return _advertisingID; }
    void SetAdvertisingID(std::string advertisingId) override { _advertisingID = std::move(advertisingId); }
    const std::string& SessionID() const override { return _sessionID; }
    EventAction RecordEvent(const GameEventTDL& gameEvent) override { return _delegated->RecordEvent(gameEvent); }

    EventAction RecordEvent(const std::string& eventName) { return _delegated->RecordEvent(eventName); }
    EventAction RecordEvent(const std::string& eventName, const std::vector<GameEventTDL::Param>& eventParams) {
        return _delegated->RecordEvent(eventName, eventParams);
    }
    void RecordPushNotification(const std::string& payload) { _delegated->RecordPushNotification(payload); }
    std::string CrossGameUserID() const { return _delegated->CrossGameUserID(); }
    void SetCrossGameUserID(const std::string& id) { _delegated->SetCrossGameUserID(id); }
    const std::string& PushNotificationToken() const { return _delegated->PushNotificationToken(); }
    void SetPushNotificationToken(const std::string& token) { _delegated->SetPushNotificationToken(token); }
    const std::string& AndroidRegistrationID() const { return _delegated->AndroidRegistrationID(); }
    void SetAndroidRegistrationID(const std::string& id) { _delegated->SetAndroidRegistrationID(id); }
    void StopSDK() { _delegated->StopSDK(); }
    void NewSession() override;
    void RequestSessionConfiguration() { _delegated->RequestSessionConfiguration(); }
    Engine::Task<void> Upload() { return _delegated->Upload(); }
    bool IsUploading() const { return _delegated->IsUploading(); }
    void ClearPersistentData();
    void ForgetMe() override;
    void StopTrackingMe();

    // The pause and resume notices of the facade's object, and its end.
    void ApplicationPaused(bool paused);
    void ObjectDestroyed();

    // 1 s during the first hour of lifetime and while fewer than two sessions were counted,
    // else BackgroundEventUploadRepeatRateSeconds.
    int GetBackgroundEventUploadRepeatRateSeconds() const;
    int Lifetime() const { return _lifetime; }

    // True: events carry no time stamp (the collector stamps them); false: the current UTC time.
    void UseCollectTimestamp(bool useCollect);
    void SetTimestampFunc(TimestampSource source) { _timestampFunc = std::move(source); }
    std::optional<std::string> GetCurrentTimestamp() const;

    // The user id, taken from the user info service while it is empty.
    const std::string& UserID();
    // The general fields of the next event, which counts it in the session.
    GeneralFields NextEventFields();

    const CollectEndpoint& Endpoint() const { return _endpoint; }
    // False while the collect URL names no host: events are then kept on the device only.
    bool CanUpload() const { return _canUpload; }
    CollectRequestSettings RequestSettings() const;
    const TDLBase& Delegated() const { return *_delegated; }

    Engine::EventSource<> OnNewSession;
    Engine::EventSource<bool> OnSessionConfigured;

    TintoraDL::Settings Settings;
    std::string GameDeviceID;
    std::string ExternalID;
    std::string GameLanguage;
    std::string Vendor;
    int UserLevel = 0;
    std::string GameNetwork;
    std::string ClientVersion;
    std::string Platform;
    int EventNumber = 0;

private:
    void RaiseSessionConfigured(bool configured) override { OnSessionConfigured.Raise(configured); }
    ForgetMeFields ForgetMeFieldsNow() override;

    std::unique_ptr<TDLBase> MakeImplementation(bool tracking);
    void Replace(bool tracking);
    // Forget-me and stop-tracking: once only, guarded by their key.
    void SwitchToNonTracking(std::string_view guardKey, void (TDLBase::*request)());
    void TakeConfiguration(const ConfigurationTDL& config);
    // A new player starts tracked: the session keys and the privacy flags of the last one go.
    bool ForgetNewPlayersPast(bool tracking);
    Engine::Task<void> LifeTimeTimer(Engine::CancellationToken token);

    std::shared_ptr<LibraryLog> _log = std::make_shared<LibraryLog>();
    CollectEndpoint _endpoint;
    std::shared_ptr<ForgetMeRequest> _forgetMe;
    std::unique_ptr<TDLBase> _delegated;
    // The implementation replaced last, kept while its last upload may still run.
    std::unique_ptr<TDLBase> _retired;
    TimestampSource _timestampFunc;
    Engine::CancellationTokenSource _alive;
    int _lifetime = 0;
    bool _canUpload = false;
    std::string _deviceID;
    std::string _advertisingID;
    std::string _sessionID;
    std::string _userID;
};

}  // namespace Tintora::TintoraDL
