#pragma once
// The tutorial service's configuration: the master switch and one template per tutorial. A
// template's name is the tutorial's id; it names the tutorial that must be complete before it
// starts, whether it loops, and its steps.

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"
#include "progression/tutorial/TutorialStepData.h"

namespace Tintora::Progression {

struct TutorialTemplate {
    static constexpr int LoopingRepeatCount = -1;

    std::string Name;
    // The id of the tutorial that must be complete first; empty: none.
    std::string WaitUntilTutorialComplete;
    // LoopingRepeatCount: a looping tutorial, which an ordinary completion does not end.
    int RepeatCount = 0;
    std::vector<TutorialStepData> Steps;
    TINTORA_RECORD(TutorialTemplate, Name, WaitUntilTutorialComplete, RepeatCount, Steps)
};

struct TutorialContentServiceConfig : Core::ServiceConfig {
    bool IsTutorialOn = false;
    std::vector<TutorialTemplate> TutorialObjects;
    TINTORA_RECORD(TutorialContentServiceConfig, RemoteVarID, IsTutorialOn, TutorialObjects)
};

}  // namespace Tintora::Progression
