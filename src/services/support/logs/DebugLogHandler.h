#pragma once
// The run's log kept in memory for the support mail: every message the application logs, as a
// line of local date and time, type name and text, at most _maxLines of the newest (0 or less
// keeps all), counting the lines the cap dropped. It listens from its start to its destruction;
// with _onlyInDebugBuilds it listens only in debug builds and editor runs. Messages may come from
// any thread: the lines are kept behind a lock.

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "core/services/Service.h"
#include "engine/Log.h"
#include "services/support/logs/IDebugLogHandler.h"
#include "services/support/logs/LogLine.h"

namespace Tintora::Support {

// The kept lines, a sink of the engine's log. It outlives its handler for as long as a message
// being written still holds it.
class LogLineRing final : public Engine::ILogSink {
public:
    explicit LogLineRing(int maxLines) : _maxLines(maxLines) {}

    void Write(const Engine::LogRecord& record) override;
    void Add(LogLine line);
    std::string Render(bool info, bool warnings, bool errors, bool exceptions) const;
    size_t Count() const;
    int DeletedLines() const;

private:
    static bool Selected(LogType type, bool info, bool warnings, bool errors, bool exceptions);

    const int _maxLines;
    mutable std::mutex _mutex;
    std::deque<LogLine> _lines;
    int _deletedLinesCounter = 0;
};

class DebugLogHandler final : public Core::Service, public IDebugLogHandler {
    TINTORA_LOCATOR_CLASS(Tintora::Support::DebugLogHandler)
    TINTORA_SERVICE_BIND(Tintora::Support::IDebugLogHandler)
public:
    static constexpr int DefaultMaxLines = 512;
    static constexpr const char* FileName = "log.txt";

    bool _onlyInDebugBuilds = false;
    int _maxLines = DefaultMaxLines;

    void Start() override;
    void OnDestroy() override;

    std::string GetLogAsString(bool InfoLevel, bool WarningsLevel, bool ErrorLevel, bool ExceptionLevel) const override;
    std::string SaveToFile() override;

    bool IsListening() const { return _logQueue != nullptr && _listening; }
    size_t KeptLines() const { return _logQueue ? _logQueue->Count() : 0; }

private:
    static bool ListensHere(bool onlyInDebugBuilds);

    std::string _path;
    std::shared_ptr<LogLineRing> _logQueue;
    bool _listening = false;
};

}  // namespace Tintora::Support
