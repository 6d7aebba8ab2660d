/*
 * Treats a tutorial or step as recorded when its preference key exists; the stored integer is
 * never read back here. Whole-tutorial and step entries share one key prefix, with StepEntry
 * building the step form. Every change ends in Write, which saves the preferences.
 */
#include "progression/tutorial/TutorialSaveControllerByPreferences.h"

#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Progression {
namespace {

std::string KeyOf(const std::string& entry) { return TutorialSaveControllerByPreferences::KeyPrefix + entry; }

}  // namespace

void TutorialSaveControllerByPreferences::Init() {
    if (!_clearPrefsOnInit) return;
    // The all-done key starts with the same prefix, so the flag goes together with the entries.
    Engine::Preferences::DeleteKeysWithPrefix(KeyPrefix);
    Write();
}

void TutorialSaveControllerByPreferences::Complete(const std::string& tutorialId) { Record(tutorialId); }

void TutorialSaveControllerByPreferences::Complete(const std::string& tutorialId, const std::string& step) {
    Record(StepEntry(tutorialId, step));
}

bool TutorialSaveControllerByPreferences::IsComplete(const std::string& tutorialId, const std::string& step) const {
    return Engine::Preferences::HasKey(KeyOf(StepEntry(tutorialId, step)));
}

bool TutorialSaveControllerByPreferences::IsComplete(const std::string& tutorialId) const {
    return Engine::Preferences::HasKey(KeyOf(tutorialId));
}

bool TutorialSaveControllerByPreferences::AllTutorialsComplete() const { return Engine::Preferences::HasKey(AllDoneKey); }

void TutorialSaveControllerByPreferences::SetAllTutorialsComplete(bool complete) {
    if (complete) {
        Engine::Preferences::SetInt(AllDoneKey, Recorded);
    } else {
        // The key is removed rather than set to 0, because AllTutorialsComplete tests only whether
        // it exists.
        Engine::Preferences::DeleteKey(AllDoneKey);
    }
    Write();
}

void TutorialSaveControllerByPreferences::ClearSave(const std::string& tutorialId, const std::string& step) {
    if (tutorialId.empty()) return;
    // An empty step addresses the whole-tutorial entry: "FirstPicture" with no step deletes
    // "C_TUTORIAL_FirstPicture" and leaves that tutorial's step keys in place.
    Engine::Preferences::DeleteKey(KeyOf(step.empty() ? tutorialId : StepEntry(tutorialId, step)));
    Write();
}

void TutorialSaveControllerByPreferences::Record(const std::string& entry) {
    Engine::Preferences::SetInt(KeyOf(entry), Recorded);
    Write();
}

void TutorialSaveControllerByPreferences::Write() const {
    // A failed write is only logged; callers get no result.
    if (const Engine::FileResult written = Engine::Preferences::Save(); !written.ok) {
        Engine::Log::Error("TutorialSaveControllerByPreferences: the tutorial keys were not written: " + written.error, this);
    }
}

}  // namespace Tintora::Progression
