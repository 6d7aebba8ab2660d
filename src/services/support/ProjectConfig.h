#pragma once
// The project settings as the support mail, the version audit and the store button read them.
// The store entry that counts is the first whose store name is the build's store; without one
// the app id is empty and both versions are "0.0.0". Loaded once, then only read.

#include <string>

#include "core/services/ServiceWithConfig.h"
#include "services/support/ProjectConfigConfig.h"

namespace Tintora::Support {

class ProjectConfig final : public Core::ServiceWithConfig<ProjectConfigConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Support::ProjectConfig)
    TINTORA_SERVICE_BIND(Tintora::Support::ProjectConfig)
public:
    static constexpr const char* MissingCodeError =
        "ProjectConfig : Load : Enter ProjectCode in projectConfig in Loader - CODE must be unique and 4 symbols lenght "
        ": sample ABCD";

    void Load() override;

    const std::string& ProjectCode() const { return Config().ProjectCode; }
    std::string SupportEmail() const;
    std::string SupportForm() const;
    std::string GDPREmail() const;
    std::string GDPRForgetMeWebglClickUrl() const;
    bool IncludeLogs() const { return Config().IncludeLogs; }
    bool LogInfo() const { return Config().LogInfo; }
    bool LogWarnings() const { return Config().LogWarnings; }
    bool LogError() const { return Config().LogError; }
    bool LogException() const { return Config().LogException; }

    std::string AppID() const;
    std::string VersionReleased() const;
    std::string VersionMinimum() const;

private:
    const ProjectConfigConfig::ProjectStoreConfig* CurrentStoreConfig() const;
};

}  // namespace Tintora::Support
