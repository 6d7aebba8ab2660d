#pragma once
// The development log of debug builds and editor runs: every message of the run goes to
// "DevDebugLogCurrent.txt" in the persistent folder, after a header about the device, and the
// file of the run before is kept as "DevDebugLogLast.txt" (moved there at the start). Each line
// reaches the file as it is written, so a run that is killed leaves its lines for the next
// start; the file rolls over past a size bound so a long run never fills the disk. Elsewhere the
// handler says so once and writes nothing.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "core/services/Service.h"
#include "engine/Log.h"
#include "engine/io/RollingTextFile.h"
#include "services/support/logs/IDebugLogHandler.h"

namespace Tintora::Support {

// The current file as a sink of the engine's log: one line per message, UTC date and time, type
// name and text.
class DevLogFile final : public Engine::ILogSink {
public:
    static constexpr uintmax_t MaxBytes = 8u * 1024u * 1024u;

    explicit DevLogFile(std::filesystem::path path) : _file(std::move(path), MaxBytes) {}
    void Write(const Engine::LogRecord& record) override;
    // Appends the text as it is; false (logged once) when the file can't be written.
    bool Append(std::string_view text);

private:
    std::mutex _mutex;
    Engine::RollingTextFile _file;
    bool _failed = false;
};

class DevDebugLogHandler final : public Core::Service, public IDevDebugLogHandler {
    TINTORA_LOCATOR_CLASS(Tintora::Support::DevDebugLogHandler)
    TINTORA_SERVICE_BIND(Tintora::Support::IDevDebugLogHandler)
public:
    static constexpr const char* LastFileName = "DevDebugLogLast.txt";
    static constexpr const char* CurrentFileName = "DevDebugLogCurrent.txt";

    void Start() override;
    void OnDestroy() override;

    bool IsLastLogAvailable() const override;
    // The last run's file once started; the current file's before.
    std::string LastLogPathCombined() const override;

    bool IsWriting() const { return _writer != nullptr; }

private:
    // The current file becomes the last one; false (logged) when it could not be moved.
    bool RotateFiles() const;
    static std::string Header();

    bool _started = false;
    std::filesystem::path _lastPath;
    std::filesystem::path _currentPath;
    std::shared_ptr<DevLogFile> _writer;
};

}  // namespace Tintora::Support
