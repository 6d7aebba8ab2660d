#pragma once
// The event library's own log: every line begins "[TNSDK] " and its level in brackets, and only
// lines at or above the current level are written. The level belongs to the run; it starts at
// INFO and the library's settings move it to WARNING when they are made.

#include <cstdint>
#include <string_view>

namespace Tintora::TintoraDL {

class Logger final {
public:
    enum class Level : uint8_t { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

    static constexpr std::string_view PREFIX = "[TNSDK] ";

    static Level LogLevel();
    static void SetLogLevel(Level level);

    // Debug and info lines go to the engine's normal log, warnings to its warning log, errors to
    // its error log.
    static void LogDebug(std::string_view text);
    static void LogInfo(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    // The tag a line of that level begins with ("[TNSDK] [DEBUG] ", ...).
    static std::string_view Tag(Level level);
};

}  // namespace Tintora::TintoraDL
