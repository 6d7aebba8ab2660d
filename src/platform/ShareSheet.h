#pragma once
// The platform's share sheet: it is handed a text or a file and shows the system's sharing
// choices; what the player picks is not reported back. The program reaches it through
// CurrentShareSheet(), the desktop stand-in unless a test installs another for a scope
// (ScopedShareSheet).
//
// The desktop stand-in writes what is shared into the outbox (see share/Outbox.h): a copy of the
// file, or the text as a ".txt" file, and logs where it went.

#include <filesystem>
#include <string_view>

#include "engine/ScopedReplacement.h"

namespace Tintora::Core::Platform {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    // shareType: "photo" or "video". False, with an error log, when the file can't be shared.
    virtual bool ShareFile(const std::filesystem::path& file, std::string_view shareType) = 0;
    // False, with an error log, when the text can't be shared.
    virtual bool ShareText(std::string_view text) = 0;
};

class DesktopShareSheet final : public IShareSheet {
public:
    static constexpr const char* TextFileName = "text.txt";
    bool ShareFile(const std::filesystem::path& file, std::string_view shareType) override;
    bool ShareText(std::string_view text) override;
};

IShareSheet*& ShareSheetSlot();
inline IShareSheet& CurrentShareSheet() { return *ShareSheetSlot(); }
using ScopedShareSheet = Engine::ScopedReplacement<IShareSheet, &ShareSheetSlot>;

}  // namespace Tintora::Core::Platform
