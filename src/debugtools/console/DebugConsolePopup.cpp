/*
 * Redraws by polling: the console's change event only sets a flag, and Update rebuilds the
 * controls or the text when the flag or the line count calls for it. Many changes between two
 * updates thus cost one rebuild. The subscription lasts from enable to disable.
 */
#include "debugtools/console/DebugConsolePopup.h"

#include <string_view>
#include <vector>

#include "debugtools/build/DebugToolsLook.h"
#include "debugtools/console/DebugConsole.h"
#include "engine/ui/Button.h"

namespace Tintora::DebugTools {

void DebugConsolePopup::OnEnable() {
    UI::Popup::OnEnable();
    const Engine::Ref<DebugConsolePopup> self = this;
    _changedSubscription = DebugConsole::Run().Changed().Subscribe([self] {
        if (DebugConsolePopup* popup = self.Get()) popup->_controlsDue = true;
    });
    _controlsDue = true;
    _shownLines = 0;
}

void DebugConsolePopup::OnDisable() {
    if (_changedSubscription) DebugConsole::Run().Changed().Unsubscribe(*_changedSubscription);
    _changedSubscription.reset();
    UI::Popup::OnDisable();
}

void DebugConsolePopup::Update() {
    UI::Popup::Update();
    if (_controlsDue) RebuildControls();
    if (DebugConsole::Run().LinesTaken() != _shownLines) ShowLines();
}

void DebugConsolePopup::ShowLines() {
    const DebugConsole& console = DebugConsole::Run();
    // The count is read before the lines. A line logged in between is drawn now and once more at
    // the next update; read the other way round, it could be counted as shown without being drawn.
    _shownLines = console.LinesTaken();
    Engine::UI::Text* text = _linesText.Get();
    if (!text) return;
    std::string joined;
    for (const std::string& line : console.RecentLines()) joined += line + "\n";
    text->SetText(joined);
}

void DebugConsolePopup::RebuildControls() {
    // Cleared before the build, so a change raised while the controls are made stays due for the
    // next update.
    _controlsDue = false;
    const DebugConsole& console = DebugConsole::Run();
    if (Engine::SceneObject* row = _actionsRow.Get()) {
        Look::ClearChildren(*row);
        for (size_t i = 0; i < console.Actions().size(); ++i) {
            // The listener keeps a copy of the name and looks the action up at each click, because
            // the list's entries move or vanish as others register and remove.
            const std::string name = console.Actions()[i].name;
            Engine::UI::Button& button = Look::SmallButton(*row, name, Look::RowSlot(i), name);
            button.OnClick().AddListener([name] { DebugConsole::Run().InvokeAction(name); });
        }
    }
    if (Engine::SceneObject* row = _variablesRow.Get()) {
        Look::ClearChildren(*row);
        for (size_t i = 0; i < console.Variables().size(); ++i) {
            const DebugConsole::Variable& variable = console.Variables()[i];
            Engine::UI::InputField& field = Look::LabelledField(*row, variable.name, Look::RowSlot(i));
            // Filling in the current value must not count as an edit. The field shows the value as
            // it was at the rebuild.
            field.SetTextWithoutNotify(variable.get ? variable.get() : std::string());
            const std::string name = variable.name;
            field.OnEndEdit().AddListener([name](const std::string& text) { DebugConsole::Run().SetVariable(name, text); });
        }
    }
}

void InputFieldLabel::Start() {
    Show();
    if (Engine::UI::InputField* field = _field.Get()) field->OnValueChanged().AddListener([this](const std::string&) { Show(); });
}

void InputFieldLabel::Show() {
    const Engine::UI::InputField* field = _field.Get();
    if (Engine::UI::Text* label = _label.Get(); label && field) label->SetText(field->DisplayText());
}

}  // namespace Tintora::DebugTools
