#pragma once
// File operations for tests in which the disk is full for some files: the rename that places a
// written file fails with ENOSPC when its target is one the test names, so the atomic write
// reports the failure and keeps the old file; every other call is the system's. Installed with
// Engine::ScopedFileOps.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/io/AtomicFile.h"

namespace TestSupport {

class FullDisk final : public Engine::PosixFileOps {
public:
    using Target = std::function<bool(const std::filesystem::path&)>;

    explicit FullDisk(Target full) : _full(std::move(full)) {}

    int Rename(const char* from, const char* to) override {
        if (_full(to)) {
            errno = ENOSPC;
            return -1;
        }
        return PosixFileOps::Rename(from, to);
    }

    // The targets of that file name.
    static Target Named(std::string name) {
        return [name = std::move(name)](const std::filesystem::path& to) { return to.filename() == name; };
    }
    // The targets in any folder below one of that name.
    static Target Below(std::string folder) {
        return [part = "/" + std::move(folder) + "/"](const std::filesystem::path& to) {
            return to.string().find(part) != std::string::npos;
        };
    }

private:
    Target _full;
};

}  // namespace TestSupport
