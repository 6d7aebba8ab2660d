/*
 * Supplies the plain behaviour of a tutorial view: showing and hiding switch the object's active
 * flag, which OnScene reads back, and the skip calls do nothing until a derived view overrides
 * them.
 */
#include "progression/tutorial/views/TutorialContentViewObject.h"

#include "engine/SceneObject.h"

namespace Tintora::Progression {

bool TutorialContentViewObject::OnScene() const { return GameObject().ActiveSelf(); }

std::string TutorialContentViewObject::Name() const { return GameObject().Name(); }

void TutorialContentViewObject::SetName(const std::string& name) { GameObject().SetName(name); }

bool TutorialContentViewObject::SkipVisible() const {
    // The button is optional; without one the skip counts as not visible and SetSkipVisible has no
    // effect.
    const Booster::TutorialContentSkipButton* skip = _skipBttn.Get();
    return skip && skip->GameObject().ActiveSelf();
}

void TutorialContentViewObject::SetSkipVisible(bool visible) {
    if (Booster::TutorialContentSkipButton* skip = _skipBttn.Get()) skip->GameObject().SetActive(visible);
}

void TutorialContentViewObject::Show(int /*stepId*/, const std::string& /*stepTeg*/, const TutorialViewData& /*data*/) {
    ShowView();
}

void TutorialContentViewObject::SkipStep(int /*stepId*/, const std::string& /*stepTeg*/, const TutorialViewData& /*data*/) {}

bool TutorialContentViewObject::Hide(bool dontDestroyOnHide) { return HideView(dontDestroyOnHide); }

// The two SkipStep overloads don't call each other, so a derived view has to override the one its
// caller uses.
void TutorialContentViewObject::SkipStep(int /*stepId*/, const std::string& /*stepTeg*/, const TutorialViewData& /*data*/,
                                         bool /*skipAll*/) {}

void TutorialContentViewObject::ShowView() { GameObject().SetActive(true); }

bool TutorialContentViewObject::HideView(bool dontDestroyOnHide) {
    if (dontDestroyOnHide) {
        GameObject().SetActive(false);
        return false;
    }
    Engine::Destroy(GameObject());
    // After true the caller must drop the view; only after false can it be shown again.
    return true;
}

}  // namespace Tintora::Progression
