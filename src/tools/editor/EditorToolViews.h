#pragma once
// Small views of the editor's scenes: the field for typing the address of a packed picture to
// test-play (kept in the preferences between runs), the zoom readout of the play field, and the
// opening of the source folder root in the desktop's file browser.

#include <string>

#include "coloring/camera/CameraController.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/OperationResult.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tintora::Tools::Editor {

inline constexpr const char* MobileContentFilenameKey = "MobileContentFilename";
inline constexpr const char* DefaultMobileContentFilename = "test_1";

// A text field and a load button: the field starts with the stored address (without raising its
// change), an ended edit stores it, and load opens the test scene on it.
class MobileContentEditorCatalog final : public Engine::Component {
public:
    Engine::Ref<Engine::UI::InputField> _field;
    // Shows what the field holds.
    Engine::Ref<Engine::UI::Text> _label;
    Engine::Ref<Engine::UI::Button> _loadButton;

    void Start() override;
    void OnDestroy() override;
    void Load();

private:
    void ShowText();

    Engine::UI::ListenerId _changeListener = 0;
    Engine::UI::ListenerId _endEditListener = 0;
    Engine::UI::ListenerId _loadListener = 0;
};

// Each zoom value v of the camera controller as "x{0:F2}".
class ZoomText final : public Engine::Component {
public:
    static constexpr const char* ZoomFormat = "x{0:F2}";

    Engine::Ref<Engine::UI::Text> _text;
    Engine::Ref<Coloring::CameraController> _cameraController;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::SubscriptionId _zoomSubscription = 0;
};

// Logs "EditorOpenRootFolderButton " + the folder and hands "file://" + the folder to the
// platform's opener (no shell); a failed start is logged and returned.
Engine::OperationResult OpenRootFolder(const std::string& folder);

}  // namespace Tintora::Tools::Editor
