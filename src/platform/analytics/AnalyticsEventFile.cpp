/*
 * Turns each event into one line of JSON and appends it to a rolling file, remembering whether the
 * last write failed so that a lasting failure does not fill the log.
 */
#include "platform/analytics/AnalyticsEventFile.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/io/PersistentFolder.h"
#include "engine/time/Culture.h"
#include "engine/time/DateTime.h"

namespace Tintora::Core::Platform {

namespace {

constexpr std::string_view UtcTimePattern = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

std::filesystem::path SdkFilePath(std::string_view sdkName) {
    return Engine::PersistentFolder::Root() / AnalyticsEventFile::FolderName / (std::string(sdkName) + ".jsonl");
}

}  // namespace

AnalyticsEventFile::AnalyticsEventFile(std::string_view sdkName) : _file(SdkFilePath(sdkName), MaxBytes) {}

AnalyticsEventFile::AnalyticsEventFile(std::filesystem::path path, uintmax_t maxBytes) : _file(std::move(path), maxBytes) {}

void AnalyticsEventFile::Write(std::string_view event, const std::map<std::string, std::string>& params) {
    // ordered_json keeps the keys as listed here. Line breaks inside values are escaped by dump,
    // so an event always takes one line.
    const nlohmann::ordered_json line = {
        {"event", event},
        {"params", params},
        {"time", Engine::DateTime::UtcNow().ToString(UtcTimePattern, Engine::CultureInfo::Invariant())}};
    // Replaced, not refused: a parameter that is not UTF-8 must not lose the whole event.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (_file.Append(text)) {
        // A running total that rolling over does not reduce.
        _bytesWritten += text.size();
        _failing = false;
        return;
    }
    // For the results fail, fail, success, fail, the first and the last failure are logged.
    if (!_failing) Engine::Log::Error("AnalyticsEventFile: can't write " + _file.Path().string());
    _failing = true;
}

}  // namespace Tintora::Core::Platform
