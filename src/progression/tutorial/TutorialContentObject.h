#pragma once
// One live tutorial, a component on an object named after the tutorial's id: its steps in
// order, the tutorial it waits for, whether it loops, and which step is current. It shows a
// step's view (loading it through the service on first show, or taking the view of another step
// with the same view name) and hides, keeps or forgets views as steps complete.

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ITutorialContentService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "progression/tutorial/TutorialContentServiceConfig.h"
#include "progression/tutorial/TutorialStepData.h"

namespace Tintora::Progression {

class TutorialContentObject : public Engine::Component {
public:
    // The tutorial that must be complete first; empty: none.
    std::string WaitUntilTutorialComplete;
    int RepeatCount = 0;
    std::vector<TutorialStepData> Steps;

    // Takes the template's prerequisite, repeat rule and steps.
    void Configure(const TutorialTemplate& tutorialTemplate);
    void UseService(ITutorialContentService& service) { _tutorialService = &service; }

    std::string TutorialId() const;
    bool TutorialActive() const { return _tutorialActive; }
    int CurrentStepId() const { return _currentStepId; }
    // Null when the current step is outside the steps.
    const TutorialStepData* CurrentStep() const { return StepAt(_currentStepId); }
    // The current step's tag; empty outside the steps.
    std::string CurretnStepTeg() const;
    bool IsLooping() const { return RepeatCount == TutorialTemplate::LoopingRepeatCount; }
    int LastStepId() const { return static_cast<int>(Steps.size()) - 1; }
    bool HasStep(int stepId) const { return stepId >= 0 && stepId < static_cast<int>(Steps.size()); }
    // The first step with that tag.
    std::optional<int> StepIdOf(const std::string& stepTeg) const;

    // Active from that step on.
    virtual void InitTutorial(int stepIndex);
    virtual void HideCurrentTutorialView(bool instant, bool destroyInstant);
    // Hides the step's view, unless (not instant) the next step follows on with the same view.
    virtual void HideTutorialView(int stepId, bool instant, bool destroyInstant);
    // Makes the step current and shows its view (loading it when needed).
    virtual void ShowStep(int stepId, const TutorialViewData& data = {});
    virtual void OnRemove();
    // Tells the view of that step (when it has one) that the player skipped it.
    virtual void SkipTutorial(int stepId, const TutorialViewData& data = {});
    // Tells the current step's view (when it has one) that the player skipped the whole tutorial.
    virtual void SkipAllTutorial(const TutorialViewData& data = {});

    // The step's own view, else the view of the first step with the same view name (which then
    // becomes this step's too); null when there is none.
    ITutorialContentViewObject* GetTutorialView(int stepId);
    // Shows the step's view; a view that must load first is shown for the step that is current
    // when it arrives.
    void ShowTutorialView(int stepId, const TutorialViewData& data = {});
    // Every step's view destroyed and forgotten.
    void HideAllViews();

private:
    const TutorialStepData* StepAt(int stepId) const { return HasStep(stepId) ? &Steps[static_cast<size_t>(stepId)] : nullptr; }
    bool NextStepReusesView(int stepId) const;
    void ForgetView(const ITutorialContentViewObject* view);
    static Engine::Task<void> LoadAndShowView(Engine::Ref<TutorialContentObject> tutorial, std::string viewName,
                                              TutorialViewData data);

    Engine::Ref<ITutorialContentService> _tutorialService;
    bool _tutorialActive = false;
    int _currentStepId = 0;
};

}  // namespace Tintora::Progression
