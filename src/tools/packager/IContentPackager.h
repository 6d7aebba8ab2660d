#pragma once
// The content packager as the content tools drive it: prepare one picture address from its
// source folder, then pack the prepared picture into its package folder, then clear memory.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/services/ServiceType.h"
#include "engine/Color.h"
#include "engine/OperationResult.h"
#include "engine/tasks/Task.h"
#include "tools/packager/PackagerProgress.h"

namespace Engine {
class CancellationTokenSource;
}

namespace Tintora::Tools::Packager {

// The message of a failed preparation and the colour at fault, if there is one.
using PrepareErrorCallback = std::function<void(const std::string&, std::optional<Engine::Color32>)>;

class IContentPackager {
    TINTORA_BINDABLE(Tintora::Tools::Packager::IContentPackager)
public:
    virtual ~IContentPackager() = default;

    virtual void Init() = 0;
    // True on success. A failure calls `error` (when given) with its message and returns false.
    virtual Engine::Task<bool> PrepareContent(std::string address,
                                              std::shared_ptr<Engine::CancellationTokenSource> cancellation,
                                              ProgressCallback progress, PrepareErrorCallback error) = 0;
    // Writes the package of the last successful preparation; a failure carries its message.
    virtual Engine::Task<Engine::OperationResult> PackPreparedContent() = 0;
    virtual void SetDebugMode(bool debugMode) = 0;
    virtual bool GetDebugMode() const = 0;
    virtual void ClearMemory() = 0;
};

}  // namespace Tintora::Tools::Packager
