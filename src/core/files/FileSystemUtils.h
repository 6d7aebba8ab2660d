#pragma once
// Recursive file listing by extension, and creation of the folders of a path one level at a time.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tintora::Core::Files {

class FileSystemUtils final {
public:
    static constexpr std::string_view AllFilesPattern = "*.*";

    // Full paths of the files in the folder and all its sub-folders, in file-system order: for
    // each include pattern in turn ("*." + extension; every file when the list is absent or
    // empty), the matching files, skipping those whose path ends with an excluded extension
    // ("." + entry) and those already listed. Both lists are rewritten in place to those forms.
    // Nothing when the search fails: refused access or a too-long path logs the reason at info
    // level, any other failure (a missing folder) at error level.
    static std::optional<std::vector<std::string>> GetFilesListRecursive(const std::string& directory,
                                                                          std::vector<std::string>* extensionsToInclude,
                                                                          std::vector<std::string>* extensionsToExclude);

    // Creates, one prefix at a time, the folders named by the path's parts ("/" and "\" both
    // separate them), the last part too when pathIsDirectory, and logs each one created. The
    // first prefix is the first two parts. False (logged) when a folder can't be created.
    static bool CheckPathAndCreateDirectories(std::string_view path, bool pathIsDirectory);

    // Whether a file name matches a pattern of '*' (any run) and '?' (one character);
    // "*.*" matches every name.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

}  // namespace Tintora::Core::Files
