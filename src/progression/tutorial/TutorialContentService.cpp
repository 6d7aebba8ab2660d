/*
 * Runs the tutorials from loading to completion. Load reads the configuration and the store, makes
 * one child object for each unfinished tutorial, and sets each one whose prerequisite is met to
 * its starting step. Showing and completing go by tutorial id: a completed step hides its view,
 * records its checkpoint and may show the next step, while the last step ends the tutorial, starts
 * those waiting for it and normally records and removes it. The tutorial list and the all-complete
 * flag are shared by these paths and must change together.
 */
#include "progression/tutorial/TutorialContentService.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/text/Format.h"
#include "progression/tutorial/TutorialContentObject.h"

namespace Tintora::Progression {

// ---- loading ----

void TutorialContentService::Load() {
    // The order matters: the configuration decides which tutorials exist, and the store must be
    // initialised before it is asked which are complete.
    LoadServiceConfig();
    _isTutorialOn = Config().IsTutorialOn;
    _saveController = GetComponent<ITutorialContentSaveController>();
    if (ITutorialContentSaveController* store = Store()) {
        store->Init();
        LoadTutorialObjects();
        InitTutorials();
    } else {
        Engine::Log::Error(
            "TutorialContentService: Save Controller NotFound. Add  ITutorialContentSaveController controller script on service ",
            this);
        // Without a store no tutorial is created, so none is left to run.
        _allTutorialsComplete = true;
    }
    // Reached with or without a store, so whoever waits for the service to load is not held up by
    // a missing one.
    ServiceLoadingComplete();
    _onTutorialServiceLoadEvent.Raise();
}

void TutorialContentService::LoadTutorialObjects() {
    // Switched-off tutorials count as all complete for this run, but nothing is written to the
    // store.
    if (!_isTutorialOn) {
        _allTutorialsComplete = true;
        return;
    }
    for (const TutorialTemplate& tutorialTemplate : Config().TutorialObjects) {
        if (Store()->IsComplete(tutorialTemplate.Name)) continue;
        // The child's name becomes the tutorial's id, the same key the store was just asked about.
        Engine::SceneObject& object = GameObject().CreateChild(tutorialTemplate.Name);
        auto& tutorial = object.AddComponent<TutorialContentObject>();
        tutorial.Configure(tutorialTemplate);
        tutorial.UseService(*this);
        _tutorialsList.emplace_back(tutorial);
    }
    _allTutorialsComplete = _tutorialsList.empty();
}

void TutorialContentService::InitTutorials() {
    if (!_isTutorialOn || _allTutorialsComplete) {
        Engine::Log::Info("TutorialContentService: All tutorials complete", this);
        RemoveAllTutorials();
        return;
    }
    ITutorialContentSaveController& store = *Store();
    for (const Engine::Ref<TutorialContentObject>& slot : _tutorialsList) {
        TutorialContentObject* tutorial = slot.Get();
        if (!tutorial) continue;
        const std::string id = tutorial->TutorialId();
        // The order of the tests matters, since InitTutorial also sets the starting step: it runs
        // only for a tutorial with steps whose prerequisite is met. One still waiting is not
        // finished; it stays listed and inactive until CompleteTutorialWithCheck starts it.
        const bool finished = store.IsComplete(id) || tutorial->Steps.empty() ||
                              (PrerequisiteComplete(*tutorial) && !InitTutorial(*tutorial));
        if (!finished) continue;
        // Recorded at once, so a tutorial later in the list that waits for this one passes its
        // check in the same pass.
        if (!store.IsComplete(id)) store.Complete(id);
        // The slot is emptied, not erased, because erasing would invalidate the loop over the
        // list; the sweep after the loop removes the empty slots.
        RemoveTutorial(*tutorial, false, true);
    }
    std::erase_if(_tutorialsList, [](const Engine::Ref<TutorialContentObject>& slot) { return !slot; });
    if (_tutorialsList.empty()) _allTutorialsComplete = true;
}

bool TutorialContentService::PrerequisiteComplete(const TutorialContentObject& tutorial) const {
    // Reads the store without a null check, so it may be called only when one was found.
    return tutorial.WaitUntilTutorialComplete.empty() || Store()->IsComplete(tutorial.WaitUntilTutorialComplete);
}

bool TutorialContentService::InitTutorial(TutorialContentObject& tutorial) const {
    // A checkpoint decides only in a tutorial of two steps or more; the last recorded one (from
    // the end) is where the tutorial resumes, and a recorded last step means it is finished.
    if (tutorial.Steps.size() >= 2) {
        const std::string id = tutorial.TutorialId();
        // With checkpoints recorded at steps 0 and 2 of four, the scan from step 3 stops at 2 and
        // the tutorial resumes at step 2 itself, not at the one after it.
        for (int stepId = tutorial.LastStepId(); stepId >= 0; --stepId) {
            const TutorialStepData& step = tutorial.Steps[static_cast<size_t>(stepId)];
            if (!step.SaveStep || !Store()->IsComplete(id, step.StepTeg)) continue;
            if (stepId == tutorial.LastStepId()) return false;
            tutorial.InitTutorial(stepId);
            return true;
        }
    }
    // A single-step tutorial, or one with no recorded checkpoint, starts from the beginning.
    tutorial.InitTutorial(0);
    return true;
}

void TutorialContentService::RemoveTutorial(TutorialContentObject& tutorial, bool removeFromList, bool onRemove) {
    const Engine::Ref<TutorialContentObject> handle(tutorial);
    if (removeFromList) {
        std::erase(_tutorialsList, handle);
    } else {
        for (Engine::Ref<TutorialContentObject>& slot : _tutorialsList) {
            if (slot == handle) slot.Reset();
        }
    }
    if (onRemove) tutorial.OnRemove();
    // A tutorial that sits on an object with the service's own name loses only its component,
    // because destroying that object could take the service with it.
    if (tutorial.GameObject().Name() == GameObject().Name()) {
        Engine::Destroy(tutorial);
    } else {
        Engine::Destroy(tutorial.GameObject());
    }
    // After a removal that only empties slots the list still has its length, so InitTutorials sets
    // the flag itself after its sweep.
    if (_tutorialsList.empty()) _allTutorialsComplete = true;
}

void TutorialContentService::RemoveAllTutorials() {
    // Loops over a copy, because each removal erases from the live list.
    const std::vector<Engine::Ref<TutorialContentObject>> listed = _tutorialsList;
    for (const Engine::Ref<TutorialContentObject>& slot : listed) {
        if (TutorialContentObject* tutorial = slot.Get()) RemoveTutorial(*tutorial, true, true);
    }
    _tutorialsList.clear();
}

// ---- finding ----

TutorialContentObject* TutorialContentService::FindTutorial(const std::string& tutorialId) const {
    // Emptied slots are skipped and a miss is silent; GetTutorialByName is the variant that logs
    // it.
    for (const Engine::Ref<TutorialContentObject>& slot : _tutorialsList) {
        if (TutorialContentObject* tutorial = slot.Get(); tutorial && tutorial->TutorialId() == tutorialId) return tutorial;
    }
    return nullptr;
}

// Returns a separate list of the live tutorials, so a caller can loop over it while the service's
// own list changes.
std::vector<TutorialContentObject*> TutorialContentService::Tutorials() const {
    std::vector<TutorialContentObject*> live;
    for (const Engine::Ref<TutorialContentObject>& slot : _tutorialsList) {
        if (TutorialContentObject* tutorial = slot.Get()) live.push_back(tutorial);
    }
    return live;
}

// A completed tutorial has normally left the list, so asking for it by name also ends in this
// error and null.
TutorialContentObject* TutorialContentService::GetTutorialByName(const std::string& tutorialId) const {
    TutorialContentObject* tutorial = FindTutorial(tutorialId);
    if (!tutorial) Engine::Log::Error("TutorialContentService: Tutorial not found: " + tutorialId, this);
    return tutorial;
}

std::optional<int> TutorialContentService::GetTutorialStepByTeg(const TutorialContentObject& tutorial,
                                                                const std::string& stepTeg) const {
    const std::optional<int> stepId = tutorial.StepIdOf(stepTeg);
    if (!stepId) {
        Engine::Log::Error("TutorialContentService Cant find Step " + stepTeg + " in Tutorial " + tutorial.TutorialId(),
                           this);
    }
    return stepId;
}

// ---- the store ----

bool TutorialContentService::IsTutorialComplete(const std::string& tutorialId) const {
    const ITutorialContentSaveController* store = Store();
    // Without a store nothing counts as complete.
    return store && store->IsComplete(tutorialId);
}

bool TutorialContentService::IsTutorialComplete(const std::string& tutorialId, const std::string& tutorialStep) const {
    const ITutorialContentSaveController* store = Store();
    return store && store->IsComplete(tutorialId, tutorialStep);
}

void TutorialContentService::ClearTutorialsSave() {
    // Two empty strings ask the store to clear every entry.
    if (ITutorialContentSaveController* store = Store()) store->ClearSave("", "");
}

void TutorialContentService::ClearTutorialSave(const std::string& tutorialId, const std::string& stepId) {
    if (ITutorialContentSaveController* store = Store()) store->ClearSave(tutorialId, stepId);
}

// ---- showing ----

void TutorialContentService::ShowTutorial(const std::string& tutorialId, int stepIndex) {
    TutorialContentObject* tutorial = GetTutorialByName(tutorialId);
    if (!tutorial) return;
    // Checked before anything is shown, because the step is also read by index for the log line
    // below.
    if (!tutorial->HasStep(stepIndex)) {
        Engine::Log::Error(Engine::Format("TutorialContentService Cant find Step {0} in Tutorial {1}", stepIndex, tutorialId),
                           this);
        return;
    }
    tutorial->ShowStep(stepIndex);
    Engine::Log::Info("TutorialContentService: Show tutorial step " + tutorialId + " / " +
                          tutorial->Steps[static_cast<size_t>(stepIndex)].StepTeg,
                      this);
}

void TutorialContentService::ShowTutorial(const std::string& tutorialId, const std::string& tutorialStep) {
    TutorialContentObject* tutorial = GetTutorialByName(tutorialId);
    if (!tutorial) return;
    // The tag is turned into an index first; an index found this way is within the steps and needs
    // no further check.
    const std::optional<int> stepId = GetTutorialStepByTeg(*tutorial, tutorialStep);
    if (!stepId) return;
    tutorial->ShowStep(*stepId);
    Engine::Log::Info(Engine::Format("TutorialContentService: Show tutorial step {0} / {1}", tutorialId, *stepId), this);
}

Engine::Task<Engine::Ref<ITutorialContentViewObject>> TutorialContentService::LoadTutorialViewAsync(const std::string& viewId) {
    // The service may be destroyed while the load runs, so after the wait it is reached only
    // through this handle and serves just as the log's context.
    const Engine::Ref<TutorialContentService> self(this);
    const std::string address = ViewsPath + viewId;
    Engine::InstantiateOperation operation = OwnerLoop().PrefabRegistry().InstantiateAsync(address, &GameObject());
    std::function<bool()> isDone = [operation] { return operation.IsDone(); };
    // viewId is a reference that is read again after this wait, so the caller must keep its string
    // alive until the task ends; LoadAndShowView does so with its own copy.
    co_await Engine::Tasks::WaitUntil(isDone);
    TutorialContentService* service = self.Get();
    if (!operation.Succeeded()) {
        Engine::Log::Error("TutorialContentService can't load " + address + ": " + operation.Error(), service);
        // Each failure is logged here and returns an empty handle, so the caller can stop without
        // reporting it again.
        co_return Engine::Ref<ITutorialContentViewObject>();
    }
    Engine::SceneObject* instance = operation.Result().Get();
    if (!instance) {
        Engine::Log::Error("TutorialContentService instanceHandle.Result isn't a scene object: " + address, service);
        co_return Engine::Ref<ITutorialContentViewObject>();
    }
    instance->SetName(viewId);
    ITutorialContentViewObject* view = instance->GetComponent<ITutorialContentViewObject>();
    if (!view) {
        Engine::Log::Error("TutorialContentService can't find View conponent on " + address, service);
        co_return Engine::Ref<ITutorialContentViewObject>();
    }
    co_return Engine::Ref<ITutorialContentViewObject>(view);
}

// ---- completing and skipping ----

void TutorialContentService::CompleteTutorial(const std::string& tutorialId) {
    if (TutorialContentObject* tutorial = GetTutorialByName(tutorialId)) {
        // Completing the last step ends the whole tutorial, whichever step is current. A looping
        // one may repeat, so it is neither recorded nor removed.
        CompleteTutorial(*tutorial, tutorial->LastStepId(), true);
    }
}

void TutorialContentService::CompleteTutorial(const std::string& tutorialId, const std::string& tutorialStep) {
    TutorialContentObject* tutorial = GetTutorialByName(tutorialId);
    if (!tutorial) return;
    if (const std::optional<int> stepId = GetTutorialStepByTeg(*tutorial, tutorialStep)) {
        CompleteTutorial(*tutorial, *stepId, true);
    }
}

void TutorialContentService::CompleteLoopTutorial(const std::string& tutorialId) {
    if (TutorialContentObject* tutorial = GetTutorialByName(tutorialId)) {
        // With repeating refused, even a looping tutorial is recorded and removed.
        CompleteTutorial(*tutorial, tutorial->LastStepId(), false);
    }
}

void TutorialContentService::CompleteTutorial(TutorialContentObject& tutorial, int stepId, bool canRepeat) {
    // Hidden before the next step is shown, and not instantly, so that a view the next step shares
    // can stay on screen.
    tutorial.HideTutorialView(stepId, false, false);
    if (stepId >= tutorial.LastStepId()) {
        tutorial.HideAllViews();
        // This can destroy the tutorial, so nothing may use it afterwards.
        CompleteTutorialWithCheck(tutorial, canRepeat);
        return;
    }
    const std::string id = tutorial.TutorialId();
    const TutorialStepData& step = tutorial.Steps[static_cast<size_t>(stepId)];
    Engine::Log::Info("TutorialContentService: Complete tutorial step " + id + " / " + step.StepTeg, this);
    // Steps before the last are recorded by tag here; the end of the tutorial is recorded under
    // its id alone.
    if (step.SaveStep) Store()->Complete(id, step.StepTeg);
    // Without AutoNext the completed step stays current until another step is shown.
    if (step.AutoNext) ShowTutorial(id, stepId + 1);
}

void TutorialContentService::CompleteTutorialWithCheck(TutorialContentObject& tutorial, bool canRepeat) {
    const std::string id = tutorial.TutorialId();
    for (TutorialContentObject* waiting : Tutorials()) {
        // The waiting tutorial becomes active at its first step or its checkpoint, but is not
        // shown here. This comes before the looping test, so a tutorial that will repeat still
        // releases those waiting for it.
        if (waiting->WaitUntilTutorialComplete == id && !waiting->TutorialActive()) InitTutorial(*waiting);
    }
    Engine::Log::Info("TutorialContentService: Complete tutorial " + id, this);
    // A repeating tutorial stays in the list without an entry of its own, ready to be shown again.
    if (tutorial.IsLooping() && canRepeat) return;
    if (ITutorialContentSaveController* store = Store()) store->Complete(id);
    RemoveTutorial(tutorial, true, true);
}

void TutorialContentService::SkipTutorial(const std::string& tutorialId, bool skipAll) {
    TutorialContentObject* tutorial = GetTutorialByName(tutorialId);
    if (!tutorial) return;
    if (skipAll) {
        // The view is told first, because completing the tutorial hides its views and may remove
        // it.
        tutorial->SkipAllTutorial();
        CompleteTutorial(*tutorial, tutorial->LastStepId(), true);
        return;
    }
    // The skipped step is the one recorded and told, even when its completion shows the next.
    const Engine::Ref<TutorialContentObject> handle(tutorial);
    // The index, checkpoint flag and tag are copied before completion, which can make another step
    // current or destroy the tutorial.
    const int skipped = tutorial->CurrentStepId();
    const TutorialStepData* step = tutorial->CurrentStep();
    const bool checkpoint = step && step->SaveStep;
    const std::string tag = step ? step->StepTeg : std::string();
    CompleteTutorial(*tutorial, skipped, true);
    // Also covers a skipped last step, for which CompleteTutorial writes no step entry.
    if (checkpoint) Store()->Complete(tutorialId, tag);
    // Only a tutorial that survived its completion is told, and with the skipped index, since the
    // current step may have moved on.
    if (TutorialContentObject* still = handle.Get()) still->SkipTutorial(skipped);
}

}  // namespace Tintora::Progression
