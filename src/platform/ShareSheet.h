#pragma once
// The platform's share sheet: it is handed one file and shows the system's sharing choices; what
// the player picks is not reported back. The program reaches it through CurrentShareSheet(),
// the desktop stand-in unless a test installs another for a scope (ScopedShareSheet).
//
// The desktop stand-in puts a copy of the file into the "Outbox" folder of the persistent folder
// (written atomically, replacing a copy of the same name) and logs where it went.

#include <filesystem>
#include <string_view>

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    // shareType: "photo" or "video". False, with an error log, when the file can't be shared.
    virtual bool ShareFile(const std::filesystem::path& file, std::string_view shareType) = 0;
};

class DesktopShareSheet final : public IShareSheet {
public:
    static constexpr const char* OutboxFolder = "Outbox";
    bool ShareFile(const std::filesystem::path& file, std::string_view shareType) override;
};

IShareSheet*& ShareSheetSlot();
inline IShareSheet& CurrentShareSheet() { return *ShareSheetSlot(); }
using ScopedShareSheet = Engine::ScopedReplacement<IShareSheet, &ShareSheetSlot>;

}  // namespace Tintora::Core::Platform
