#pragma once
// The tutorials' completion store on keys of the preference store: integer 1 under
// "C_TUTORIAL_" + entry, and "C_TUTORIAL_All_DONE" for the store's all-done flag. Every change
// is written at once. Clearing on init deletes the tutorial keys only, never the game's other
// preferences.

#include <string>

#include "engine/Component.h"
#include "progression/tutorial/ITutorialContentSaveController.h"

namespace Tintora::Progression {

class TutorialSaveControllerByPreferences final : public Engine::Component, public ITutorialContentSaveController {
public:
    static constexpr const char* KeyPrefix = "C_TUTORIAL_";
    static constexpr const char* AllDoneKey = "C_TUTORIAL_All_DONE";
    static constexpr int Recorded = 1;

    // Init forgets every tutorial entry (a scene setting, for testing the tutorials again).
    bool _clearPrefsOnInit = false;

    void Init() override;
    void Complete(const std::string& tutorialId) override;
    void Complete(const std::string& tutorialId, const std::string& step) override;
    bool IsComplete(const std::string& tutorialId, const std::string& step) const override;
    bool IsComplete(const std::string& tutorialId) const override;
    bool AllTutorialsComplete() const override;
    void SetAllTutorialsComplete(bool complete) override;
    void ClearSave(const std::string& tutorialId, const std::string& step) override;

private:
    void Record(const std::string& entry);
    void Write() const;
};

}  // namespace Tintora::Progression
