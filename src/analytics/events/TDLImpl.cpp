/*
 * Records events into the store and uploads them in a background loop. Its own events, like the
 * caller's, end in RecordEvent, which takes the general fields from the facade, composes the event
 * and stores it. StartSDK sets _started, has the facade open a session and then starts the loop;
 * StopSDK undoes this after a last event. RequestSessionConfiguration records what waited for the
 * session: a kept push notification and the default events.
 */
#include "analytics/events/TDLImpl.h"

#include <stdexcept>

#include "analytics/events/ClientInfo.h"
#include "analytics/events/EventRecord.h"
#include "analytics/events/EventStoreFolder.h"
#include "analytics/events/Logger.h"
#include "analytics/events/PushNotificationEvent.h"
#include "analytics/events/TDL.h"
#include "engine/io/Preferences.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Clock.h"

namespace Tintora::TintoraDL {
namespace {

void LogWhenFailed(const Engine::FileResult& result, std::string_view what) {
    if (!result) Logger::LogWarning("Failed to clear the " + std::string(what) + ": " + result.error);
}

void AddWhenSet(GameEventTDL& gameEvent, std::string name, const std::string& value) {
    if (!value.empty()) gameEvent.AddParam(std::move(name), value);
}

}  // namespace

TDLImpl::TDLImpl(TDL& tdl)
    : _tdl(tdl),
      _store(MakeEventStore(tdl.Settings)),
      _batches(std::make_shared<EventStoreBatches>(*_store)),
      _actions(Settings::ACTIONS_STORAGE_PATH) {
    // The lambda reads _started at the moment it is called, so the upload sees a later stop; it
    // also ties the upload to this object's lifetime.
    _upload = std::make_unique<EventUpload>(_batches, tdl.Endpoint(), tdl.RequestSettings(), std::make_shared<LibraryLog>(),
                                            [this] { return _started; });
}

TDLImpl::~TDLImpl() {
    if (_repeating) _repeating->Cancel();
    // The upload goes first: it reads the store through _batches.
    _upload.reset();
}

// A resume opens a new session only when the pause lasted longer than the timeout, or when no
// pause was noted. With SessionTimeoutSeconds at 300, coming back after exactly 300 s keeps the
// session and anything longer starts another.
void TDLImpl::PauseStatusChanged(bool pauseStatus) {
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    if (pauseStatus) {
        _lastActive = now;
        _store->FlushBuffers();
        return;
    }
    // Widened before the multiplication, so the product is 64-bit whatever the type of the tick
    // constant.
    const int64_t timeoutTicks = int64_t(_tdl.Settings.SessionTimeoutSeconds) * Engine::TicksPerSecond;
    if (_lastActive && (now - *_lastActive).Ticks() <= timeoutTicks) return;
    _retryAttempts = 0;
    _lastActive.reset();
    _tdl.NewSession();
}

void TDLImpl::Shutdown() {
    _store->FlushBuffers();
    _store->Dispose();
}

void TDLImpl::StartSDK(bool newPlayer) {
    // Set before the session is opened, because RecordEvent throws while it is false.
    _started = true;
    _newPlayer = newPlayer;
    if (newPlayer) {
        LogWhenFailed(_actions.Clear(), "action store");
        _hasSentDefaultEvents = false;
    }
    _retryAttempts = 0;
    _tdl.NewSession();
    if (!UploadsInBackground()) return;
    // A repeated start ends the earlier loop first; otherwise two loops would upload side by side.
    if (_repeating) _repeating->Cancel();
    _repeating = std::make_unique<Engine::CancellationTokenSource>();
    BackgroundUpload(_repeating->Token());
}

void TDLImpl::StopSDK() {
    if (!_started) {
        Logger::LogDebug("SDK not running");
        return;
    }
    Logger::LogInfo("Stopping TDL SDK");
    // Recorded while _started still holds, since RecordEvent would refuse it afterwards. The flags
    // are cleared last, so the next start sends its default events again.
    RecordAndRun(GameEventTDL(GameEndedEvent));
    if (_repeating) _repeating->Cancel();
    if (_tdl.CanUpload()) Upload();
    _started = false;
    _hasSentDefaultEvents = false;
    _newPlayer = false;
    _retryAttempts = 0;
}

EventAction TDLImpl::RecordEvent(const GameEventTDL& gameEvent) {
    // Checked before NextEventFields(), which counts the event in the session: a refused event
    // uses up no number.
    if (!_started) throw std::logic_error(TDL::NotStartedError);
    const std::string& name = gameEvent.EventName();
    const EventValue event = EventRecord::Compose(name, EventRecord::ParamsOf(gameEvent), _tdl.NextEventFields());
    EventRecord::Store(*_store, name, event);
    return EventAction::CreateEmpty(gameEvent);
}

EventAction TDLImpl::RecordEvent(const std::string& eventName) { return RecordEvent(GameEventTDL(eventName)); }

EventAction TDLImpl::RecordEvent(const std::string& eventName, const std::vector<GameEventTDL::Param>& eventParams) {
    GameEventTDL gameEvent(eventName);
    for (const auto& [key, value] : eventParams) gameEvent.AddParam(key, value);
    return RecordEvent(gameEvent);
}

// Before the start only one notification is kept, so a second payload replaces the first.
void TDLImpl::RecordPushNotification(const std::string& payload) {
    Logger::LogDebug("Received push notification: " + payload);
    GameEventTDL opened = PushNotificationEvent::FromPayload(payload);
    if (_started) {
        RecordAndRun(opened);
    } else {
        _launchNotificationEvent = std::move(opened);
    }
}

std::string TDLImpl::CrossGameUserID() const { return Engine::Preferences::GetString(TDL::CrossGameUserIdKey); }

void TDLImpl::SetCrossGameUserID(const std::string& id) {
    if (id.empty()) {
        Logger::LogWarning(CrossGameUserIDEmptyWarning);
        return;
    }
    // Stored before the event and whether started or not; an id set early still reaches the
    // collector in "gameStarted". Unlike the push token, the same id set twice is recorded twice.
    Engine::Preferences::SetString(TDL::CrossGameUserIdKey, id);
    if (_started) RecordAndRun(GameEventTDL("tdlRegisterCrossGameUserID").AddParam("tdlCrossGameUserID", id));
}

void TDLImpl::SetPushNotificationToken(const std::string& token) {
    SetNotificationService(_pushNotificationToken, "pushNotificationToken", token);
}

void TDLImpl::SetAndroidRegistrationID(const std::string& id) {
    SetNotificationService(_androidRegistrationId, "androidRegistrationID", id);
}

// An empty or unchanged value is ignored, so setting token "a" twice records one event, and an
// empty one doesn't erase "a". The value is held only after recording: if that throws, the same
// value can be set again.
void TDLImpl::SetNotificationService(std::string& held, const char* name, const std::string& value) {
    if (value.empty() || value == held) return;
    if (_started) RecordAndRun(GameEventTDL(NotificationServicesEvent).AddParam(name, value));
    held = value;
}

void TDLImpl::RequestSessionConfiguration() {
    Logger::LogDebug("Requesting session configuration");
    // Listeners hear false, and hear it before the events below are recorded. The launch
    // notification goes ahead of the default events and so gets the lower event number.
    _tdl.OnSessionConfigured.Raise(false);
    RecordLaunchNotification();
    TriggerDefaultEvents();
    Logger::LogDebug("Session configured");
}

// A store that fails to clear is only logged, so the remaining ones are still cleared.
void TDLImpl::ClearPersistentData() {
    _store->ClearAll();
    LogWhenFailed(_actions.Clear(), "action store");
    LogWhenFailed(_imageMessages.Clear(), "image message cache");
    LogWhenFailed(_executionCounts.Clear(), "execution counts");
}

void TDLImpl::RecordLaunchNotification() {
    if (!_launchNotificationEvent) return;
    const GameEventTDL launch = std::move(*_launchNotificationEvent);
    // A moved-from optional still counts as filled; without the reset the next session
    // configuration would record the notification again.
    _launchNotificationEvent.reset();
    RecordAndRun(launch);
}

// Runs once per start, not per session. With all three settings on, a new player's first
// configuration records "newPlayer", "gameStarted" and "clientDevice"; a session opened after a
// long pause records none of them.
void TDLImpl::TriggerDefaultEvents() {
    if (_hasSentDefaultEvents) return;
    const Settings& settings = _tdl.Settings;
    if (settings.OnFirstRunSendNewPlayerEvent && _newPlayer) {
        Logger::LogDebug("Sending 'newPlayer' event");
        // No country code is ever known, so "userCountry" is never added.
        RecordAndRun(GameEventTDL("newPlayer"));
    }
    if (settings.OnInitSendGameStartedEvent) SendGameStarted();
    if (settings.OnInitSendClientDeviceEvent) SendClientDevice();
    _hasSentDefaultEvents = true;
}

void TDLImpl::SendGameStarted() {
    Logger::LogDebug("Sending 'gameStarted' event");
    GameEventTDL gameStarted("gameStarted");
    gameStarted.AddParam("clientVersion", _tdl.ClientVersion);
    AddWhenSet(gameStarted, "tdlCrossGameUserID", CrossGameUserID());
    AddWhenSet(gameStarted, "pushNotificationToken", _pushNotificationToken);
    AddWhenSet(gameStarted, "androidRegistrationID", _androidRegistrationId);
    RecordAndRun(gameStarted);
}

void TDLImpl::SendClientDevice() {
    Logger::LogDebug("Sending 'clientDevice' event");
    GameEventTDL clientDevice("clientDevice");
    clientDevice.AddParam("deviceName", ClientInfo::DeviceName())
        .AddParam("deviceType", ClientInfo::DeviceType())
        .AddParam("hardwareVersion", ClientInfo::DeviceModel())
        .AddParam("operatingSystem", ClientInfo::OperatingSystem())
        .AddParam("operatingSystemVersion", ClientInfo::OperatingSystemVersion())
        .AddParam("timezoneOffset", ClientInfo::TimezoneOffset())
        .AddParam("userLanguage", ClientInfo::LanguageCode());
    AddWhenSet(clientDevice, "manufacturer", ClientInfo::Manufacturer());
    RecordAndRun(clientDevice);
}

void TDLImpl::RecordAndRun(const GameEventTDL& gameEvent) { RecordEvent(gameEvent).Run(); }

bool TDLImpl::UploadsInBackground() const {
    return _started && _tdl.Settings.BackgroundEventUpload && _tdl.CanUpload();
}

// The upload is awaited before the delay, so the loop never overlaps its own uploads: one taking 3
// s at a rate of 1 s gives a start about every 4 s. The rate is asked for in each round and can
// change while the loop runs. Once the condition fails the loop is over, and only another StartSDK
// begins a new one.
Engine::Task<void> TDLImpl::BackgroundUpload(Engine::CancellationToken token) {
    co_await Engine::Tasks::DelayRealSeconds(_tdl.Settings.BackgroundEventUploadStartDelaySeconds, token);
    while (UploadsInBackground()) {
        Engine::Task<void> uploading = Upload();
        co_await uploading;
        // The destructor or a stop may have cancelled the loop during the upload, so this comes
        // before any member is read again.
        token.ThrowIfCancellationRequested();
        co_await Engine::Tasks::DelayRealSeconds(_tdl.GetBackgroundEventUploadRepeatRateSeconds(), token);
    }
}

}  // namespace Tintora::TintoraDL
