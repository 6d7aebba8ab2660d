/*
 * Sends each log line to stderr and to the registered sinks, and keeps the process-wide log
 * settings. The public level and exception functions all end in Log::Write, which copies the sink
 * list under the lock and then does its output without it. LogCapture is built on the same path:
 * it registers a sink of its own that stores records under a separate mutex, and its queries work
 * on copies of them.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <typeinfo>

#include "engine/TypeNames.h"

namespace Engine {
namespace {

// All state of the log in one place; reached through LogState() only.
struct LogStateData {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool stderrEnabled = true;
    bool debugBuild = false;
    bool editorRun = false;
};

// Created on first use, so code that logs while other static objects are being constructed finds
// the state ready.
LogStateData& LogState() {
    static LogStateData state;
    return state;
}

// Straight from the caller's text: a line that only goes to stderr makes no copy of it.
void WriteToStderr(LogLevel level, std::string_view message, std::string_view contextName) {
    // A string_view need not end in a null character, so the length is passed as the precision of
    // %.*s, which must be an int.
    const int length = static_cast<int>(message.size());
    if (contextName.empty()) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), length, message.data());
    } else {
        std::fprintf(stderr, "[%s] %.*s (%.*s)\n", LogLevelName(level), length, message.data(),
                     static_cast<int>(contextName.size()), contextName.data());
    }
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "Info";
}

void Log::Info(std::string_view message, const ILogContext* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const ILogContext* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const ILogContext* context) { Write(LogLevel::Error, message, context); }

void Log::Exception(const std::exception& exception, const ILogContext* context) {
    // The reference is to a polymorphic type, so typeid gives the class that was thrown rather
    // than std::exception.
    Write(LogLevel::Exception, DemangledTypeName(typeid(exception)) + ": " + exception.what(), context);
}

void Log::Exception(std::exception_ptr exception, const ILogContext* context) {
    if (!exception) return;
    // An exception_ptr can't be inspected directly; throwing it again is the way to reach the
    // object. Something not derived from std::exception has no what() to ask and gets a fixed
    // text. A null pointer logs nothing.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception", context);
    }
}

void Log::Write(LogLevel level, std::string_view message, const ILogContext* context) {
    auto& state = LogState();
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool toStderr = false;
    {
        std::lock_guard lock(state.mutex);
        // Copied so that the lock is free while the context and the sinks are called: a sink may
        // itself log or change the sink list without a deadlock. The shared pointers keep each
        // sink alive until this line is delivered, even if it is removed meanwhile.
        sinks = state.sinks;
        toStderr = state.stderrEnabled;
    }
    // Comes before LogContextName, which builds a string.
    if (!toStderr && sinks.empty()) return;
    const std::string contextName = context ? context->LogContextName() : std::string();
    if (toStderr) WriteToStderr(level, message, contextName);
    // The record is made only for the sinks that listen.
    if (sinks.empty()) return;
    LogRecord record;
    record.level = level;
    record.message = std::string(message);
    record.contextName = contextName;
    // A plain pointer that doesn't keep the object alive. A sink that stores records should rely
    // on contextName, which is a copy.
    record.context = context;
    for (auto& sink : sinks) sink->Write(record);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = LogState();
    std::lock_guard lock(state.mutex);
    // Duplicates are not filtered: a sink added twice gets each line twice, and RemoveSink takes
    // out both entries.
    state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = LogState();
    std::lock_guard lock(state.mutex);
    std::erase(state.sinks, sink);
}

void Log::SetStderrEnabled(bool enabled) {
    auto& state = LogState();
    std::lock_guard lock(state.mutex);
    state.stderrEnabled = enabled;
}

void Log::SetDebugBuild(bool debugBuild) { LogState().debugBuild = debugBuild; }
bool Log::IsDebugBuild() { return LogState().debugBuild; }
void Log::SetEditorRun(bool editorRun) { LogState().editorRun = editorRun; }
bool Log::IsEditorRun() { return LogState().editorRun; }

// ---- LogCapture ----

class LogCapture::Sink final : public ILogSink {
public:
    void Write(const LogRecord& record) override {
        // Log::Write calls sinks without the log's lock, so lines from several threads can arrive
        // here at once.
        std::lock_guard lock(mutex);
        records.push_back(record);
    }
    mutable std::mutex mutex;
    std::vector<LogRecord> records;
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) { Log::AddSink(_sink); }
// A write already under way on another thread may still reach the sink after this; its own shared
// pointer keeps the sink valid.
LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(_sink->mutex);
    // The copy is made before the lock is released, so the caller can read it while other threads
    // go on logging.
    return _sink->records;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (auto& r : Records()) out.push_back(r.message);
    return out;
}

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (auto& r : Records())
        if (r.level == level) out.push_back(r.message);
    return out;
}

bool LogCapture::Contains(std::string_view exactMessage) const {
    auto records = Records();
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) { return r.message == exactMessage; });
}

bool LogCapture::ContainsSubstring(std::string_view part) const {
    auto records = Records();
    return std::any_of(records.begin(), records.end(),
                       [&](const LogRecord& r) { return r.message.find(part) != std::string::npos; });
}

size_t LogCapture::Count(LogLevel level) const {
    auto records = Records();
    return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const LogRecord& r) { return r.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_sink->mutex);
    _sink->records.clear();
}

}  // namespace Engine
