/*
 * Looks for a tutorial view whose skip button is visible and within reach, taps it, and reports
 * true until that tap has finished playing.
 */
#include "app/autoplay/TutorialAutoplay.h"

#include "app/autoplay/ScreenReach.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "progression/tutorial/TutorialContentService.h"
#include "progression/tutorial/views/TutorialContentViewObject.h"

namespace Tintora::App {

bool TutorialAutoplay::Step(Engine::Loop& loop) {
    // _tapping tells this class's own tap from gestures others play through the same input: its
    // own keeps the result true, while a foreign one gives false below and no tap is added to it.
    if (_tapping && _input.Playing()) return true;
    _tapping = false;
    auto* service = dynamic_cast<Progression::TutorialContentService*>(
        Core::ServiceLocator::Get<Progression::ITutorialContentService>(true));
    if (!service || _input.Playing()) return false;
    for (Progression::TutorialContentViewObject* view :
         service->GameObject().GetComponentsInChildren<Progression::TutorialContentViewObject>()) {
        const Booster::TutorialContentSkipButton* skip = view->_skipBttn.Get();
        // Views off the scene or without a visible skip button are passed over, so one of them
        // does not hide another that can be skipped.
        if (!view->OnScene() || !view->SkipVisible() || !skip) continue;
        if (!TapShownButton(_input, loop.Ui().Events(), skip->GetButton())) continue;
        Engine::Log::Info("Autoplay: skipping the tutorial " + skip->_tutrialId);
        ++_skipped;
        _tapping = true;
        return true;
    }
    return false;
}

}  // namespace Tintora::App
