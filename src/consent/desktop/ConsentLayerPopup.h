#pragma once
// The desktop consent SDK's first layer, drawn as a popup of the game (PopupConsent): a short
// text and two buttons, "Accept all" and "Only necessary". It stands over everything, the splash
// included, since start-up waits for its answer; neither the back key nor a press beside it
// closes it. A popup that goes without an answer reports that instead.

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "platform/consent/IConsentSdk.h"
#include "ui/LoadingViews.h"
#include "ui/popups/GenericPopups.h"

namespace Tintora::Consent {

// Above the splash screen.
inline constexpr int ConsentLayerSortingOrder = UI::SplashSortingOrder + 10;

class ConsentLayerPopup : public UI::ButtonsPopup {
public:
    Engine::Ref<Engine::UI::Button> _acceptButton;
    Engine::Ref<Engine::UI::Button> _refuseButton;

    void Init(Core::Platform::IConsentLayerStage::AnswerCallback onAnswer,
              Core::Platform::IConsentLayerStage::UnavailableCallback onUnanswered);
    void Answer(bool accepted);
    void OnDestroy() override;

private:
    Core::Platform::IConsentLayerStage::AnswerCallback _onAnswer;
    Core::Platform::IConsentLayerStage::UnavailableCallback _onUnanswered;
    Engine::UI::ListenerId _acceptListener = 0;
    Engine::UI::ListenerId _refuseListener = 0;
};

// The stage of the desktop consent SDK: shows the layer through the popups manager.
class ConsentLayerStage final : public Engine::Component, public Core::Platform::IConsentLayerStage {
public:
    void ShowLayer(AnswerCallback onAnswer, UnavailableCallback onUnavailable) override;

private:
    static Engine::Task<void> ShowPopup(Engine::Loop& loop, AnswerCallback onAnswer, UnavailableCallback onUnavailable);
};

}  // namespace Tintora::Consent
