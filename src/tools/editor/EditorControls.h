#pragma once
// Two controls of the editor's scenes: the button that shows the fill-progress popup of the
// picture being edited, and the toggle of the packager's debug mode.

#include <memory>
#include <string>

#include "content/IContentLoadService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "tools/editor/ContentEditorService.h"

namespace Tintora::UI {
class IPopupsManager;
}

namespace Tintora::Tools::Editor {

// Binds the click of the button on its own object when it starts. A click loads the current
// picture (ContentEditorService::CurrentContent) as a picture through the content load service
// from its usual places (an empty base path) and, once it is there, shows the fill-progress
// popup with STACK and the picture's ID; a picture that does not load is logged.
class EditorPopupFillProgressButton final : public Engine::Component {
public:
    static constexpr const char* NotLoadingError = "EditorPopupFillProgressButton: Not loading currentContent";

    // Each left empty is found when the button starts: the editor's service on its root, the
    // other two in the service locator.
    ContentEditorService* _contentEditorService = nullptr;
    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    Engine::Ref<UI::IPopupsManager> _popupsManager;

    void Start() override;
    void OnDestroy() override;
    void OnButtonClick();
    Engine::Task<void> ShowFillProgress();

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::UI::ListenerId _clickListener = 0;
};

// A toggle of the packager's debug mode. When enabled, with both the toggle and the editor's
// service there, it shows the service's debug mode (without raising its change) and from then on
// hands each change to the service; disabled, it stops doing so.
class EditorDebugToggle final : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Toggle> _toggle;
    // Found on the editor's root when left empty.
    ContentEditorService* _contentEditorService = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::ListenerId _changeListener = 0;
};

}  // namespace Tintora::Tools::Editor
