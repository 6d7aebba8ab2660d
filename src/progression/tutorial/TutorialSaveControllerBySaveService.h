#pragma once
// The tutorials' completion store in the save document ("TutorialsSave"): the recorded entries
// in a list and the store's all-done flag. Each change asks the save service for a write.

#include <string>

#include "core/save/ISaveService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/tutorial/ITutorialContentSaveController.h"
#include "progression/tutorial/TutorialContentSaveVO.h"

namespace Tintora::Progression {

class TutorialSaveControllerBySaveService final : public Engine::Component, public ITutorialContentSaveController {
public:
    static constexpr const char* SaveKey = "TutorialsSave";

    // Init forgets every entry and the flag (a scene setting, for testing the tutorials again).
    bool _clearSaveOnInit = false;

    void Init() override;
    void Complete(const std::string& tutorialId) override;
    void Complete(const std::string& tutorialId, const std::string& step) override;
    bool IsComplete(const std::string& tutorialId, const std::string& step) const override;
    bool IsComplete(const std::string& tutorialId) const override;
    bool AllTutorialsComplete() const override { return _saveVO.AllTutoralComplete; }
    void SetAllTutorialsComplete(bool complete) override;
    void ClearSave(const std::string& tutorialId, const std::string& step) override;

    const TutorialContentSaveVO& SaveVO() const { return _saveVO; }

private:
    void Record(const std::string& entry);
    bool Holds(const std::string& entry) const;
    void RequestSave() const;

    Engine::Ref<Core::ISaveService> _saveManager;
    TutorialContentSaveVO _saveVO;
};

}  // namespace Tintora::Progression
