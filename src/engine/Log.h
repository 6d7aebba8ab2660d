#pragma once
// Logging: levels, an optional context object, pluggable sinks and the build switches.
// Messages are exact texts; tests assert on them through LogCapture. The sink that writes a
// file is in engine/io/FileLogSink.h.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel : uint8_t { Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

// Anything that can be named as the context of a log line (scene objects, components).
class ILogContext {
public:
    virtual ~ILogContext() = default;
    virtual std::string LogContextName() const = 0;
};

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string contextName;  // empty when the line has no context
    const ILogContext* context = nullptr;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

class Log {
public:
    static void Info(std::string_view message, const ILogContext* context = nullptr);
    static void Warning(std::string_view message, const ILogContext* context = nullptr);
    static void Error(std::string_view message, const ILogContext* context = nullptr);
    // Logs a caught exception whole: its type and its message.
    static void Exception(const std::exception& exception, const ILogContext* context = nullptr);
    static void Exception(std::exception_ptr exception, const ILogContext* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const ILogContext* context = nullptr);

    // Sinks receive every line, each in the order it was written, on the thread that wrote it;
    // the stderr output is on by default. A line nobody listens to costs no allocation.
    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    static void SetStderrEnabled(bool enabled);

    // Build switches the game branches on; they are run-time flags, not preprocessor symbols.
    static void SetDebugBuild(bool debugBuild);
    static bool IsDebugBuild();
    static void SetEditorRun(bool editorRun);
    static bool IsEditorRun();
};

// Captures lines in memory while it lives; for tests.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view exactMessage) const;
    bool ContainsSubstring(std::string_view part) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> _sink;
};

}  // namespace Engine
