/*
 * Puts the tag before the text and hands the line straight to the engine's log. Logger's level is
 * not consulted, so info lines are passed on even at WARNING.
 */
#include "analytics/events/StoreLog.h"

#include <string>

#include "engine/Log.h"

namespace Tintora::TintoraDL::StoreLog {
namespace {

std::string Line(std::string_view tag, std::string_view text) {
    std::string line(tag);
    line += text;
    return line;
}

}  // namespace

void Info(std::string_view text) { Engine::Log::Info(Line("[TNSDK] [INFO] ", text)); }
void Warning(std::string_view text) { Engine::Log::Warning(Line("[TNSDK] [WARNING] ", text)); }
void Error(std::string_view text) { Engine::Log::Error(Line("[TNSDK] [ERROR] ", text)); }

}  // namespace Tintora::TintoraDL::StoreLog
