#pragma once
// What the game's buttons ask of the tutorial service. The progression subsystem implements it;
// callers look it up and cope with its absence.

#include <string>

#include "core/services/ServiceType.h"

namespace Tintora::Progression {

class ITutorialContentService {
    TINTORA_BINDABLE(Tintora::Progression::ITutorialContentService)
public:
    virtual ~ITutorialContentService() = default;
    // Skips the current step of the tutorial, or the whole tutorial with skipAll.
    virtual void SkipTutorial(const std::string& tutorialId, bool skipAll) = 0;
};

}  // namespace Tintora::Progression
