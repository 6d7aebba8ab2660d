/*
 * Runs one fake ad from show to close. StartShow keeps the callbacks and starts the Show routine,
 * which waits out the delay and then either reports a failure or reveals the close button;
 * OnCloseAdsClick ends the successful path. Both of these endings destroy the object, so an
 * instance serves a single show.
 */
#include "ads/mock/MockAdsUI.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tintora::Ads {

void MockAdsUI::Awake() {
    if (_closeButton) _closeButton->GameObject().SetActive(false);
}

void MockAdsUI::StartShow(const std::string& label, std::function<void()> onFailure, std::function<void()> onShow,
                          std::function<void()> onClose) {
    // Both callbacks are stored before the routine starts, since Show and the click handler read
    // them from the fields.
    _onCloseCallback = std::move(onClose);
    _onFailure = std::move(onFailure);
    if (_label) _label->SetText(label);
    StartRoutine(Show(std::move(onShow)));
}

Engine::Routine MockAdsUI::Show(std::function<void()> onShow) {
    if (onShow) onShow();
    co_await Engine::WaitForGameSeconds{_showDelay};
    if (simulateFailure) {
        if (_onFailure) _onFailure();
        Engine::Destroy(GameObject());
        co_return;
    }
    if (!_closeButton) co_return;
    _closeButton->GameObject().SetActive(true);
    _closeButton->OnClick().AddListener([this] { OnCloseAdsClick(); });
}

void MockAdsUI::OnCloseAdsClick() {
    // Taken first: the callback may start the next fake ad.
    std::function<void()> onClose = std::move(_onCloseCallback);
    _onCloseCallback = nullptr;
    if (_closeButton) _closeButton->OnClick().RemoveAllListeners();
    if (onClose) onClose();
    Engine::Destroy(GameObject());
}

}  // namespace Tintora::Ads
