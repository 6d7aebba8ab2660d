/*
 * Vets names and '/'-separated paths by their text alone, without looking at the disk, before
 * appending them to a folder. Both joins run the matching check first; when it fails they log the
 * text with control bytes escaped and return nullopt, so callers must test the result.
 */
#include "engine/SafePath.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace Engine {

bool SafePath::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length of 3 keeps the NUL in the set; built from the bare literal, the view
    // would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool SafePath::IsSafeRelativePath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!IsSafeName(part)) return false;  // also refuses a leading '/' and empty parts
        if (slash == std::string_view::npos) return true;
        // After a trailing '/', as in "a/", start equals the size, so the next part is empty and
        // gets refused.
        start = slash + 1;
    }
}

std::optional<std::filesystem::path> SafePath::Join(const std::filesystem::path& folder, std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("SafePath: refused unsafe name '" + Printable(name) + "'");
        return std::nullopt;
    }
    return folder / std::filesystem::path(std::string(name));
}

std::optional<std::filesystem::path> SafePath::JoinRelative(const std::filesystem::path& folder,
                                                            std::string_view relativePath) {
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
        // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative,
        // count as below 0x20 and be escaped.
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
