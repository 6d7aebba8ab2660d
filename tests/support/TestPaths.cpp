/*
 * Makes a scratch folder that lives as long as its TempDir object, and finds the set-aside copies
 * of a corrupt file next to the original. Creation throws on failure, while removal ignores its
 * errors, since a destructor must not throw.
 */
#include "support/TestPaths.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tintora-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the buffer must be writable and holds the real
    // folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempDir: mkdtemp failed");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Read-only folders made by a test would block removal; give write access back first.
    for (auto it = std::filesystem::recursive_directory_iterator(_path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(_path, ec);
}

std::vector<std::filesystem::path> CorruptCopiesOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    const std::string prefix = file.filename().string() + ".corrupt.";
    std::error_code ec;
    // If the folder cannot be opened, ec is set and the loop has no entries, so the result is
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

}  // namespace TestSupport
