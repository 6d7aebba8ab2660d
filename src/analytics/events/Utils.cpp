/*
 * Turns a configured collect address into one that uses https, and checks that a storage folder
 * can really take files. The address functions share one prefix test that ignores letter case and
 * one host parser, and work on the text alone without any name lookup. The folder check works on
 * the disk and leaves no probe file behind when it succeeds.
 */
#include "analytics/events/Utils.h"

#include <array>
#include <cctype>

#include "analytics/events/Logger.h"
#include "analytics/events/Settings.h"
#include "engine/Guid.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"

namespace Tintora::TintoraDL {
namespace {

constexpr std::string_view HttpScheme = "http://";
constexpr std::string_view HttpsScheme = "https://";
constexpr std::array<std::string_view, 3> LoopbackHosts = {"127.0.0.1", "localhost", "[::1]"};

// Only the text is lowered, so the prefix has to be given in lower case, as the constants above
// are.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithIgnoringCase(a, b); }

// The host of an address after its scheme: up to the port, path, query or fragment.
std::string_view HostAfterScheme(std::string_view rest) {
    // With no delimiter the result is npos and substr keeps the whole rest. For
    // "localhost:8080/collect" the authority is "localhost:8080" and the host "localhost".
    const size_t authorityEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, authorityEnd);
    if (authority.find('@') != std::string_view::npos) return {};  // user info: never treated as loopback
    // An IPv6 address has colons of its own, so the port is looked for only after the closing
    // bracket: "[::1]:8080" gives "[::1]". A missing bracket, or other text right after it, gives
    // no host.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':') return {};
        return authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

bool Utils::IsLoopbackHttpURL(std::string_view url) {
    if (!StartsWithIgnoringCase(url, HttpScheme)) return false;
    const std::string_view host = HostAfterScheme(url.substr(HttpScheme.size()));
    // The whole host has to match, so a longer name that only begins with "localhost" is not
    // loopback.
    for (const std::string_view loopback : LoopbackHosts) {
        if (EqualsIgnoringCase(host, loopback)) return true;
    }
    return false;
}

bool Utils::NamesHost(std::string_view url) {
    for (const std::string_view scheme : {HttpsScheme, HttpScheme}) {
        if (!StartsWithIgnoringCase(url, scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        // A missing delimiter gives npos, which differs from 0, so a bare host passes.
        return !rest.empty() && rest.find_first_of("/?#") != 0;
    }
    return false;
}

std::string Utils::FixURL(std::string_view url) {
    if (StartsWithIgnoringCase(url, HttpsScheme)) return std::string(url);
    if (StartsWithIgnoringCase(url, HttpScheme)) {
        if (IsLoopbackHttpURL(url)) return std::string(url);
        Logger::LogWarning("Changing " + std::string(url) + " to use HTTPS");
        return std::string(HttpsScheme) + std::string(url.substr(HttpScheme.size()));
    }
    return std::string(HttpsScheme) + std::string(url);
}

std::string Utils::PersistentRelativeName(std::string_view storagePath) {
    const std::string_view placeholder = Settings::PersistentPathPlaceholder;
    if (!storagePath.starts_with(placeholder)) return {};
    std::string_view name = storagePath.substr(placeholder.size());
    while (name.starts_with('/')) name.remove_prefix(1);
    while (name.ends_with('/')) name.remove_suffix(1);
    return std::string(name);
}

bool Utils::IsDirectoryWritable(std::string_view folder) {
    const std::optional<std::filesystem::path> resolved = Engine::PersistentFolder::Resolve(folder);
    if (!resolved || !Engine::Files::CreateDirectories(*resolved)) return false;
    const std::filesystem::path probe = *resolved / Engine::Guid::NewGuid().ToString();
    if (!Engine::Files::WriteBytesAtomic(probe, {})) return false;
    // The deletion counts as well: a folder that takes new files but does not let them go is
    // reported as not writable.
    return static_cast<bool>(Engine::Files::DeleteFile(probe));
}

}  // namespace Tintora::TintoraDL
