#include "platform/ShareSheet.h"

#include <cstdint>
#include <span>
#include <string>

#include "engine/Log.h"
#include "platform/share/Outbox.h"

namespace Tintora::Core::Platform {

IShareSheet*& ShareSheetSlot() { return Engine::DefaultedSlot<IShareSheet, DesktopShareSheet>(); }

bool DesktopShareSheet::ShareFile(const std::filesystem::path& file, std::string_view shareType) {
    const auto target = Outbox::Copy(file);
    if (!target) return false;
    const std::string kind = shareType.empty() ? std::string() : std::string(shareType) + " ";
    Engine::Log::Info("DesktopShareSheet: shared " + kind + target->string());
    return true;
}

bool DesktopShareSheet::ShareText(std::string_view text) {
    const auto bytes = std::as_bytes(std::span(text.data(), text.size()));
    const auto target = Outbox::Write(TextFileName, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!target) return false;
    Engine::Log::Info("DesktopShareSheet: shared text " + target->string());
    return true;
}

}  // namespace Tintora::Core::Platform
