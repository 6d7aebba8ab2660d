#pragma once
// The tutorial service: data-driven tutorials of ordered steps, each of which may show an overlay
// view; callers show a step, complete a step or a whole tutorial, or skip. The progression
// subsystem implements it; callers look it up and cope with its absence.

#include <string>

#include "core/contracts/ITutorialContentViewObject.h"
#include "core/services/ServiceType.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"

namespace Tintora::Progression {

class ITutorialContentService {
    TINTORA_BINDABLE(Tintora::Progression::ITutorialContentService)
public:
    virtual ~ITutorialContentService() = default;

    // The configuration's switch: off, no tutorial runs and every one counts as complete.
    virtual bool IsTutorialOn() const = 0;
    // Whether the completion store holds the tutorial, or one of its steps.
    virtual bool IsTutorialComplete(const std::string& tutorialId) const = 0;
    virtual bool IsTutorialComplete(const std::string& tutorialId, const std::string& tutorialStep) const = 0;
    // Completes the tutorial's last step; a looping tutorial stays and can be shown again.
    virtual void CompleteTutorial(const std::string& tutorialId) = 0;
    // Completes the step with that tag; a looping tutorial's last step keeps it.
    virtual void CompleteTutorial(const std::string& tutorialId, const std::string& tutorialStep) = 0;
    // Completes the last step and ends a looping tutorial for good.
    virtual void CompleteLoopTutorial(const std::string& tutorialId) = 0;
    // Skips the current step of the tutorial, or the whole tutorial with skipAll.
    virtual void SkipTutorial(const std::string& tutorialId, bool skipAll) = 0;
    // Shows the tutorial's first step, or its step with that tag.
    virtual void ShowTutorial(const std::string& tutorialId) = 0;
    virtual void ShowTutorial(const std::string& tutorialId, const std::string& tutorialStep) = 0;
    // No tutorial is left to run in this run.
    virtual bool IsAllTutorialComplete() const = 0;
    // Loads the view of that name, or answers null (with the reason logged).
    virtual Engine::Task<Engine::Ref<ITutorialContentViewObject>> LoadTutorialViewAsync(const std::string& viewId) = 0;
    // Forget what the completion store holds: everything, or one tutorial (or one of its steps).
    // Tutorials already removed in this run come back at the next load.
    virtual void ClearTutorialsSave() = 0;
    virtual void ClearTutorialSave(const std::string& tutorialId, const std::string& stepId) = 0;
};

}  // namespace Tintora::Progression
