#pragma once
// The tutorial service: creates at load one live tutorial per configured template that the
// completion store (a component beside the service) does not hold, resumes each from its last
// recorded checkpoint, and starts tutorials that wait for another once it completes. Callers
// show, complete and skip steps by tutorial id; completing the last step records the tutorial
// and removes it, except a looping tutorial, which only its loop completion ends. Step views are
// loaded by address under "Tutorials/" as children of the service's object.

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/ITutorialContentService.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "progression/tutorial/ITutorialContentSaveController.h"
#include "progression/tutorial/TutorialContentServiceConfig.h"

namespace Tintora::Progression {

class TutorialContentObject;

class TutorialContentService final : public Core::ServiceWithConfig<TutorialContentServiceConfig>,
                                     public ITutorialContentService {
    TINTORA_LOCATOR_CLASS(Tintora::Progression::TutorialContentService)
    TINTORA_SERVICE_BIND(ITutorialContentService)
public:
    static constexpr const char* ViewsPath = "Tutorials/";

    void Load() override;

    bool IsTutorialOn() const override { return _isTutorialOn; }
    bool IsTutorialComplete(const std::string& tutorialId) const override;
    bool IsTutorialComplete(const std::string& tutorialId, const std::string& tutorialStep) const override;
    void CompleteTutorial(const std::string& tutorialId) override;
    void CompleteTutorial(const std::string& tutorialId, const std::string& tutorialStep) override;
    void CompleteLoopTutorial(const std::string& tutorialId) override;
    void SkipTutorial(const std::string& tutorialId, bool skipAll) override;
    void ShowTutorial(const std::string& tutorialId) override { ShowTutorial(tutorialId, 0); }
    void ShowTutorial(const std::string& tutorialId, const std::string& tutorialStep) override;
    void ShowTutorial(const std::string& tutorialId, int stepIndex);
    bool IsAllTutorialComplete() const override { return _allTutorialsComplete; }
    Engine::Task<Engine::Ref<ITutorialContentViewObject>> LoadTutorialViewAsync(const std::string& viewId) override;
    void ClearTutorialsSave() override;
    void ClearTutorialSave(const std::string& tutorialId, const std::string& stepId) override;

    // Invoked once at the end of the load step.
    Engine::EventSource<>& OnTutorialServiceLoad() { return _onTutorialServiceLoadEvent; }
    // The live tutorial of that id; null (without a log) when there is none.
    TutorialContentObject* FindTutorial(const std::string& tutorialId) const;
    // The live tutorials in configuration order.
    std::vector<TutorialContentObject*> Tutorials() const;

private:
    void LoadTutorialObjects();
    void InitTutorials();
    // Initialises the tutorial at its resume point; false when its last step is recorded (it is
    // finished).
    bool InitTutorial(TutorialContentObject& tutorial) const;
    bool PrerequisiteComplete(const TutorialContentObject& tutorial) const;
    void RemoveTutorial(TutorialContentObject& tutorial, bool removeFromList, bool onRemove);
    void RemoveAllTutorials();
    void CompleteTutorial(TutorialContentObject& tutorial, int stepId, bool canRepeat);
    void CompleteTutorialWithCheck(TutorialContentObject& tutorial, bool canRepeat);
    // The live tutorial of that id; null with the error log when there is none.
    TutorialContentObject* GetTutorialByName(const std::string& tutorialId) const;
    // The first step with that tag; none with the error log.
    std::optional<int> GetTutorialStepByTeg(const TutorialContentObject& tutorial, const std::string& stepTeg) const;
    ITutorialContentSaveController* Store() const { return _saveController.Get(); }

    std::vector<Engine::Ref<TutorialContentObject>> _tutorialsList;
    Engine::Ref<ITutorialContentSaveController> _saveController;
    Engine::EventSource<> _onTutorialServiceLoadEvent;
    bool _isTutorialOn = false;
    bool _allTutorialsComplete = false;
};

}  // namespace Tintora::Progression
