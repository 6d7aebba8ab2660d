/*
 * Each log record becomes a finished line in LogLineRing, which drops the oldest beyond the cap;
 * filtering by type happens only when the log is rendered. DebugLogHandler shares the ring with
 * the engine's log, registering it in Start and removing it in OnDestroy.
 */
#include "services/support/logs/DebugLogHandler.h"

#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/text/NumberText.h"
#include "engine/time/DateTime.h"
#include "services/support/DeviceDescription.h"

namespace Tintora::Support {

void LogLineRing::Write(const Engine::LogRecord& record) {
    const LogType type = LogTypeOf(record.level);
    // The line is composed before Add takes the lock, so lines from two threads may be stored
    // slightly out of time order.
    Add({type, Engine::DateTime::Now().ToString() + " " + LogTypeName(type) + " " + record.message});
}

void LogLineRing::Add(LogLine line) {
    std::lock_guard lock(_mutex);
    _lines.push_back(std::move(line));
    // The test for a positive cap is needed: with 0 the size comparison alone would drop every
    // line, the new one too. With a cap of 512, the 513th line removes the first and the counter
    // becomes 1.
    while (_maxLines > 0 && _lines.size() > static_cast<size_t>(_maxLines)) {
        _lines.pop_front();
        ++_deletedLinesCounter;
    }
}

bool LogLineRing::Selected(LogType type, bool info, bool warnings, bool errors, bool exceptions) {
    switch (type) {
        case LogType::Log: return info;
        case LogType::Warning: return warnings;
        case LogType::Error: return errors;
        case LogType::Exception: return exceptions;
        // No flag selects this type, so such lines count towards the cap but are not rendered.
        case LogType::Assert: return false;
    }
    return false;
}

std::string LogLineRing::Render(bool info, bool warnings, bool errors, bool exceptions) const {
    // Read before the lock is taken: a message logged by these calls on this thread would
    // otherwise wait for a mutex the thread already holds.
    const DeviceDescription device = DeviceDescription::Current();
    std::string text = "Application version: " + device.appVersion + " \n Device id: " + device.deviceUniqueIdentifier + " \n";
    std::lock_guard lock(_mutex);
    // Counts dropped lines of all types, whatever the flags select.
    if (_deletedLinesCounter > 0) {
        text += " \n... (first " + Engine::NumberText::FromInt64(_deletedLinesCounter) +
                " lines of log was removed by limits of DebugLogHandler ) ... \n";
    }
    for (const LogLine& line : _lines) {
        if (!Selected(line.type, info, warnings, errors, exceptions)) continue;
        text += line.text;
        text += '\n';
    }
    return text;
}

size_t LogLineRing::Count() const {
    std::lock_guard lock(_mutex);
    return _lines.size();
}

int LogLineRing::DeletedLines() const {
    std::lock_guard lock(_mutex);
    return _deletedLinesCounter;
}

bool DebugLogHandler::ListensHere(bool onlyInDebugBuilds) {
    return !onlyInDebugBuilds || Engine::Log::IsDebugBuild() || Engine::Log::IsEditorRun();
}

void DebugLogHandler::Start() {
    Service::Start();
    _path = Engine::PersistentFolder::At(FileName).string();
    // Made even when not listening, so readers get an empty log. The cap is fixed here; changing
    // _maxLines later does not affect this ring.
    _logQueue = std::make_shared<LogLineRing>(_maxLines);
    if (!ListensHere(_onlyInDebugBuilds)) return;
    Engine::Log::AddSink(_logQueue);
    _listening = true;
}

void DebugLogHandler::OnDestroy() {
    if (_listening) Engine::Log::RemoveSink(_logQueue);
    _listening = false;
}

std::string DebugLogHandler::GetLogAsString(bool InfoLevel, bool WarningsLevel, bool ErrorLevel,
                                            bool ExceptionLevel) const {
    // Before Start a temporary empty ring supplies just the heading.
    if (!_logQueue) return LogLineRing(_maxLines).Render(InfoLevel, WarningsLevel, ErrorLevel, ExceptionLevel);
    return _logQueue->Render(InfoLevel, WarningsLevel, ErrorLevel, ExceptionLevel);
}

std::string DebugLogHandler::SaveToFile() {
    const std::string path = _path.empty() ? Engine::PersistentFolder::At(FileName).string() : _path;
    const Engine::FileResult written = Engine::Files::WriteTextAtomic(path, GetLogAsString(true, true, true, true));
    if (!written.ok) {
        // An empty path tells the caller that the write failed.
        Engine::Log::Error("DebugLogHandler: SaveToFile failed: " + written.error, this);
        return {};
    }
    return path;
}

}  // namespace Tintora::Support
