/*
 * Joins outside names to a folder only after the header's checks pass, and makes refused ones
 * readable for the log.
 */
#include "engine/io/SafePath.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace Engine {

// The check must come before the join: folder / "/etc" would drop the folder and give "/etc".
std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& folder, std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("SafePath: refused unsafe name '" + Printable(name) + "'");
        return std::nullopt;
    }
    return folder / std::filesystem::path(std::string(name));
}

std::optional<std::filesystem::path> SafePath::JoinRelative(const std::filesystem::path& folder,
                                                            std::string_view relativePath) {
    // "a/../b" is refused too, although it would stay inside.
    if (!IsSafeRelativePath(relativePath)) {
        Log::Error("SafePath: refused unsafe path '" + Printable(relativePath) + "'");
        return std::nullopt;
    }
    return folder / std::filesystem::path(std::string(relativePath));
}

std::string SafePath::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Where char is signed, UTF-8 bytes such as 0xC3 would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02X", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Engine
