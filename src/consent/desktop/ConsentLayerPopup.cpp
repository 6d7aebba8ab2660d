#include "consent/desktop/ConsentLayerPopup.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/LoopServices.h"
#include "engine/tasks/Cancellation.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Consent {

void ConsentLayerPopup::Init(Core::Platform::IConsentLayerStage::AnswerCallback onAnswer,
                             Core::Platform::IConsentLayerStage::UnavailableCallback onUnanswered) {
    _onAnswer = std::move(onAnswer);
    _onUnanswered = std::move(onUnanswered);
    CloseByBackButton = false;
    CloseByBackgroundClick = false;
    if (Engine::UI::Button* accept = _acceptButton.Get()) BindClick(*accept, _acceptListener, [this] { Answer(true); });
    if (Engine::UI::Button* refuse = _refuseButton.Get()) BindClick(*refuse, _refuseListener, [this] { Answer(false); });
}

void ConsentLayerPopup::Answer(bool accepted) {
    if (!_onAnswer) return;
    auto onAnswer = std::move(_onAnswer);
    _onAnswer = nullptr;
    _onUnanswered = nullptr;
    RunAndClose([&onAnswer, accepted] { onAnswer(accepted); });
}

// A run that ends with the layer open leaves the question for the next start.
void ConsentLayerPopup::OnDestroy() {
    if (_onUnanswered && !OwnerLoop().QuitRequested()) {
        auto onUnanswered = std::move(_onUnanswered);
        _onUnanswered = nullptr;
        _onAnswer = nullptr;
        onUnanswered();
    }
    UI::ButtonsPopup::OnDestroy();
}

void ConsentLayerStage::ShowLayer(AnswerCallback onAnswer, UnavailableCallback onUnavailable) {
    ShowPopup(OwnerLoop(), std::move(onAnswer), std::move(onUnavailable)).Forget();
}

Engine::Task<void> ConsentLayerStage::ShowPopup(Engine::Loop& loop, AnswerCallback onAnswer,
                                                UnavailableCallback onUnavailable) {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>();
    if (!popups) {
        if (onUnavailable) onUnavailable();
        co_return;
    }
    auto shown = std::make_shared<bool>(false);
    std::function<void(ConsentLayerPopup&)> init = [shown, onAnswer, onUnavailable](ConsentLayerPopup& popup) {
        *shown = true;
        popup.Init(onAnswer, onUnavailable);
    };
    const Engine::Task<void> showing = popups->ShowPopupAsync<ConsentLayerPopup>(POPUP::PopupConsent, UI::PopupShow::STACK, init);
    try {
        co_await showing;
    } catch (const Engine::OperationCanceledException&) {
        // The showing was called off; below tells whether that was the run ending.
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
    // A run that ends before the layer is up leaves the question for the next start, as one
    // that ends with the layer open does.
    if (!*shown && onUnavailable && !loop.QuitRequested()) onUnavailable();
}

}  // namespace Tintora::Consent
