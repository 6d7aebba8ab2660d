#pragma once
// What the tutorial service asks of a step's overlay view: show it for a step, hide it (keeping
// it for reuse or destroying it), tell it the player skipped, and show or hide its skip button.
// The views of the progression subsystem implement it; the service finds it on a loaded view.

#include <any>
#include <string>
#include <vector>

namespace Tintora::Progression {

// Values a caller hands through the service to a step's view; the service itself passes none.
using TutorialViewData = std::vector<std::any>;

class ITutorialContentViewObject {
public:
    virtual ~ITutorialContentViewObject() = default;

    // The view's scene object is active (its own flag).
    virtual bool OnScene() const = 0;
    // The name of the view's scene object.
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void Show(int stepId, const std::string& stepTeg, const TutorialViewData& data) = 0;
    // True when the view destroyed itself, false when it only deactivated (dontDestroyOnHide).
    virtual bool Hide(bool dontDestroyOnHide) = 0;
    // The player skipped the step, or with skipAll the whole tutorial.
    virtual void SkipStep(int stepId, const std::string& stepTeg, const TutorialViewData& data, bool skipAll) = 0;
    virtual bool SkipVisible() const = 0;
    virtual void SetSkipVisible(bool visible) = 0;
};

}  // namespace Tintora::Progression
