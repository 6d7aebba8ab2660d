/*
 * Holds one tutorial's steps and moves their views on and off the screen. ShowStep makes a step
 * current and then uses its own view, borrows one from a step with the same asset name, or starts
 * a load through the service. Several steps can therefore hold the same view, and hiding has to
 * take account of the steps around it. Nothing here records progress; the service decides which
 * step comes next.
 */
#include "progression/tutorial/TutorialContentObject.h"

#include "engine/SceneObject.h"

namespace Tintora::Progression {

void TutorialContentObject::Configure(const TutorialTemplate& tutorialTemplate) {
    WaitUntilTutorialComplete = tutorialTemplate.WaitUntilTutorialComplete;
    // The steps are copied, so the view handles stored on them later stay with this tutorial and
    // do not reach the template.
    RepeatCount = tutorialTemplate.RepeatCount;
    Steps = tutorialTemplate.Steps;
}

// The object's name is the id used for lookups and saved entries, so renaming the object changes
// which tutorial this is.
std::string TutorialContentObject::TutorialId() const { return GameObject().Name(); }

std::string TutorialContentObject::CurretnStepTeg() const {
    const TutorialStepData* step = CurrentStep();
    return step ? step->StepTeg : std::string();
}

std::optional<int> TutorialContentObject::StepIdOf(const std::string& stepTeg) const {
    for (size_t i = 0; i < Steps.size(); ++i) {
        if (Steps[i].StepTeg == stepTeg) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Only marks the starting step; no view appears until ShowStep.
void TutorialContentObject::InitTutorial(int stepIndex) {
    _tutorialActive = true;
    _currentStepId = stepIndex;
}

void TutorialContentObject::HideCurrentTutorialView(bool instant, bool destroyInstant) {
    HideTutorialView(_currentStepId, instant, destroyInstant);
}

// The first test also keeps the read of stepId + 1 in range; the caller has already ruled out a
// negative id. Without AutoNext the next step does not follow at once, so even a shared view is
// hidden.
bool TutorialContentObject::NextStepReusesView(int stepId) const {
    if (stepId >= LastStepId() || !Steps[static_cast<size_t>(stepId)].AutoNext) return false;
    return Steps[static_cast<size_t>(stepId) + 1].TutorialBodyAsset == Steps[static_cast<size_t>(stepId)].TutorialBodyAsset;
}

void TutorialContentObject::HideTutorialView(int stepId, bool instant, bool destroyInstant) {
    if (!HasStep(stepId)) return;
    const TutorialStepData& step = Steps[static_cast<size_t>(stepId)];
    ITutorialContentViewObject* view = step.StepView.Get();
    if (!view) return;
    if (!instant && NextStepReusesView(stepId)) return;
    // Destroying at once wins over keeping the view for reuse.
    const bool keep = step.DontDestroyOnHide && !destroyInstant;
    // When Hide returns true the handle is dropped from every step, so that a later show looks for
    // or loads a view again.
    if (view->Hide(keep)) ForgetView(view);
}

void TutorialContentObject::ForgetView(const ITutorialContentViewObject* view) {
    for (TutorialStepData& step : Steps) {
        if (step.StepView.Get() == view) step.StepView.Reset();
    }
}

void TutorialContentObject::HideAllViews() {
    for (TutorialStepData& step : Steps) {
        if (ITutorialContentViewObject* view = step.StepView.Get()) view->Hide(false);
        step.StepView.Reset();
    }
}

void TutorialContentObject::ShowStep(int stepId, const TutorialViewData& data) { ShowTutorialView(stepId, data); }

void TutorialContentObject::OnRemove() { _tutorialActive = false; }

void TutorialContentObject::SkipTutorial(int stepId, const TutorialViewData& data) {
    const TutorialStepData* step = StepAt(stepId);
    if (ITutorialContentViewObject* view = step ? step->StepView.Get() : nullptr) {
        view->SkipStep(stepId, step->StepTeg, data, false);
    }
}

void TutorialContentObject::SkipAllTutorial(const TutorialViewData& data) {
    const TutorialStepData* step = CurrentStep();
    if (ITutorialContentViewObject* view = step ? step->StepView.Get() : nullptr) {
        view->SkipStep(_currentStepId, step->StepTeg, data, true);
    }
}

// If steps 0 and 2 name the same asset and only step 0 has a view, asking for step 2 finds it and
// stores it there, so the next call returns it directly.
ITutorialContentViewObject* TutorialContentObject::GetTutorialView(int stepId) {
    if (!HasStep(stepId)) return nullptr;
    TutorialStepData& step = Steps[static_cast<size_t>(stepId)];
    if (ITutorialContentViewObject* own = step.StepView.Get()) return own;
    for (const TutorialStepData& other : Steps) {
        if (other.TutorialBodyAsset != step.TutorialBodyAsset) continue;
        if (ITutorialContentViewObject* shared = other.StepView.Get()) {
            step.StepView = shared;
            return shared;
        }
    }
    return nullptr;
}

void TutorialContentObject::ShowTutorialView(int stepId, const TutorialViewData& data) {
    if (!HasStep(stepId)) return;
    // Set before the view is looked up, so the step is current even when it has no view or its
    // view is still loading.
    _currentStepId = stepId;
    const TutorialStepData& step = Steps[static_cast<size_t>(stepId)];
    if (step.TutorialBodyAsset.empty()) return;
    if (ITutorialContentViewObject* view = GetTutorialView(stepId)) {
        view->Show(_currentStepId, step.StepTeg, data);
        return;
    }
    // The load is not awaited. It gets a handle to the tutorial and its own copies of the name and
    // data, because the caller's may be gone when the view arrives.
    LoadAndShowView(this, step.TutorialBodyAsset, data).Forget();
}

Engine::Task<void> TutorialContentObject::LoadAndShowView(Engine::Ref<TutorialContentObject> tutorial,
                                                          std::string viewName, TutorialViewData data) {
    ITutorialContentService* service = tutorial ? tutorial->_tutorialService.Get() : nullptr;
    if (!service) co_return;
    const Engine::Ref<ITutorialContentViewObject> loaded = co_await service->LoadTutorialViewAsync(viewName);
    ITutorialContentViewObject* view = loaded.Get();
    if (!view) co_return;  // the load has logged why
    // The handle is resolved again because the tutorial may have been destroyed during the wait.
    TutorialContentObject* self = tutorial.Get();
    if (!self || !self->HasStep(self->_currentStepId)) {
        // The tutorial ended while its view loaded: the view has nothing to show.
        view->Hide(false);
        co_return;
    }
    TutorialStepData& current = self->Steps[static_cast<size_t>(self->_currentStepId)];
    current.StepView = loaded;
    view->Show(self->_currentStepId, current.StepTeg, data);
}

}  // namespace Tintora::Progression
