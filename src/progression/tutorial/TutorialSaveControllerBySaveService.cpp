/*
 * Keeps completed tutorials and steps as strings in one record, which Init registers with the save
 * service and loads. Queries read the record in memory, while changes edit it and then request a
 * save. Without a save service the record still answers for the session, but nothing is written.
 */
#include "progression/tutorial/TutorialSaveControllerBySaveService.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Progression {

void TutorialSaveControllerBySaveService::Init() {
    _saveManager = Core::ServiceLocator::Get<Core::ISaveService>();
    if (Core::ISaveService* save = _saveManager.Get()) {
        if (const Engine::OperationResult loaded = save->RegisterAndLoad(SaveKey, _saveVO); !loaded) {
            Engine::Log::Error("TutorialSaveControllerBySaveService: the tutorials' record was not loaded: " + loaded.error,
                               this);
        }
    } else {
        Engine::Log::Error("TutorialSaveControllerBySaveService: no save service; completed tutorials are not kept", this);
    }
    // Clearing comes after the load; in the other order, loaded entries would fill the emptied
    // record again.
    if (!_clearSaveOnInit) return;
    _saveVO.AllTutoralComplete = false;
    _saveVO.TutorialsComplete.clear();
}

void TutorialSaveControllerBySaveService::Complete(const std::string& tutorialId) { Record(tutorialId); }

void TutorialSaveControllerBySaveService::Complete(const std::string& tutorialId, const std::string& step) {
    Record(StepEntry(tutorialId, step));
}

bool TutorialSaveControllerBySaveService::IsComplete(const std::string& tutorialId, const std::string& step) const {
    return Holds(StepEntry(tutorialId, step));
}

bool TutorialSaveControllerBySaveService::IsComplete(const std::string& tutorialId) const { return Holds(tutorialId); }

void TutorialSaveControllerBySaveService::SetAllTutorialsComplete(bool complete) {
    _saveVO.AllTutoralComplete = complete;
    RequestSave();
}

void TutorialSaveControllerBySaveService::ClearSave(const std::string& tutorialId, const std::string& step) {
    // An empty id empties the whole list, whatever the step, and leaves the all-done flag as it
    // was.
    if (tutorialId.empty()) {
        _saveVO.TutorialsComplete.clear();
        RequestSave();
        return;
    }
    const std::string entry = step.empty() ? tutorialId : StepEntry(tutorialId, step);
    // The erase returns how many entries it removed, so clearing one that was not held requests no
    // save.
    if (std::erase(_saveVO.TutorialsComplete, entry) > 0) RequestSave();
}

void TutorialSaveControllerBySaveService::Record(const std::string& entry) {
    // Keeps entries unique: completing "FirstPicture" twice leaves one entry and requests one
    // save.
    if (Holds(entry)) return;
    _saveVO.TutorialsComplete.push_back(entry);
    RequestSave();
}

bool TutorialSaveControllerBySaveService::Holds(const std::string& entry) const {
    return std::ranges::find(_saveVO.TutorialsComplete, entry) != _saveVO.TutorialsComplete.end();
}

void TutorialSaveControllerBySaveService::RequestSave() const {
    // When Init found no service this does nothing, and the change stays in memory.
    if (Core::ISaveService* save = _saveManager.Get()) save->Save(false);
}

}  // namespace Tintora::Progression
