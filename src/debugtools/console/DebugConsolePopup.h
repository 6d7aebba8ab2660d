#pragma once
// The log console's popup (PopupDebugConsole): the recent log lines, a button per registered
// action and a field per registered variable (a typed value is set at the end of its edit). The
// lines are redrawn when new ones came; the actions and variables when they change.

#include <optional>
#include <string>

#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/popups/Popup.h"

namespace Tintora::DebugTools {

class DebugConsolePopup : public UI::Popup {
public:
    Engine::Ref<Engine::UI::Text> _linesText;
    Engine::Ref<Engine::SceneObject> _actionsRow;
    Engine::Ref<Engine::SceneObject> _variablesRow;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RebuildControls();
    void ShowLines();

    std::optional<Engine::SubscriptionId> _changedSubscription;
    uint64_t _shownLines = 0;
    bool _controlsDue = true;
};

// Shows its input field's text on the label beside it.
class InputFieldLabel : public Engine::Component {
public:
    Engine::Ref<Engine::UI::InputField> _field;
    Engine::Ref<Engine::UI::Text> _label;

    void Start() override;

private:
    void Show();
};

}  // namespace Tintora::DebugTools
