/*
 * Forwards each call of the log interface to the static Logger, whose current level decides
 * whether the line is written.
 */
#include "analytics/events/LibraryLog.h"

#include "analytics/events/Logger.h"

namespace Tintora::TintoraDL {

void LibraryLog::LogDebug(std::string_view text) { Logger::LogDebug(text); }
void LibraryLog::LogWarning(std::string_view text) { Logger::LogWarning(text); }
void LibraryLog::LogError(std::string_view text) { Logger::LogError(text); }

}  // namespace Tintora::TintoraDL
