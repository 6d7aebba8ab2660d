/*
 * The constructor goes through SetDebugMode, so making another Settings also moves a log level of
 * DEBUG back to WARNING.
 */
#include "analytics/events/Settings.h"

#include "analytics/events/Logger.h"

namespace Tintora::TintoraDL {

Settings::Settings() { SetDebugMode(false); }

void Settings::SetDebugMode(bool debugMode) {
    _debugMode = debugMode;
    Logger::SetLogLevel(debugMode ? Logger::Level::DEBUG : Logger::Level::WARNING);
}

}  // namespace Tintora::TintoraDL
