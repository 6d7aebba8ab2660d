#pragma once
// The base of a tutorial step's overlay view: it shows by activating its object, hides by
// deactivating it (kept for reuse) or destroying it, and owns an optional skip button whose click
// skips the step or the whole tutorial through the service. Derived views animate, or react to
// a skip, by overriding the virtual members.

#include <string>

#include "coloring/boosters/BoosterButtons.h"
#include "core/contracts/ITutorialContentViewObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Progression {

class TutorialContentViewObject : public Engine::Component, public ITutorialContentViewObject {
public:
    Engine::Ref<Booster::TutorialContentSkipButton> _skipBttn;
    bool _touchLocked = false;

    bool OnScene() const override;
    std::string Name() const override;
    void SetName(const std::string& name) override;
    bool SkipVisible() const override;
    void SetSkipVisible(bool visible) override;
    virtual bool TouchLocked() const { return _touchLocked; }
    virtual void SetTouchLocked(bool locked) { _touchLocked = locked; }

    void Show(int stepId, const std::string& stepTeg, const TutorialViewData& data) override;
    virtual void SkipStep(int stepId, const std::string& stepTeg, const TutorialViewData& data);
    bool Hide(bool dontDestroyOnHide) override;
    void SkipStep(int stepId, const std::string& stepTeg, const TutorialViewData& data, bool skipAll) override;

protected:
    void ShowView();
    // Deactivates the object and answers false when it is kept; destroys it and answers true
    // otherwise.
    bool HideView(bool dontDestroyOnHide);
};

}  // namespace Tintora::Progression
