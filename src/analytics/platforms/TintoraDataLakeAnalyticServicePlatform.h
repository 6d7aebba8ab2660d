#pragma once
// The data-lake adapter: it starts the maker's event library with a configuration made here (the
// environment keys of the project, or of the template when the project names none), gives it
// the device and advertising ids, and records every event in it with all its parameters. The
// library keeps the events on the device and uploads them to the collect address.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/events/ITDL.h"
#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/contracts/IAnalyticsManager.h"

namespace Tintora::Analytics {

class TintoraDataLakeAnalyticServicePlatform final : public AnalyticsServicePlatform {
public:
    // The template's environment keys, used when the project has no code of its own.
    struct Configuration {
        std::string environmentKeyDev;
        std::string environmentKeyLive;
    };

    static constexpr std::string_view CollectPath = "/stat_core/tdlqueue.php";
    static constexpr std::string_view DevKeySuffix = "_dev";
    static constexpr std::string_view LiveKeySuffix = "_prod";
    static constexpr int DevEnvironment = 0;
    static constexpr int LiveEnvironment = 1;
    // Uploads are not signed.
    static constexpr const char* HashSecret = "";

    // The project's code, when the project settings are there and name one.
    using ProjectCodeLookup = std::function<std::optional<std::string>()>;

    TintoraDataLakeAnalyticServicePlatform();

    void TryToInit() override;
    bool CanTesterBeTracked() const override { return true; }

    // The collect script on CollectHost.
    std::string CollectUrl() const { return CollectHost + std::string(CollectPath); }
    void UseProjectCodeLookup(ProjectCodeLookup lookup) { _projectCode = std::move(lookup); }

    // Template settings.
    bool GetDeviceAndAdIdByTDL = true;
    Configuration configuration;
    // "https://" and the data-lake host, without a trailing "/".
    std::string CollectHost;

protected:
    void TrackEvent(const AnalyticsEvent& currentEvent) override;

private:
    void StartLibrary();
    TintoraDL::ConfigurationTDL MakeConfiguration() const;
    void GiveDeviceAndAdvertisingIds() const;
    void LogInitComplete() const;
    void LogDebug(const std::string& message) const;

    ProjectCodeLookup _projectCode;
    std::shared_ptr<TintoraDL::ITDL> _library;
    IAnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace Tintora::Analytics
