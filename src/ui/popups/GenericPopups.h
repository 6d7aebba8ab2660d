#pragma once
// The popups every feature uses: a message with one accept button (id Message), a question with
// confirm and cancel (PopupConfirm), an error text with an optional colour swatch (PopupError)
// and a progress bar for long operations (PopupProgress). They are opened through the popups
// manager, as a rule with a typed init callback that calls their Init before they are shown.
//
// The message and confirm texts are text keys, translated when a localisation service is bound
// (the template's texts stay otherwise); the error and progress texts are shown as given. Parts
// missing from a template are skipped one by one.
//
// The accept and decline buttons close their own popup: through CloseCurrentPopup while it is
// the current one, directly otherwise (a popup shown over it is left open).

#include <any>
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {

using PopupCallback = std::function<void()>;

// The shared part of popups with buttons that close them.
class ButtonsPopup : public Popup {
protected:
    // Binds the handler to the button's clicks, replacing what an earlier Init bound there.
    static void BindClick(Engine::UI::Button& button, Engine::UI::ListenerId& listener, std::function<void()> handler);
    // Runs the callback, then closes this popup.
    void RunAndClose(const PopupCallback& callback);
};

class MessagePopup : public ButtonsPopup {
public:
    Engine::Ref<UniversalText> TitleText;
    Engine::Ref<UniversalText> DescriptionText;
    Engine::Ref<Engine::UI::Button> acceptButton;

    void Init(const std::string& title, const std::string& description, PopupCallback acceptCallback = {});
    void AcceptClicked();

private:
    PopupCallback _acceptCallback;
    Engine::UI::ListenerId _acceptListener = 0;
};

class PopupConfirm : public ButtonsPopup {
public:
    static constexpr const char* DefaultConfirmKey = "Confirm";
    static constexpr const char* DefaultCancelKey = "Cancel";

    Engine::Ref<UniversalText> _titleText;
    Engine::Ref<UniversalText> _descriptionText;
    Engine::Ref<UniversalText> _buttonConfirmText;
    Engine::Ref<UniversalText> _buttonConfirmRedText;
    Engine::Ref<UniversalText> _buttonCancelText;
    Engine::Ref<Engine::UI::Button> _acceptButton;
    Engine::Ref<Engine::UI::Button> _acceptRedButton;
    Engine::Ref<Engine::UI::Button> _declineButton;

    // Empty title or description hides that label; empty button texts read "Confirm" and "Cancel".
    void Init(const std::string& title, const std::string& description, float descriptionHeight,
              const std::string& bttnConfirmText, const std::string& bttnCancelText, bool useRedButton = false,
              PopupCallback acceptCallback = {}, PopupCallback declineCallback = {});
    void AcceptClicked();
    void DeclineClicked();

private:
    PopupCallback _acceptCallback;
    PopupCallback _declineCallback;
    Engine::UI::ListenerId _acceptListener = 0;
    Engine::UI::ListenerId _acceptRedListener = 0;
    Engine::UI::ListenerId _declineListener = 0;
};

class PopupError : public Popup {
public:
    Engine::Ref<Engine::UI::Text> _errorText;
    Engine::Ref<Engine::UI::Image> _colorImage;
    Engine::Ref<Engine::UI::Button> _closeBtn;

    // obj holding an Engine::Color32 shows the swatch in that colour; anything else hides it.
    void Init(const std::string& error, const std::any& obj);
    void OnClickClose() { Close(); }
    void Start() override;

private:
    Engine::UI::ListenerId _closeListener = 0;
};

class PopupProgress : public Popup {
public:
    Engine::Ref<Engine::UI::Image> _progressImage;
    Engine::Ref<Engine::UI::Text> _progressText;
    Engine::Ref<Engine::UI::Text> _messageText;

    // progress 0..1: the bar's fill, and "50.00%" for 0.5.
    void ProgressCallback(float progress, const std::string& text);
    void CompleteCallback() { Close(); }
    // Asks for the error popup (shown over whatever is current once it has loaded) and closes.
    void FailCallback(const std::string& text, const std::any& obj);
};

}  // namespace Tintora::UI
