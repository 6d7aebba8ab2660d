#pragma once
// A played game meets the promos the promo manager shows (the daily bonus over the lobby at
// the start of a day): a player closes such a popup with its close button before going on. While
// a promo's popup is loading or current, the script waits; once the close button has come to
// rest (the popup grows in) it is tapped. A popup still there a while after its tap is tapped
// again. (The house interstitial the promo manager plays as a picture opens is an ad: AdBreaks.h.)

#include <functional>
#include <string>
#include <vector>

#include "ads/promo/PromoManagerLocal.h"
#include "app/autoplay/ScreenReach.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupButtons.h"
#include "ui/promo/PromoPopup.h"

namespace AppTests {

class PromosInTheWay {
public:
    static constexpr int RestFrames = 3;
    static constexpr int CloseFrames = 120;

    // True while a promo is in the way (a tap may have been asked for through `tap`).
    bool Step(Engine::Loop& loop, const std::function<void(Engine::Vector2)>& tap) {
        namespace UI = Tintora::UI;
        auto* manager = dynamic_cast<Tintora::Ads::PromoManagerLocal*>(
            Tintora::Core::ServiceLocator::Get<Tintora::Ads::IPromoManager>(true));
        auto* popups = Tintora::Core::ServiceLocator::Get<UI::IPopupsManager>(true);
        auto* popup = popups ? popups->GetCurrentPopup<UI::PromoPopup>() : nullptr;
        if (!popup || !popup->GetPromoConfig()) return manager && manager->IsPromoPopupLoading();
        if (!popup->IsShowing() || popup->IsClosing()) return true;
        if (_tapped.Get() == popup && ++_framesSinceTap < CloseFrames) return true;
        auto* close = popup->GameObject().GetComponentInChildren<UI::ButtonCloseCurrent>();
        if (!close || !Rests(close->GameObject())) return true;
        const Engine::Vector2 centre = Tintora::App::ScreenRectOf(close->GameObject()).Center();
        if (!Tintora::App::PressReaches(loop.Ui().Events(), centre, close->GameObject())) return true;
        if (_tapped.Get() != popup) closed.push_back(popup->GetPromoConfig()->PromoID);
        _tapped = popup;
        _framesSinceTap = 0;
        tap(centre);
        return true;
    }

    // The ids of the promos closed, in order.
    std::vector<std::string> closed;

private:
    bool Rests(const Engine::SceneObject& object) {
        const Engine::Rect rect = Tintora::App::ScreenRectOf(object);
        _restFrames = rect == _lastRect ? _restFrames + 1 : 0;
        _lastRect = rect;
        return _restFrames >= RestFrames;
    }

    Engine::Ref<Tintora::UI::PromoPopup> _tapped;
    int _framesSinceTap = 0;
    Engine::Rect _lastRect;
    int _restFrames = 0;
};

}  // namespace AppTests
