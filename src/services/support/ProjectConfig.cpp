/*
 * Answers from the loaded configuration at every call and caches nothing. The contact texts are
 * trimmed on each read, while the app id and a non-empty version are returned as configured. The
 * per-store getters all go through CurrentStoreConfig, so they agree on one entry.
 */
#include "services/support/ProjectConfig.h"

#include "core/constants/ConstantsConvert.h"
#include "core/constants/StoreConstants.h"
#include "engine/Log.h"
#include "engine/text/AsciiText.h"

namespace Tintora::Support {
namespace {

std::string Trimmed(const std::string& text) { return std::string(Engine::AsciiText::Trim(text)); }

std::string VersionOrNone(const std::string& version) {
    // An entry may carry an empty version in spite of the field's default, so "" also becomes
    // "0.0.0".
    return version.empty() ? ProjectConfigConfig::NoVersion : version;
}

}  // namespace

void ProjectConfig::Load() {
    Engine::Log::Info("ProjectConfig: Load", this);
    LoadServiceConfig();
    // A missing code is only logged; loading still completes.
    if (ProjectCode().empty()) Engine::Log::Error(MissingCodeError, this);
    ServiceLoadingComplete();
}

std::string ProjectConfig::SupportEmail() const { return Trimmed(Config().SupportEmail); }
std::string ProjectConfig::SupportForm() const { return Trimmed(Config().SupportForm); }
std::string ProjectConfig::GDPREmail() const { return Trimmed(Config().GDPREmail); }
std::string ProjectConfig::GDPRForgetMeWebglClickUrl() const { return Trimmed(Config().GDPRForgetMeWebglClickUrl); }

// The pointer leads into the configuration's own list, so use it at once and don't keep it. Null
// means that no entry names the current store.
const ProjectConfigConfig::ProjectStoreConfig* ProjectConfig::CurrentStoreConfig() const {
    const STORE current = StoreConstants::GetCurrentStore();
    for (const ProjectConfigConfig::ProjectStoreConfig& store : Config().StoresConfigs) {
        if (ConstantsConvert::StringToStore(store.StoreStringID) == current) return &store;
    }
    return nullptr;
}

std::string ProjectConfig::AppID() const {
    const auto* store = CurrentStoreConfig();
    return store ? store->AppID : std::string();
}

std::string ProjectConfig::VersionReleased() const {
    const auto* store = CurrentStoreConfig();
    return store ? VersionOrNone(store->VersionReleased) : ProjectConfigConfig::NoVersion;
}

std::string ProjectConfig::VersionMinimum() const {
    const auto* store = CurrentStoreConfig();
    return store ? VersionOrNone(store->VersionMinimum) : ProjectConfigConfig::NoVersion;
}

}  // namespace Tintora::Support
