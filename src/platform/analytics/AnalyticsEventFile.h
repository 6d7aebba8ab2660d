#pragma once
// Where a desktop analytics SDK stand-in puts what it would send: one JSON line per call,
// {"event": name, "params": {...}, "time": ISO-8601 UTC}, in "Analytics/<sdk>.jsonl" of the
// persistent folder. The file rolls over past MaxBytes, keeping it and the one before it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/io/RollingTextFile.h"

namespace Tintora::Core::Platform {

class AnalyticsEventFile final {
public:
    static constexpr uintmax_t MaxBytes = 1024u * 1024u;
    static constexpr const char* FolderName = "Analytics";

    // The file of one SDK ("AppsFlyer" -> Analytics/AppsFlyer.jsonl) in the persistent folder.
    explicit AnalyticsEventFile(std::string_view sdkName);
    // A file at a given path, for tests.
    AnalyticsEventFile(std::filesystem::path path, uintmax_t maxBytes);

    // One line; a failure to write is logged once per run of failures.
    void Write(std::string_view event, const std::map<std::string, std::string>& params);

    const std::filesystem::path& Path() const { return _file.Path(); }
    // How many bytes the lines written so far took.
    uintmax_t BytesWritten() const { return _bytesWritten; }

private:
    Engine::RollingTextFile _file;
    uintmax_t _bytesWritten = 0;
    bool _failing = false;
};

}  // namespace Tintora::Core::Platform
