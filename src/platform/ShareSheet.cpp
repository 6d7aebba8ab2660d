#include "platform/ShareSheet.h"

#include <string>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"

namespace Tintora::Core::Platform {

IShareSheet*& ShareSheetSlot() { return Engine::DefaultedSlot<IShareSheet, DesktopShareSheet>(); }

bool DesktopShareSheet::ShareFile(const std::filesystem::path& file, std::string_view shareType) {
    const auto bytes = Engine::Files::ReadBytes(file);
    if (!bytes) {
        Engine::Log::Error("DesktopShareSheet: can't share " + file.string() + ": " + bytes.error);
        return false;
    }
    const std::string name = file.filename().string();
    const auto target = Engine::PersistentFolder::Resolve(std::string(OutboxFolder) + "/" + name);
    if (!target) return false;
    if (!Engine::Files::CreateDirectories(target->parent_path())) return false;
    if (!Engine::Files::WriteBytesAtomic(*target, bytes.value)) return false;
    Engine::Log::Info("DesktopShareSheet: shared " + std::string(shareType) + " " + target->string());
    return true;
}

}  // namespace Tintora::Core::Platform
