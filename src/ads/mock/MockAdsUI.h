#pragma once
// The fake full-screen ad of the mock ads service: a label naming the ad kind and the place, and
// a close button that appears once the ad has been up for its delay of game time. Set to
// simulate a failure, it disappears after that delay and reports the failure instead. Either
// way it destroys its own object when the ad ends.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

namespace Tintora::Ads {

class MockAdsUI final : public Engine::Component {
public:
    static constexpr float DefaultShowDelaySeconds = 5.0f;

    // ---- template values ----
    Engine::UI::Text* _label = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    float _showDelay = DefaultShowDelaySeconds;
    bool simulateFailure = false;

    void Awake() override;

    // Keeps the close and failure callbacks, shows the label and runs the show: onShow at once,
    // then after the delay either the close button or the failure.
    void StartShow(const std::string& label, std::function<void()> onFailure, std::function<void()> onShow,
                   std::function<void()> onClose);
    // The close button's press: the kept close callback, then the fake screen goes.
    void OnCloseAdsClick();

private:
    Engine::Routine Show(std::function<void()> onShow);

    std::function<void()> _onCloseCallback;
    std::function<void()> _onFailure;
};

}  // namespace Tintora::Ads
