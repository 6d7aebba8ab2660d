#include "ui/popups/GenericPopups.h"

#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {
namespace {

Localisation::ILocalisationManager* Localisation() {
    return Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
}

void Translate(UniversalText* label, Localisation::ILocalisationManager& localisation, const std::string& key) {
    if (label) label->SetText(localisation.GetTranslation(key));
}

// An empty key hides the label; any other shows its translation.
void TranslateOrHide(UniversalText* label, Localisation::ILocalisationManager& localisation, const std::string& key) {
    if (!label) return;
    label->GameObject().SetActive(!key.empty());
    if (!key.empty()) label->SetText(localisation.GetTranslation(key));
}

}  // namespace

void ButtonsPopup::BindClick(Engine::UI::Button& button, Engine::UI::ListenerId& listener,
                             std::function<void()> handler) {
    if (listener != 0) button.OnClick().RemoveListener(listener);
    listener = button.OnClick().AddListener(std::move(handler));
}

void ButtonsPopup::RunAndClose(const PopupCallback& callback) {
    if (callback) callback();
    auto* manager = Core::ServiceLocator::Get<IPopupsManager>();
    if (manager && manager->GetCurrentPopup() == this) {
        manager->CloseCurrentPopup();
    } else {
        Close();
    }
}

void MessagePopup::Init(const std::string& title, const std::string& description, PopupCallback acceptCallback) {
    if (auto* localisation = Localisation()) {
        Translate(TitleText.Get(), *localisation, title);
        Translate(DescriptionText.Get(), *localisation, description);
    }
    if (Engine::UI::Button* button = acceptButton.Get()) {
        _acceptCallback = std::move(acceptCallback);
        BindClick(*button, _acceptListener, [this] { AcceptClicked(); });
    }
}

void MessagePopup::AcceptClicked() { RunAndClose(_acceptCallback); }

void PopupConfirm::Init(const std::string& title, const std::string& description, float descriptionHeight,
                        const std::string& bttnConfirmText, const std::string& bttnCancelText, bool useRedButton,
                        PopupCallback acceptCallback, PopupCallback declineCallback) {
    if (auto* localisation = Localisation()) {
        TranslateOrHide(_titleText.Get(), *localisation, title);
        TranslateOrHide(_descriptionText.Get(), *localisation, description);
        if (UniversalText* label = _descriptionText.Get(); label && !description.empty()) {
            label->GameObject().GetRectTransform().sizeDelta.y = descriptionHeight;
        }
        const std::string& confirmKey = bttnConfirmText.empty() ? DefaultConfirmKey : bttnConfirmText;
        Translate(_buttonConfirmText.Get(), *localisation, confirmKey);
        Translate(_buttonConfirmRedText.Get(), *localisation, confirmKey);
        Translate(_buttonCancelText.Get(), *localisation, bttnCancelText.empty() ? DefaultCancelKey : bttnCancelText);
    }
    Engine::UI::Button* accept = _acceptButton.Get();
    Engine::UI::Button* acceptRed = _acceptRedButton.Get();
    if (accept && acceptRed) {
        accept->GameObject().SetActive(!useRedButton);
        acceptRed->GameObject().SetActive(useRedButton);
    }
    _acceptCallback = std::move(acceptCallback);
    _declineCallback = std::move(declineCallback);
    if (accept) BindClick(*accept, _acceptListener, [this] { AcceptClicked(); });
    if (acceptRed) BindClick(*acceptRed, _acceptRedListener, [this] { AcceptClicked(); });
    if (Engine::UI::Button* decline = _declineButton.Get()) {
        BindClick(*decline, _declineListener, [this] { DeclineClicked(); });
    }
}

void PopupConfirm::AcceptClicked() { RunAndClose(_acceptCallback); }

void PopupConfirm::DeclineClicked() { RunAndClose(_declineCallback); }

void PopupError::Start() {
    Popup::Start();
    if (Engine::UI::Button* button = _closeBtn.Get()) {
        _closeListener = button->OnClick().AddListener([this] { OnClickClose(); });
    }
}

void PopupError::Init(const std::string& error, const std::any& obj) {
    if (Engine::UI::Text* text = _errorText.Get()) text->SetText(error);
    Engine::UI::Image* swatch = _colorImage.Get();
    if (!swatch) return;
    if (const auto* color = std::any_cast<Engine::Color32>(&obj)) {
        swatch->SetColor(Engine::Color::FromColor32(*color));
        swatch->GameObject().SetActive(true);
    } else {
        swatch->GameObject().SetActive(false);
    }
}

void PopupProgress::ProgressCallback(float progress, const std::string& text) {
    if (Engine::UI::Image* bar = _progressImage.Get()) bar->SetFillAmount(progress);
    if (Engine::UI::Text* label = _progressText.Get()) label->SetText(Engine::Format("{0:F2}%", progress * 100.0));
    if (Engine::UI::Text* label = _messageText.Get()) label->SetText(text);
}

void PopupProgress::FailCallback(const std::string& text, const std::any& obj) {
    if (auto* manager = Core::ServiceLocator::Get<IPopupsManager>()) {
        std::function<void(PopupError&)> init = [text, obj](PopupError& error) { error.Init(text, obj); };
        manager->ShowPopupAsync<PopupError>(POPUP::PopupError, PopupShow::STACK, std::move(init)).Forget();
    }
    Close();
}

}  // namespace Tintora::UI
