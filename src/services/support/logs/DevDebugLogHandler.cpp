/*
 * Writes the log of a development run to a file and keeps the file of the run before. Start moves
 * the current file aside, creates the writer, puts the header in and then registers the writer as
 * a log sink, so the header stands before the messages that reach the sink. From there the log
 * calls Write for its records, and each append goes through one mutex. OnDestroy takes the sink
 * out of the log before the handler drops its own reference.
 */
#include "services/support/logs/DevDebugLogHandler.h"

#include <cstdio>

#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "services/support/DeviceDescription.h"
#include "services/support/logs/LogLine.h"

namespace Tintora::Support {

void DevLogFile::Write(const Engine::LogRecord& record) {
    Append(Engine::DateTime::UtcNow().ToString() + " " + LogTypeName(LogTypeOf(record.level)) + " " + record.message +
           "\n");
}

bool DevLogFile::Append(std::string_view text) {
    std::lock_guard lock(_mutex);
    if (_file.Append(text)) return true;
    if (_failed) return false;
    // Set under the lock that also guards the write, so threads failing together print one
    // message. Later appends still try the file and return its result.
    _failed = true;
    // Said once, and not through the log, which would come back here.
    std::fprintf(stderr, "[Error] DevDebugLogHandler: can't write %s\n", _file.Path().string().c_str());
    return false;
}

void DevDebugLogHandler::Start() {
    Service::Start();
    if (!Engine::Log::IsDebugBuild() && !Engine::Log::IsEditorRun()) {
        Engine::Log::Info("DevDebugLogHandler no init cause not dev build", this);
        return;
    }
    _lastPath = Engine::PersistentFolder::At(LastFileName);
    _currentPath = Engine::PersistentFolder::At(CurrentFileName);
    // From here LastLogPathCombined names the last file, whether or not the rotation below
    // succeeds.
    _started = true;
    // A current file that could not be moved is written on: its lines are kept, not replaced.
    RotateFiles();
    _writer = std::make_shared<DevLogFile>(_currentPath);
    _writer->Append(Header() + "\n");
    Engine::Log::AddSink(_writer);
}

void DevDebugLogHandler::OnDestroy() {
    if (_writer) Engine::Log::RemoveSink(_writer);
    _writer.reset();
}

bool DevDebugLogHandler::RotateFiles() const {
    // With no current file there is nothing to move: this counts as success and leaves an existing
    // last file alone.
    if (!Engine::Files::Exists(_currentPath)) return true;
    if (Engine::Files::Exists(_lastPath)) {
        if (const Engine::FileResult deleted = Engine::Files::DeleteFile(_lastPath); !deleted.ok) {
            // Logged before the sink is added, so this error does not go into the development file
            // itself.
            Engine::Log::Error("DevDebugLogHandler: can't delete the last log: " + deleted.error, this);
            return false;
        }
    }
    if (const Engine::FileResult moved = Engine::Files::Move(_currentPath, _lastPath); !moved.ok) {
        Engine::Log::Error("DevDebugLogHandler: can't keep the last log: " + moved.error, this);
        return false;
    }
    return true;
}

std::string DevDebugLogHandler::Header() {
    const DeviceDescription device = DeviceDescription::Current();
    return Engine::Format("Product {0} \ndevice : {1} \nos : {2} version : {3} \nudid : {4} \n \n ",
                          device.productName, device.deviceModel, device.operatingSystem, device.appVersion,
                          device.deviceUniqueIdentifier);
}

std::string DevDebugLogHandler::LastLogPathCombined() const {
    if (_started) return _lastPath.string();
    // Before Start has moved the file, the previous run's lines are still under the current name.
    return Engine::PersistentFolder::At(CurrentFileName).string();
}

bool DevDebugLogHandler::IsLastLogAvailable() const { return Engine::Files::Exists(LastLogPathCombined()); }

}  // namespace Tintora::Support
