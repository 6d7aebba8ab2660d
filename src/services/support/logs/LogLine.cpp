/*
 * Maps the engine's log levels to the support log types, and those types to the names written in
 * log lines.
 */
#include "services/support/logs/LogLine.h"

namespace Tintora::Support {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        // LogTypeOf never yields this type, as no engine level maps to it.
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

LogType LogTypeOf(Engine::LogLevel level) {
    switch (level) {
        case Engine::LogLevel::Info: return LogType::Log;
        case Engine::LogLevel::Warning: return LogType::Warning;
        case Engine::LogLevel::Error: return LogType::Error;
        case Engine::LogLevel::Exception: return LogType::Exception;
    }
    // Reached by a value outside the listed levels, which then counts as a plain log.
    return LogType::Log;
}

}  // namespace Tintora::Support
