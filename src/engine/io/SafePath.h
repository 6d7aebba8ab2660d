#pragma once
// Checks for names that come from outside (content ids, manifest file names, remote texts)
// before they become part of a path. A refused name is logged as an error.

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class SafePath final {
public:
    static constexpr unsigned char FirstPrintableByte = 0x20;
    static constexpr unsigned char DeleteByte = 0x7f;

    // One path component: not empty, not "." or "..", and without '/', '\' or NUL.
    static constexpr bool IsSafeName(std::string_view name) {
        if (name.empty() || name == "." || name == "..") return false;
        return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
    }
    // A safe name without control characters (a line break, a tab, DEL): one that can also go
    // into a command line or a log line as it is (upload names, output file names).
    static constexpr bool IsPlainName(std::string_view name) {
        if (!IsSafeName(name)) return false;
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < FirstPrintableByte || byte == DeleteByte) return false;
        }
        return true;
    }
    // A relative path of safe components separated by '/': "ServiceConfigs/Loader".
    static constexpr bool IsSafeRelativePath(std::string_view path) {
        if (path.empty()) return false;
        size_t start = 0;
        while (true) {
            const size_t slash = path.find('/', start);
            // Also refuses a leading '/' and empty parts.
            if (!IsSafeName(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start))) {
                return false;
            }
            if (slash == std::string_view::npos) return true;
            start = slash + 1;
        }
    }

    // folder / name, or nothing (with an error log) when the name is not safe.
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& folder, std::string_view name);
    // folder / relativePath, or nothing (with an error log) when the path is not safe.
    static std::optional<std::filesystem::path> JoinRelative(const std::filesystem::path& folder,
                                                             std::string_view relativePath);

    // The text with control characters (NUL among them) shown as \xNN, for log lines.
    static std::string Printable(std::string_view text);
};

}  // namespace Engine
