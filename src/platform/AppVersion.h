#pragma once
// The running app's version name ("1.0.0"), as the store knows it. On a phone it comes from the
// installed package; the desktop build names its own. The program reaches it through
// CurrentAppVersion(), the desktop one unless a test installs another for a scope
// (ScopedAppVersion), for example a FixedAppVersion.

#include <string>
#include <utility>

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class IAppVersion {
public:
    virtual ~IAppVersion() = default;
    virtual std::string Version() const = 0;
};

class DesktopAppVersion final : public IAppVersion {
public:
    static constexpr const char* DesktopVersion = "1.0.0";
    std::string Version() const override { return DesktopVersion; }
};

// A version set by its owner.
class FixedAppVersion final : public IAppVersion {
public:
    explicit FixedAppVersion(std::string version) : _version(std::move(version)) {}
    std::string Version() const override { return _version; }
    void Set(std::string version) { _version = std::move(version); }

private:
    std::string _version;
};

IAppVersion*& AppVersionSlot();
inline std::string CurrentAppVersion() { return AppVersionSlot()->Version(); }
using ScopedAppVersion = Engine::ScopedReplacement<IAppVersion, &AppVersionSlot>;

}  // namespace Tintora::Core::Platform
