#pragma once
// One captured log message: its type and its formatted text. The types are numbered as the
// support tools have always named them; the engine's levels map onto them (it has no asserts).

#include <cstdint>
#include <string>

#include "engine/Log.h"

namespace Tintora::Support {

enum class LogType : uint8_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log" or "Exception".
const char* LogTypeName(LogType type);
LogType LogTypeOf(Engine::LogLevel level);

struct LogLine {
    LogType type = LogType::Log;
    std::string text;
};

}  // namespace Tintora::Support
