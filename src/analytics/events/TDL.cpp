/*
 * Fronts the library with one implementation at a time, tracking or non-tracking, and holds what
 * outlives a change between them: endpoint, user, session, event counter and forget-me request.
 * The constructor picks the first implementation from the stored privacy flags. StartSDK,
 * ForgetMe, StopTrackingMe and ClearPersistentData may exchange it through Replace.
 * Implementations receive a reference to this object, while NextEventFields and ForgetMeFieldsNow
 * gather the current values for outgoing records.
 */
#include "analytics/events/TDL.h"

#include <array>
#include <span>
#include <stdexcept>

#include "analytics/events/ClientInfo.h"
#include "analytics/events/Logger.h"
#include "analytics/events/PrivacyKeys.h"
#include "analytics/events/TDLImpl.h"
#include "analytics/events/Utils.h"
#include "core/services/ServiceLocator.h"
#include "core/user/IUserInfoService.h"
#include "engine/Guid.h"
#include "engine/Loop.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/tasks/TaskWaits.h"
#include "platform/AppVersion.h"

namespace Tintora::TintoraDL {
namespace {

using Engine::Preferences;

constexpr std::array<std::string_view, 3> PrivacyFlags = {PrivacyKeys::ForgetMe, PrivacyKeys::Forgotten,
                                                          PrivacyKeys::StopTrackingMe};
constexpr std::array<std::string_view, 3> NewPlayerKeys = {EventRecord::FirstSessionKey, EventRecord::LastSessionKey,
                                                           TDL::CrossGameUserIdKey};
// The forget-me documents not yet accepted, kept apart from the preferences (see PendingForgetMe).
constexpr std::string_view ForgetMeFolder = "tdlsdk/forget";
constexpr double LifetimeStepSeconds = 1.0;

// The presence of a key is enough, whatever its value, unlike PrivacyKeys::IsSet, which wants 1.
bool AnyPrivacyFlag() {
    for (std::string_view key : PrivacyFlags) {
        if (Preferences::HasKey(key)) return true;
    }
    return false;
}

void DeleteKeys(std::span<const std::string_view> keys) {
    for (std::string_view key : keys) Preferences::DeleteKey(key);
}

std::optional<Engine::DateTime> CurrentUtcTime() { return Engine::DateTime::UtcNow(); }

// Takes the clock directly and not _timestampFunc, so the session keys get a time even after
// UseCollectTimestamp(true).
std::string SessionTimeText() { return EventRecord::FormatTimestamp(Engine::DateTime::UtcNow()).value_or(""); }

}  // namespace

TDL::TDL() : _timestampFunc(CurrentUtcTime) {
    // Must exist before MakeImplementation, which hands it to a non-tracking implementation.
    // StartSDK makes it again once the endpoint is configured.
    _forgetMe = std::make_shared<ForgetMeRequest>(Engine::PersistentFolder::Root() / ForgetMeFolder, _endpoint,
                                                  RequestSettings(), _log);
    if (Engine::Loop::Current()) {
        LifeTimeTimer(_alive.Token());
    } else {
        Logger::LogWarning("No frame loop runs: the lifetime is not counted in this run");
    }
    _delegated = MakeImplementation(!AnyPrivacyFlag());
}

TDL::~TDL() {
    _alive.Cancel();
    // Both implementations were given a reference to this object, so they are released while its
    // members still exist.
    _delegated.reset();
    _retired.reset();
}

std::unique_ptr<TDLBase> TDL::MakeImplementation(bool tracking) {
    if (!tracking) return std::make_unique<TDLNonTracking>(static_cast<INonTrackingHost&>(*this), _forgetMe, _log);
    // Two tracking implementations would share the store's files.
    if (_retired && _retired->Tracks()) _retired.reset();
    return std::make_unique<TDLImpl>(*this);
}

// Exchanges the implementation without starting the new one; callers decide about the start. The
// order matters: the values are read out while _delegated still points to the old implementation.
void TDL::Replace(bool tracking) {
    // The push token, the registration id and a launch notification live in the implementation's
    // memory only: the new one holds them too, so what came before the start reaches its session.
    const std::string pushToken = _delegated->PushNotificationToken();
    const std::string registrationId = _delegated->AndroidRegistrationID();
    std::optional<GameEventTDL> launch = _delegated->TakeLaunchNotification();
    // The old implementation stays alive here after it is replaced. Moving it before
    // MakeImplementation runs lets that method release a tracking one before it makes another.
    _retired = std::move(_delegated);
    _delegated = MakeImplementation(tracking);
    _delegated->SetPushNotificationToken(pushToken);
    _delegated->SetAndroidRegistrationID(registrationId);
    if (launch) _delegated->KeepLaunchNotification(std::move(*launch));
}

// Order matters here: the configuration fills the endpoint before the forget-me request copies it
// into use, and the choice of mode comes before Replace. Without the user info service the start
// throws before anything is changed.
void TDL::StartSDK(const ConfigurationTDL& config) {
    auto* userInfo = Core::ServiceLocator::Get<Core::IUserInfoService>();
    if (!userInfo) {
        Logger::LogError("The user info service is not bound: the SDK can't start");
        throw std::runtime_error("TDL needs the user info service to start");
    }
    const bool newPlayer = userInfo->IsNewPlayer();
    _userID = userInfo->UserID();
    Logger::LogInfo((newPlayer ? "Starting TDL SDK with new user " : "Starting TDL SDK with existing user ") + _userID);
    TakeConfiguration(config);
    bool tracking = _delegated->Tracks();
    if (newPlayer) tracking = ForgetNewPlayersPast(tracking);
    // The requests go to the endpoint of this start: the forget-me request and an implementation
    // not started yet are made again with it.
    _forgetMe = std::make_shared<ForgetMeRequest>(Engine::PersistentFolder::Root() / ForgetMeFolder, _endpoint,
                                                  RequestSettings(), _log);
    // A repeated start in the same mode keeps the running implementation. A new player on a device
    // in non-tracking mode gets true here against a Tracks() of false, so the implementation is
    // exchanged even if it had started.
    if (!_delegated->HasStarted() || tracking != _delegated->Tracks()) Replace(tracking);
    _delegated->StartSDK(newPlayer);
    // Without a usable host, or without tracking, this start does not send the documents kept from
    // earlier runs.
    if (_delegated->Tracks() && _canUpload) _forgetMe->SendPending();
}

void TDL::TakeConfiguration(const ConfigurationTDL& config) {
    // Key 0 selects the development environment, every other number the live one.
    _endpoint.environmentKey = config.environmentKey == 0 ? config.environmentKeyDev : config.environmentKeyLive;
    _endpoint.collectURL = Utils::FixURL(config.collectUrl);
    _canUpload = Utils::NamesHost(_endpoint.collectURL);
    if (!_canUpload) {
        Logger::LogWarning("Collect URL " + _endpoint.collectURL +
                           " names no host: events are kept on the device and not uploaded");
    }
    // A platform set before the start is kept.
    if (Platform.empty()) Platform = ClientInfo::Platform();
    // An empty secret in the configuration leaves the one already held in place.
    if (!config.hashSecret.empty()) _endpoint.hashSecret = config.hashSecret;
    // The application's version takes precedence over config.clientVersion; if neither is given,
    // ClientVersion keeps its value.
    if (config.useApplicationVersion) {
        ClientVersion = Core::Platform::CurrentAppVersion();
    } else if (!config.clientVersion.empty()) {
        ClientVersion = config.clientVersion;
    }
}

// A new player starts with tracking, whatever a previous player on the device had chosen. The
// result is therefore true in both cases, and the old privacy flags are deleted when they had led
// to the non-tracking mode.
bool TDL::ForgetNewPlayersPast(bool tracking) {
    DeleteKeys(NewPlayerKeys);
    if (!tracking) DeleteKeys(PrivacyFlags);
    return true;
}

// The new id is set first, so the configuration request and the OnNewSession handlers already see
// it.
void TDL::NewSession() {
    _sessionID = Engine::Guid::NewGuid().ToString();
    Logger::LogInfo("Starting new session " + _sessionID);
    _delegated->RequestSessionConfiguration();
    // Written once and then left alone until the new-player keys are deleted; the last-session key
    // below changes with each session.
    if (!Preferences::HasKey(EventRecord::FirstSessionKey)) {
        Preferences::SetString(EventRecord::FirstSessionKey, SessionTimeText());
    }
    Preferences::SetString(EventRecord::LastSessionKey, SessionTimeText());
    OnNewSession.Raise();
    // Reset after the handlers have run: an event numbered during Raise continues the old count,
    // and the first one after this line gets 1.
    EventNumber = 0;
}

void TDL::ClearPersistentData() {
    if (_delegated->HasStarted()) Logger::LogWarning("SDK has not been stopped before clearing persistent data");
    DeleteKeys(NewPlayerKeys);
    DeleteKeys(PrivacyFlags);
    Preferences::DeleteKey(PrivacyKeys::AdvertisingId);
    Preferences::DeleteKey(ActionStore::SaltKey);
    _delegated->ClearPersistentData();
    // The flags are gone by now, so tracking is allowed again. The new implementation is not
    // started here; that takes another StartSDK.
    if (!_delegated->Tracks()) Replace(true);
}

void TDL::ForgetMe() { SwitchToNonTracking(PrivacyKeys::ForgetMe, &TDLBase::ForgetMe); }

void TDL::StopTrackingMe() { SwitchToNonTracking(PrivacyKeys::StopTrackingMe, &TDLBase::StopTrackingMe); }

// Sends the same request to two implementations: first to the current one, so that it can stop,
// then to the non-tracking one that takes its place. ForgetMe and StopTrackingMe pass different
// guard keys, so each is blocked by its own key.
void TDL::SwitchToNonTracking(std::string_view guardKey, void (TDLBase::*request)()) {
    if (Preferences::HasKey(guardKey)) return;
    // Read before the request, because the request stops a started implementation and the answer
    // would be lost.
    const bool wasStarted = _delegated->HasStarted();
    // A started tracking implementation stops here, recording "gameEnded" and uploading it.
    ((*_delegated).*request)();
    Replace(false);
    // The false says that this is no new player.
    if (wasStarted) _delegated->StartSDK(false);
    // The guard key is set only now, so the start above sent no request of its own.
    ((*_delegated).*request)();
}

void TDL::ApplicationPaused(bool paused) {
    if (paused) {
        // Saved at this point because a mobile system may end a paused app without another call. A
        // failure is logged, and the pause is still passed on.
        if (const Engine::FileResult saved = Preferences::Save(); !saved) {
            Logger::LogWarning("Failed to save the preferences on pause: " + saved.error);
        }
    }
    _delegated->PauseStatusChanged(paused);
}

void TDL::ObjectDestroyed() {
    if (const Engine::FileResult saved = Preferences::Save(); !saved) {
        Logger::LogWarning("Failed to save the preferences at the end: " + saved.error);
    }
    _delegated->Shutdown();
    _alive.Cancel();
}

int TDL::GetBackgroundEventUploadRepeatRateSeconds() const {
    // With the default limit of 3600, a lifetime of 3599 still counts as the first hour and 3600
    // does not. The configured rate, 60 seconds by default, applies only when the session count
    // has also reached its threshold.
    const bool firstHour = _lifetime < Settings.TimeSendEventsEverySecondInSeconds;
    const bool firstSession = Preferences::GetInt(SessionsCountKey, NoSessionsCount) < SlowUploadFromSessionsCount;
    return firstHour || firstSession ? FastUploadRateSeconds : Settings.BackgroundEventUploadRepeatRateSeconds;
}

void TDL::UseCollectTimestamp(bool useCollect) {
    if (useCollect) {
        // Supplies no time at all, which GetCurrentTimestamp passes on as an empty optional.
        _timestampFunc = [] { return std::optional<Engine::DateTime>(); };
    } else {
        _timestampFunc = CurrentUtcTime;
    }
}

std::optional<std::string> TDL::GetCurrentTimestamp() const {
    return EventRecord::FormatTimestamp(_timestampFunc ? _timestampFunc() : std::nullopt);
}

const std::string& TDL::UserID() {
    // Covers calls made before StartSDK. If no service is bound the id stays empty, and the next
    // call tries again.
    if (_userID.empty()) {
        if (auto* userInfo = Core::ServiceLocator::Get<Core::IUserInfoService>()) _userID = userInfo->UserID();
    }
    return _userID;
}

GeneralFields TDL::NextEventFields() {
    GeneralFields fields;
    fields.userID = UserID();
    fields.sessionID = _sessionID;
    // Each call uses up a number, so calling this without recording an event leaves a gap in the
    // session's count.
    fields.eventNumber = ++EventNumber;
    fields.deviceID = _deviceID;
    fields.gameDeviceID = GameDeviceID;
    fields.externalID = ExternalID;
    fields.advertisingID = _advertisingID;
    fields.gameNetwork = GameNetwork;
    fields.clientVersion = ClientVersion;
    fields.eventTimestamp = GetCurrentTimestamp();
    fields.platform = Platform;
    fields.gameLanguage = GameLanguage;
    fields.vendor = Vendor;
    return fields;
}

// Copies the values as they are now. Later changes to Settings reach the forget-me request only
// when StartSDK makes it again.
CollectRequestSettings TDL::RequestSettings() const {
    CollectRequestSettings settings;
    settings.HttpRequestRetryDelaySeconds = Settings.HttpRequestRetryDelaySeconds;
    settings.HttpRequestMaxRetries = Settings.HttpRequestMaxRetries;
    settings.HttpRequestCollectTimeoutSeconds = Settings.HttpRequestCollectTimeoutSeconds;
    return settings;
}

ForgetMeFields TDL::ForgetMeFieldsNow() {
    ForgetMeFields fields;
    fields.eventTimestamp = GetCurrentTimestamp();
    fields.sessionID = _sessionID;
    fields.userID = UserID();
    fields.platform = Platform;
    // Before "::" only types and namespaces are looked up, so this names the class although the
    // object has a member called Settings.
    fields.sdkVersion = std::string(Settings::SDK_VERSION);
    // Comes from the preferences, whereas NextEventFields uses the id held in memory.
    fields.advertisingId = Preferences::GetString(PrivacyKeys::AdvertisingId);
    return fields;
}

Engine::Task<void> TDL::LifeTimeTimer(Engine::CancellationToken token) {
    // Continues the count of earlier runs, so the limit applies to playing time across runs and
    // not to one session.
    _lifetime = Preferences::GetInt(LifetimeKey, 0);
    while (_lifetime < Settings.TimeSendEventsEverySecondInSeconds) {
        ++_lifetime;
        // Stored only at multiples of the interval to spare writes; a run that ends in between
        // loses the seconds counted since the last store.
        if (_lifetime % LifetimeStoreEverySeconds == 0) Preferences::SetInt(LifetimeKey, _lifetime);
        co_await Engine::Tasks::DelayRealSeconds(LifetimeStepSeconds, token);
    }
}

}  // namespace Tintora::TintoraDL
