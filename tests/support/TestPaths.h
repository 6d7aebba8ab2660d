#pragma once
// Scratch folders for tests: each test gets a fresh folder under the system temp dir,
// removed when the fixture goes away.

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

class TempDir final {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// The copies a corrupt file was kept aside as ("<name>.corrupt.<time stamp>"), in name order.
std::vector<std::filesystem::path> CorruptCopiesOf(const std::filesystem::path& file);

}  // namespace TestSupport
