#pragma once
// Where the upload and the forget-me request report: the library's logger, which adds its tag
// and drops lines below its level.

#include <string_view>

namespace Tintora::TintoraDL {

class IEventLibraryLog {
public:
    virtual ~IEventLibraryLog() = default;
    virtual void LogDebug(std::string_view text) = 0;
    virtual void LogWarning(std::string_view text) = 0;
    virtual void LogError(std::string_view text) = 0;
};

}  // namespace Tintora::TintoraDL
