#pragma once
// The run's captured log, for the support mail: the kept lines rendered by level, or written to
// a file.

#include <string>

#include "core/services/ServiceType.h"

namespace Tintora::Support {

class IDebugLogHandler {
    TINTORA_BINDABLE(Tintora::Support::IDebugLogHandler)
public:
    virtual ~IDebugLogHandler() = default;
    // The header, the removal notice when lines were dropped, then the kept lines of the chosen
    // types (Log, Warning, Error, Exception), one per line; asserts are never included.
    virtual std::string GetLogAsString(bool InfoLevel, bool WarningsLevel, bool ErrorLevel, bool ExceptionLevel) const = 0;
    // Writes the whole rendered log to its file; returns the file's path (empty when the write failed).
    virtual std::string SaveToFile() = 0;
};

// The development log of debug builds: this run's lines in one file, the last run's in another.
class IDevDebugLogHandler {
    TINTORA_BINDABLE(Tintora::Support::IDevDebugLogHandler)
public:
    virtual ~IDevDebugLogHandler() = default;
    virtual bool IsLastLogAvailable() const = 0;
    virtual std::string LastLogPathCombined() const = 0;
};

}  // namespace Tintora::Support
