#pragma once
// The project's identity and support settings: its short code, the contact addresses, which log
// levels a support mail carries, and for each store the app's id there with its released and
// minimum versions.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Support {

struct ProjectConfigConfig : Core::ServiceConfig {
    static constexpr const char* NoVersion = "0.0.0";

    struct ProjectStoreConfig {
        // A STORE member name, any letter case.
        std::string StoreStringID;
        std::string AppID;
        std::string VersionReleased = NoVersion;
        std::string VersionMinimum = NoVersion;
        TINTORA_RECORD(ProjectStoreConfig, StoreStringID, AppID, VersionReleased, VersionMinimum)
    };

    // Four characters by convention, unique among the studio's projects.
    std::string ProjectCode;
    std::string GDPRForgetMeWebglClickUrl;
    bool IncludeLogs = true;
    bool LogInfo = false;
    bool LogWarnings = true;
    bool LogError = true;
    bool LogException = true;
    std::string GDPREmail = "privacy@tintora.invalid";
    std::string SupportEmail = "support@tintora.invalid";
    std::string SupportForm = "https://tintora.invalid/support";
    std::vector<ProjectStoreConfig> StoresConfigs;
    TINTORA_RECORD(ProjectConfigConfig, RemoteVarID, ProjectCode, GDPRForgetMeWebglClickUrl, IncludeLogs, LogInfo,
                   LogWarnings, LogError, LogException, GDPREmail, SupportEmail, SupportForm, StoresConfigs)
};

}  // namespace Tintora::Support
