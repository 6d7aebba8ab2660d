/*
 * Turns a storage location into a folder by stripping the token, checking the rest and resolving
 * it; each failed check ends in Refuse.
 */
#include "analytics/events/StoreFolders.h"

#include <string>

#include "analytics/events/StoreLog.h"
#include "engine/io/SafePath.h"

namespace Tintora::TintoraDL::StoreFolders {
namespace {

std::optional<std::filesystem::path> Refuse(std::string_view location) {
    StoreLog::Error("Refused storage location outside the persistent folder: " + Engine::SafePath::Printable(location));
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ResolveLocation(std::string_view location) {
    if (!location.starts_with(PersistentPathToken)) return Refuse(location);
    std::string_view rest = location.substr(PersistentPathToken.size());
    // Rejects a token that merely runs on, such as "{persistent_path}x".
    if (!rest.starts_with('/')) return Refuse(location);
    rest.remove_prefix(1);
    // "{persistent_path}/tdlsdk/actions/" is checked and resolved as "tdlsdk/actions".
    if (rest.ends_with('/')) rest.remove_suffix(1);
    if (!Engine::SafePath::IsSafeRelativePath(rest)) return Refuse(location);
    return Engine::PersistentFolder::Resolve(rest);
}

}  // namespace Tintora::TintoraDL::StoreFolders
