#pragma once
// The library once the player asked to be forgotten or not to be tracked: it records and
// uploads nothing; its only work is the forget-me request, sent at every start until the
// collect endpoint accepted it.

#include <memory>
#include <string>
#include <vector>

#include "analytics/events/ForgetMeDocument.h"
#include "analytics/events/ForgetMeRequest.h"
#include "analytics/events/GameEventTDL.h"
#include "analytics/events/TDLBase.h"
#include "engine/tasks/Task.h"

namespace Tintora::TintoraDL {

// What the non-tracking implementation takes from the facade it serves.
class INonTrackingHost {
public:
    virtual ~INonTrackingHost() = default;
    // A new session: new session id, session configuration, session times, event number 0.
    virtual void NewSession() = 0;
    virtual void RaiseSessionConfigured(bool configured) = 0;
    // The facts of a forget-me document at this moment (time, session, user, platform, ...).
    virtual ForgetMeFields ForgetMeFieldsNow() = 0;
};

class TDLNonTracking final : public TDLBase {
public:
    // The forget-me request is shared with the facade, which also resends kept requests when
    // a tracking implementation starts.
    TDLNonTracking(INonTrackingHost& host, std::shared_ptr<ForgetMeRequest> forgetMe,
                   std::shared_ptr<IEventLibraryLog> log);

    void PauseStatusChanged(bool) override {}
    void Shutdown() override {}
    void StartSDK(bool newPlayer) override;
    void StopSDK() override { _started = false; }
    // Nothing is stored or sent.
    EventAction RecordEvent(const GameEventTDL& gameEvent) override { return EventAction::CreateEmpty(gameEvent); }
    EventAction RecordEvent(const std::string& eventName) override {
        return EventAction::CreateEmpty(GameEventTDL(eventName));
    }
    EventAction RecordEvent(const std::string& eventName, const std::vector<GameEventTDL::Param>&) override {
        return EventAction::CreateEmpty(GameEventTDL(eventName));
    }
    void RecordPushNotification(const std::string&) override {}
    std::optional<GameEventTDL> TakeLaunchNotification() override { return std::nullopt; }
    void KeepLaunchNotification(GameEventTDL) override {}
    void RequestSessionConfiguration() override { _host.RaiseSessionConfigured(false); }
    Engine::Task<void> Upload() override { return Engine::Tasks::CompletedTask(); }
    void ClearPersistentData() override {}
    void ForgetMe() override;
    void StopTrackingMe() override;
    bool HasStarted() const override { return _started; }
    bool IsUploading() const override { return _forgetMe->IsUploading(); }
    bool Tracks() const override { return false; }

    // Held in memory only; nothing is recorded when they are set.
    std::string CrossGameUserID() const override { return _crossGameUserID; }
    void SetCrossGameUserID(const std::string& id) override { _crossGameUserID = id; }
    const std::string& PushNotificationToken() const override { return _pushNotificationToken; }
    void SetPushNotificationToken(const std::string& token) override { _pushNotificationToken = token; }
    const std::string& AndroidRegistrationID() const override { return _androidRegistrationID; }
    void SetAndroidRegistrationID(const std::string& id) override { _androidRegistrationID = id; }

private:
    std::string _crossGameUserID;
    std::string _pushNotificationToken;
    std::string _androidRegistrationID;
    INonTrackingHost& _host;
    std::shared_ptr<ForgetMeRequest> _forgetMe;
    std::shared_ptr<IEventLibraryLog> _log;
    bool _started = false;
};

}  // namespace Tintora::TintoraDL
