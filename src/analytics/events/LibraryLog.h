#pragma once
// The library's logger as the upload and the forget-me request report through it.

#include "analytics/events/IEventLibraryLog.h"

namespace Tintora::TintoraDL {

class LibraryLog final : public IEventLibraryLog {
public:
    void LogDebug(std::string_view text) override;
    void LogWarning(std::string_view text) override;
    void LogError(std::string_view text) override;
};

}  // namespace Tintora::TintoraDL
