/*
 * Connects the editor's widgets to the preferences, the editor's service and the platform's
 * opener. The catalogue view adds its listeners in Start and takes them off by their stored ids in
 * OnDestroy, because two of the callbacks capture the view itself. The typed address reaches the
 * test scene through the service and not through the preferences, which only carry it to the next
 * run.
 */
#include "tools/editor/EditorToolViews.h"

#include <vector>

#include "core/links/UrlUtils.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafePath.h"
#include "platform/UrlLauncher.h"
#include "engine/text/Format.h"
#include "tools/editor/EditorRoot.h"

namespace Tintora::Tools::Editor {

void MobileContentEditorCatalog::Start() {
    Engine::UI::InputField* field = _field.Get();
    if (!field) return;
    field->SetTextWithoutNotify(
        Engine::Preferences::GetString(MobileContentFilenameKey, DefaultMobileContentFilename));
    // Setting the text above raised no change event, so the label has to be filled here once.
    ShowText();
    _changeListener = field->OnValueChanged().AddListener([this](const std::string&) { ShowText(); });
    _endEditListener = field->OnEndEdit().AddListener(
        [](const std::string& text) { Engine::Preferences::SetString(MobileContentFilenameKey, text); });
    if (Engine::UI::Button* button = _loadButton.Get()) {
        _loadListener = button->OnClick().AddListener([this] { Load(); });
    }
}

void MobileContentEditorCatalog::OnDestroy() {
    if (Engine::UI::InputField* field = _field.Get()) {
        field->OnValueChanged().RemoveListener(_changeListener);
        field->OnEndEdit().RemoveListener(_endEditListener);
    }
    if (Engine::UI::Button* button = _loadButton.Get()) button->OnClick().RemoveListener(_loadListener);
}

void MobileContentEditorCatalog::Load() {
    EditorRoot* root = EditorRoot::Find();
    Engine::UI::InputField* field = _field.Get();
    if (!root || !field) return;
    // The test scene loads what CurrentContent holds, so the address is set before the scene
    // opens.
    root->Service().SetCurrentContent(field->Text());
    root->Service().LoadTestScene();
}

void MobileContentEditorCatalog::ShowText() {
    if (Engine::UI::Text* label = _label.Get(); label && _field) label->SetText(_field->DisplayText());
}

void ZoomText::Start() {
    if (Coloring::CameraController* camera = _cameraController.Get()) {
        _zoomSubscription = camera->ZoomEvent().Subscribe([this](float zoom) {
            // A zoom of 1.5 is shown as "x1.50".
            if (Engine::UI::Text* text = _text.Get()) text->SetText(Engine::Format(ZoomFormat, zoom));
        });
    }
}

void ZoomText::OnDestroy() {
    if (Coloring::CameraController* camera = _cameraController.Get()) camera->ZoomEvent().Unsubscribe(_zoomSubscription);
    _zoomSubscription = 0;
}

Engine::OperationResult OpenRootFolder(const std::string& folder) {
    Engine::Log::Info("EditorOpenRootFolderButton " + Engine::SafePath::Printable(folder));
    const std::vector<std::string> arguments{std::string(Core::UrlUtils::OpenerProgram), "file://" + folder};
    Engine::OperationResult started = Core::Platform::UrlLauncherFactory::Launcher().Launch(arguments);
    if (!started.ok) Engine::Log::Error("EditorOpenRootFolderButton : can't open the folder: " + started.error);
    return started;
}

}  // namespace Tintora::Tools::Editor
