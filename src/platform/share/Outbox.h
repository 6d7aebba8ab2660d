#pragma once
// The desktop's stand-in for what leaves the device: the "Outbox" folder of the persistent
// folder. Everything shared is written there whole (atomically) under a name of its own: the
// name asked for, or with "-2", "-3", ... before its extension when that name is taken, so no
// share replaces an earlier one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tintora::Core::Platform {

class Outbox final {
public:
    static constexpr const char* Folder = "Outbox";
    // Names tried for one file before the share is refused.
    static constexpr int MaxNumberedNames = 10000;

    Outbox() = delete;

    // The file's path in the outbox; empty (logged) when the name is refused or the write fails.
    static std::optional<std::filesystem::path> Write(std::string_view name, std::span<const uint8_t> bytes);
    // A copy of `file` under its own name.
    static std::optional<std::filesystem::path> Copy(const std::filesystem::path& file);

private:
    static std::optional<std::filesystem::path> FreePath(std::string_view name);
};

}  // namespace Tintora::Core::Platform
