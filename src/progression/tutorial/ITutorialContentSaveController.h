#pragma once
// The tutorial service's completion store, a component beside the service. A tutorial is
// recorded under its id, a step under the id, "_" and the step's tag.

#include <string>

namespace Tintora::Progression {

class ITutorialContentSaveController {
public:
    virtual ~ITutorialContentSaveController() = default;

    virtual void Init() = 0;
    virtual void Complete(const std::string& tutorialId) = 0;
    virtual void Complete(const std::string& tutorialId, const std::string& step) = 0;
    virtual bool IsComplete(const std::string& tutorialId, const std::string& step) const = 0;
    virtual bool IsComplete(const std::string& tutorialId) const = 0;
    // The store's own all-done flag (the service keeps its own).
    virtual bool AllTutorialsComplete() const = 0;
    virtual void SetAllTutorialsComplete(bool complete) = 0;
    bool IsAllTutroialsComplete() const { return AllTutorialsComplete(); }
    // An empty id: every entry; else the tutorial's entry, or with a step the step's.
    virtual void ClearSave(const std::string& tutorialId, const std::string& step) = 0;

    static std::string StepEntry(const std::string& tutorialId, const std::string& step) {
        return tutorialId + "_" + step;
    }
};

}  // namespace Tintora::Progression
