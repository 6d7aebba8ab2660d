#pragma once
// Scratch folders for tests: each test gets a fresh folder under the system temp dir,
// removed when the fixture goes away.

#include <filesystem>
#include <string>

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

}  // namespace TestSupport
