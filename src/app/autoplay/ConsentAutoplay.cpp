/*
 * The current popup is asked for its consent layer each frame, and the result tells the caller
 * whether the layer holds the screen, not whether a tap was made.
 */
#include "app/autoplay/ConsentAutoplay.h"

#include "app/autoplay/ScreenReach.h"
#include "consent/desktop/ConsentLayerPopup.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::App {

bool ConsentAutoplay::Step(Engine::Loop& loop) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* layer = popups ? popups->GetCurrentPopup<Consent::ConsentLayerPopup>() : nullptr;
    if (!layer) return false;
    if (_input.Playing() || !layer->IsShowing() || layer->IsClosing()) return true;
    const Engine::UI::Button* accept = layer->_acceptButton.Get();
    if (!accept) return true;
    const Engine::Rect rect = ScreenRectOf(accept->GameObject());
    // A changed rectangle sets the count to 0, so with RestFrames at 3 the tap comes at the
    // earliest on the fourth look at the same rectangle.
    _restFrames = rect == _lastRect ? _restFrames + 1 : 0;
    _lastRect = rect;
    if (_restFrames < RestFrames || !TapShownButton(_input, loop.Ui().Events(), accept)) return true;
    if (!_accepted) Engine::Log::Info("Autoplay: accepting the consent request");
    _accepted = true;
    _restFrames = 0;
    return true;
}

}  // namespace Tintora::App
