#pragma once
// The settings that tune the event library, with the defaults of a new object, and the fixed
// texts of the library: its version, where it keeps its files and how its upload addresses are
// formed. Making a Settings sets the library's log level to WARNING (DebugMode false).

#include <functional>
#include <string_view>

namespace Tintora::TintoraDL {

// Hands game parameters to triggered actions; none is set in this game.
using GameParametersHandler = std::function<void()>;

class Settings final {
public:
    static constexpr std::string_view SDK_VERSION = "tintora-tdl-1.0.0";
    // "{persistent_path}" stands for the app's persistent data folder.
    static constexpr std::string_view PersistentPathPlaceholder = "{persistent_path}";
    static constexpr std::string_view EVENT_STORAGE_PATH = "{persistent_path}/tdlsdk/events/";
    static constexpr std::string_view ACTIONS_STORAGE_PATH = "{persistent_path}/tdlsdk/actions/";
    static constexpr std::string_view LEGACY_SETTINGS_STORAGE_PATH = "{persistent_path}/GASettings.ini";
    static constexpr std::string_view EVENT_TIMESTAMP_FORMAT = "yyyy-MM-dd HH:mm:ss.fff";
    static constexpr std::string_view USERID_URL_PATTERN = "{host}/uuid";
    static constexpr std::string_view COLLECT_URL_PATTERN = "{host}?app_name={env_key}&bulk";
    static constexpr std::string_view COLLECT_HASH_URL_PATTERN = "{host}/{env_key}/bulk/hash/{hash}";

    Settings();

    bool DebugMode() const { return _debugMode; }
    // True sets the library's log level to DEBUG, false to WARNING.
    void SetDebugMode(bool debugMode);

private:
    bool _debugMode = false;

public:
    bool OnFirstRunSendNewPlayerEvent = true;
    bool OnInitSendClientDeviceEvent = true;
    bool OnInitSendGameStartedEvent = true;
    float HttpRequestRetryDelaySeconds = 2.0f;
    int HttpRequestMaxRetries = 5;
    int HttpRequestCollectTimeoutSeconds = 55;
    bool BackgroundEventUpload = true;
    int BackgroundEventUploadStartDelaySeconds = 0;
    int BackgroundEventUploadRepeatRateSeconds = 60;
    int TimeSendEventsEverySecondInSeconds = 3600;
    // Files (true) or memory (false) for the event store; the store's checks set it to false.
    bool UseEventStore = true;
    int SessionTimeoutSeconds = 600;
    int ImageCacheLimitMB = 50;
    int MaxConcurrentImageCacheFetches = 3;
    bool AdvertiserGdprUserConsent = false;
    bool AdvertiserGdprAgeRestrictedUser = false;
    bool MultipleActionsForEventTriggerEnabled = false;
    bool MultipleActionsForImageMessagesEnabled = false;
    GameParametersHandler DefaultGameParameterHandler;
    int HttpRequestConfigurationTimeoutSeconds = 30;
    int HttpRequestConfigurationMaxRetries = 5;
    int HttpRequestConfigurationRetryBackoffFactorSeconds = 5;
};

}  // namespace Tintora::TintoraDL
