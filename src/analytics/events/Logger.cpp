/*
 * Filters and tags the library's log lines. The four Log functions meet in WriteAt, which checks
 * the level, puts the tag in front and passes the line to the engine's log. The level sits in the
 * state of the current run context, so a change made through SetLogLevel counts for later lines of
 * that run.
 */
#include "analytics/events/Logger.h"

#include <string>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::TintoraDL {
namespace {

struct LoggerRunState {
    Logger::Level level = Logger::Level::INFO;
};

LoggerRunState& State() { return Engine::RunContext::Current().State<LoggerRunState>(); }

Engine::LogLevel EngineLevel(Logger::Level level) {
    switch (level) {
        case Logger::Level::ERROR: return Engine::LogLevel::Error;
        case Logger::Level::WARNING: return Engine::LogLevel::Warning;
        case Logger::Level::DEBUG:
        case Logger::Level::INFO: break;
    }
    return Engine::LogLevel::Info;
}

void WriteAt(Logger::Level level, std::string_view text) {
    // Relies on the numeric order of Level: at WARNING (2) an INFO line (1) is dropped because 2 >
    // 1, while a WARNING line passes because 2 > 2 is false.
    if (static_cast<uint8_t>(Logger::LogLevel()) > static_cast<uint8_t>(level)) return;
    std::string line(Logger::Tag(level));
    line += text;
    Engine::Log::Write(EngineLevel(level), line);
}

}  // namespace

Logger::Level Logger::LogLevel() { return State().level; }

void Logger::SetLogLevel(Level level) { State().level = level; }

std::string_view Logger::Tag(Level level) {
    switch (level) {
        case Level::DEBUG: return "[TNSDK] [DEBUG] ";
        case Level::INFO: return "[TNSDK] [INFO] ";
        case Level::WARNING: return "[TNSDK] [WARNING] ";
        case Level::ERROR: return "[TNSDK] [ERROR] ";
    }
    return PREFIX;
}

void Logger::LogDebug(std::string_view text) { WriteAt(Level::DEBUG, text); }
void Logger::LogInfo(std::string_view text) { WriteAt(Level::INFO, text); }
void Logger::LogWarning(std::string_view text) { WriteAt(Level::WARNING, text); }
void Logger::LogError(std::string_view text) { WriteAt(Level::ERROR, text); }

}  // namespace Tintora::TintoraDL
