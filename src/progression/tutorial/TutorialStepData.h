#pragma once
// One step of a tutorial, as configured, with the view it shows at run time.

#include <string>

#include "core/contracts/ITutorialContentViewObject.h"
#include "engine/Ref.h"
#include "engine/records/Record.h"

namespace Tintora::Progression {

struct TutorialStepData {
    // The step's tag: its name in store entries and for callers; the first step with a tag is
    // the one a tag addresses.
    std::string StepTeg;
    // The view's name under "Tutorials/"; empty: the step shows nothing.
    std::string TutorialBodyAsset;
    // Completing the step shows the next one.
    bool AutoNext = false;
    // Hiding the step's view only deactivates it.
    bool DontDestroyOnHide = false;
    // Completing the step records it as a checkpoint the tutorial resumes from.
    bool SaveStep = false;
    TINTORA_RECORD(TutorialStepData, StepTeg, TutorialBodyAsset, AutoNext, DontDestroyOnHide, SaveStep)

    // The step's view while it exists; not configured.
    Engine::Ref<ITutorialContentViewObject> StepView;
};

}  // namespace Tintora::Progression
