#pragma once
// A fading line of hint text on the numbers colouring screen: a text fades in, stays
// _showDuration seconds of game time after the last one and fades out. Invisible until the
// first text.

#include <string>

#include "core/contracts/ILocalisationManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TimedCalls.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Coloring {

class HintView : public Engine::Component {
public:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<UI::UniversalText> _hintText;
    float _animationDuration = 0.3f;
    float _showDuration = 2.0f;

    void Start() override;
    // The translation of the key (the old text stays without a localisation service), faded in.
    void ShowText(const std::string& key);
    void Hide();
    void SetEnabled(bool enabled, bool withAnimation);

private:
    void FadeTo(float alpha, bool withAnimation);

    Engine::TimedCallId _hideCall = Engine::TimedCalls::NoCall;
};

}  // namespace Tintora::Coloring
