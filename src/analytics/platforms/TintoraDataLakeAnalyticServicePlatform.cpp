/*
 * Hands analytics events to the TintoraDL event library after configuring and starting it.
 * TryToInit wraps StartLibrary, which builds the configuration, starts the library, passes on the
 * device ids and only then reports InitComplete. A failure on the way is logged and leaves the
 * platform uninited, so a later TryToInit runs the start again. TrackEvent relies on the library
 * pointer that StartLibrary sets.
 */
#include "analytics/platforms/TintoraDataLakeAnalyticServicePlatform.h"

#include <exception>
#include <stdexcept>

#include "analytics/events/TDLInstance.h"
#include "analytics/events/Utils.h"
#include "core/services/ServiceLocator.h"
#include "core/user/IUserInfoService.h"
#include "engine/Log.h"
#include "platform/DeviceIdentity.h"

namespace Tintora::Analytics {

namespace {

// There are no project settings in this build yet, so no project names a code.
std::optional<std::string> NoProjectCode() { return std::nullopt; }

}  // namespace

// A default provider is installed so that MakeConfiguration can call _projectCode without checking
// it.
TintoraDataLakeAnalyticServicePlatform::TintoraDataLakeAnalyticServicePlatform() : _projectCode(NoProjectCode) {}

void TintoraDataLakeAnalyticServicePlatform::LogDebug(const std::string& message) const {
    if (_analyticsManager) _analyticsManager->LogDebug(message, true);
}

void TintoraDataLakeAnalyticServicePlatform::TryToInit() {
    if (IsInited()) return;
    _analyticsManager = Core::ServiceLocator::Get<IAnalyticsManager>(true);
    LogDebug("TintoraDataLakeAnalyticServicePlatform init");
    try {
        StartLibrary();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("TintoraDataLakeAnalyticServicePlatform: init error ") + exception.what(), this);
    }
}

void TintoraDataLakeAnalyticServicePlatform::StartLibrary() {
    // An unusable host only causes a warning; the library is still started.
    if (!TintoraDL::Utils::NamesHost(CollectHost)) {
        Engine::Log::Warning("TintoraDataLakeAnalyticServicePlatform: the collect host '" + CollectHost +
                                 "' is not an http or https address; the event library can't upload its events",
                             this);
    }
    const TintoraDL::ConfigurationTDL config = MakeConfiguration();
    _library = TintoraDL::TDLInstance();
    // Ends the start before the pointer is used; TryToInit catches this and logs it.
    if (!_library) throw std::runtime_error("the event library is gone with the ending run");
    _library->StartSDK(config);
    if (GetDeviceAndAdIdByTDL) GiveDeviceAndAdvertisingIds();
    InitComplete();
    LogInitComplete();
}

TintoraDL::ConfigurationTDL TintoraDataLakeAnalyticServicePlatform::MakeConfiguration() const {
    TintoraDL::ConfigurationTDL config;
    // Without an analytics manager the user counts as no tester and gets the live environment.
    const bool tester = _analyticsManager && _analyticsManager->IsTesterUser();
    config.environmentKey = tester ? DevEnvironment : LiveEnvironment;
    config.useApplicationVersion = true;
    config.collectUrl = CollectUrl();
    config.hashSecret = HashSecret;
    // A project code takes precedence over the configured keys; a missing or empty one falls back
    // to them. Both keys are filled in either way, and environmentKey names the environment to
    // use: code "abc" gives "abc" plus DevKeySuffix and "abc" plus LiveKeySuffix.
    if (const std::optional<std::string> code = _projectCode(); code && !code->empty()) {
        config.environmentKeyDev = *code + std::string(DevKeySuffix);
        config.environmentKeyLive = *code + std::string(LiveKeySuffix);
    } else {
        config.environmentKeyDev = configuration.environmentKeyDev;
        config.environmentKeyLive = configuration.environmentKeyLive;
    }
    return config;
}

void TintoraDataLakeAnalyticServicePlatform::GiveDeviceAndAdvertisingIds() const {
    Core::Platform::IDeviceIdentity& device = Core::Platform::CurrentDeviceIdentity();
    _library->SetDeviceID(device.DeviceUniqueIdentifier());
    // The library, not this adapter, takes the answer: it may come after the adapter is gone.
    device.RequestAdvertisingIdentifierAsync(
        [library = _library](const std::string& advertisingId, bool, const std::string&) {
            library->SetAdvertisingID(advertisingId);
        });
}

void TintoraDataLakeAnalyticServicePlatform::LogInitComplete() const {
    const std::string ids = ", deviceID:" + _library->DeviceID() + ", sessionID:" + _library->SessionID();
    // The user service is needed only for this message: without it an error is logged, but the
    // platform stays inited.
    if (auto* userInfo = Core::ServiceLocator::Get<Core::IUserInfoService>(true)) {
        LogDebug("TintoraDataLakeAnalyticServicePlatform InitComplete. userID:" + userInfo->UserID() + ids);
        return;
    }
    Engine::Log::Error("TintoraDataLakeAnalyticServicePlatform: Can\u2019t get UserID, because IUserInfoService is null");
    LogDebug("TintoraDataLakeAnalyticServicePlatform InitComplete. userID: NULL" + ids);
}

void TintoraDataLakeAnalyticServicePlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    try {
        TintoraDL::GameEventTDL gameEvent(currentEvent.EventKey);
        // Values are passed on as they are, not turned into text as in the Facebook and Firebase
        // adapters.
        for (const auto& [key, value] : currentEvent.Parameters) gameEvent.AddParam(key, value);
        _library->RecordEvent(gameEvent).Run();
    } catch (const std::exception& exception) {
        Engine::Log::Error("TintoraDataLakeAnalyticServicePlatform: Exception", this);
        Engine::Log::Exception(exception, this);
        // Rethrown after logging, so the caller still learns that the event wasn't recorded.
        throw;
    }
}

}  // namespace Tintora::Analytics
