/*
 * Lists files below a folder by extension and builds chains of folders. The listing walks the tree
 * once into memory, then runs each include pattern over that list, so the result is grouped by
 * pattern and not by folder. Folder creation is independent of it: the path is split at either
 * separator, and a prefix grows part by part, with each missing level created and logged.
 */
#include "core/files/FileSystemUtils.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unordered_set>

#include "engine/Log.h"
#include "engine/io/Files.h"

namespace Tintora::Core::Files {
namespace {

constexpr std::string_view LogPrefix = "FileSystemUtils::";
constexpr std::string_view CreatedMessage = "FileSystemUtils::CheckPathAndCreateDirectories - Directory created:";

std::vector<std::string> SearchPatterns(std::vector<std::string>* include) {
    if (!include || include->empty()) return {std::string(FileSystemUtils::AllFilesPattern)};
    // This edits the caller's strings: "png" becomes "*.png", and passing the same list again
    // would make it "*.*.png". Callers need a fresh list for each search.
    for (std::string& extension : *include) extension = "*." + extension;
    return *include;
}

void PrefixExclusions(std::vector<std::string>* exclude) {
    if (!exclude) return;
    for (std::string& extension : *exclude) extension = "." + extension;
}

// A plain, case-sensitive suffix test on the whole path: with ".meta" in the list, "a/b.png.meta"
// is excluded and "a/b.META" is not.
bool IsExcluded(const std::string& path, const std::vector<std::string>* exclude) {
    if (!exclude) return false;
    return std::any_of(exclude->begin(), exclude->end(),
                       [&](const std::string& extension) { return path.ends_with(extension); });
}

// Refused access and over-long names end a search quietly; other failures are errors.
bool IsQuietFailure(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::filename_too_long;
}

// Every regular file below the folder, in file-system order.
std::vector<std::filesystem::path> ListRegularFiles(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<std::filesystem::path> found;
    std::filesystem::recursive_directory_iterator it(folder, error);
    // increment reports a failure through error instead of throwing. The loop then stops, and
    // GetFilesListRecursive discards what was found so far.
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // A separate code keeps an entry whose type can't be read from ending the walk; that entry
        // is just skipped.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) found.push_back(it->path());
    }
    return found;
}

// Empty parts are kept: "/data/x" gives "", "data" and "x". Even an empty path gives one part, so
// the pop_back in CheckPathAndCreateDirectories always has something to remove.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = path.find_first_of("/\\", start);
        parts.emplace_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

bool FileSystemUtils::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Handled apart because the general matching below would demand a dot in the name.
    if (pattern == AllFilesPattern) return true;
    // Greedy matching with one backtrack point: the last '*' seen.
    size_t n = 0;
    size_t p = 0;
    size_t starAt = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star starts by matching nothing; both positions are remembered so that it can be
            // widened later.
            starAt = p++;
            starName = n;
        } else if (starAt != std::string_view::npos) {
            // After a mismatch the last star takes one more character and the rest of the pattern
            // is tried again. For "a.b.png" and "*.png", the try at the first dot fails on 'b',
            // and the star grows until it covers "a.b".
            p = starAt + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<std::vector<std::string>> FileSystemUtils::GetFilesListRecursive(
    const std::string& directory, std::vector<std::string>* extensionsToInclude,
    std::vector<std::string>* extensionsToExclude) {
    const std::vector<std::string> patterns = SearchPatterns(extensionsToInclude);
    PrefixExclusions(extensionsToExclude);
    std::vector<std::string> result;
    if (patterns.empty()) return result;
    // One walk of the tree; each pattern then picks its files from it, in file-system order.
    std::error_code error;
    const std::vector<std::filesystem::path> files = ListRegularFiles(directory, error);
    if (error) {
        const std::string message = std::string(LogPrefix) + "GetFilesListRecursive " + directory + ": " + error.message();
        if (IsQuietFailure(error)) {
            Engine::Log::Info(message);
        } else {
            Engine::Log::Error(message);
        }
        return std::nullopt;
    }
    std::unordered_set<std::string> listed;
    for (const std::string& pattern : patterns) {
        for (const std::filesystem::path& path : files) {
            if (!MatchesPattern(path.filename().string(), pattern)) continue;
            std::string file = path.string();
            if (IsExcluded(file, extensionsToExclude)) continue;
            // The set stores its own copy, so file can still be moved into the result. A file that
            // matches two patterns stays where the first one put it.
            if (listed.insert(file).second) result.push_back(std::move(file));
        }
    }
    return result;
}

bool FileSystemUtils::CheckPathAndCreateDirectories(std::string_view path, bool pathIsDirectory) {
    std::vector<std::string> parts = SplitPath(path);
    if (!pathIsDirectory) parts.pop_back();
    // With fewer than two parts nothing is checked or created, so "file.txt" returns true at once.
    if (parts.size() < 2) return true;
    // The first part is never tested alone, since it may be no folder name: it is "" for
    // "/data/x", where the first prefix checked is "/data".
    std::string prefix = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        prefix += std::filesystem::path::preferred_separator;
        prefix += parts[i];
        if (Engine::Files::DirectoryExists(prefix)) continue;
        if (!Engine::Files::CreateDirectories(prefix)) return false;
        Engine::Log::Info(std::string(CreatedMessage) + prefix);
    }
    return true;
}

}  // namespace Tintora::Core::Files
