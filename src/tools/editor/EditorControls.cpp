/*
 * Connects two editor widgets to the services behind them: a button that loads the current picture
 * and opens its progress popup, and a toggle that mirrors the debug mode. Both look up missing
 * services when they start or are enabled, and remove their listeners when destroyed or disabled.
 * The popup request runs as a coroutine that can outlive its button, so it works from local copies
 * after each wait.
 */
#include "tools/editor/EditorControls.h"

#include "coloring/Pattern.h"
#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "tools/editor/EditorRoot.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Tools::Editor {
namespace {

// Null when the scene has no editor root; callers check for it.
ContentEditorService* EditorService() {
    EditorRoot* root = EditorRoot::Find();
    return root ? &root->Service() : nullptr;
}

}  // namespace

void EditorPopupFillProgressButton::Start() {
    if (!_contentEditorService) _contentEditorService = EditorService();
    if (!_contentLoadService) _contentLoadService = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    if (!_popupsManager) _popupsManager = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    _button = GameObject().GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* button = _button.Get()) {
        // The listener captures a bare this, so OnDestroy must remove it before the component
        // goes.
        _clickListener = button->OnClick().AddListener([this] { OnButtonClick(); });
    }
}

void EditorPopupFillProgressButton::OnDestroy() {
    if (Engine::UI::Button* button = _button.Get()) button->OnClick().RemoveListener(_clickListener);
    _clickListener = 0;
}

void EditorPopupFillProgressButton::OnButtonClick() { ShowFillProgress().Forget(); }

Engine::Task<void> EditorPopupFillProgressButton::ShowFillProgress() {
    // The component can be destroyed during the waits. This reference tells whether it still
    // exists, while the loader and id are copied because members can't be read afterwards, and the
    // current content may change meanwhile.
    const Engine::Ref<EditorPopupFillProgressButton> self(this);
    const Engine::Ref<ContentApp::IContentLoadService> loader = _contentLoadService;
    const std::string id = _contentEditorService ? _contentEditorService->CurrentContent() : std::string();
    std::shared_ptr<Coloring::Pattern> pattern;
    if (loader && !id.empty()) {
        const auto load = loader->LoadContentAsync<Coloring::Pattern>(id, {}, "");
        pattern = co_await load;
    }
    // A missing service, an empty id and a failed load all end here, with no reference to give
    // back.
    if (!pattern) {
        Engine::Log::Error(NotLoadingError);
        co_return;
    }
    if (!self) {
        // Gone (with its scene) while the picture loaded: only the load's reference goes back.
        if (loader) loader->DecreaseReferences(id);
        co_return;
    }
    if (UI::IPopupsManager* popups = _popupsManager.Get()) {
        const auto shown = popups->ShowPopupAsync(POPUP::PopupFillProgress, UI::PopupShow::STACK, std::any(pattern->ID()));
        co_await shown;
    } else {
        // Execution continues past this error, so the load's reference is still released below.
        Engine::Log::Error("EditorPopupFillProgressButton: no popups manager");
    }
    // The popup holds a reference of its own while it shows.
    if (loader) loader->DecreaseReferences(id);
}

void EditorDebugToggle::OnEnable() {
    if (!_contentEditorService) _contentEditorService = EditorService();
    Engine::UI::Toggle* toggle = _toggle.Get();
    ContentEditorService* service = _contentEditorService;
    if (!toggle || !service) return;
    // Set before the listener is added and without notification, so showing the current mode does
    // not write it back.
    toggle->SetIsOnWithoutNotify(service->GetDebugMode());
    // Removing the previous listener first keeps a repeated enable from sending each change twice.
    toggle->OnValueChanged().RemoveListener(_changeListener);
    _changeListener = toggle->OnValueChanged().AddListener([service](bool on) { service->SetDebugMode(on); });
}

void EditorDebugToggle::OnDisable() {
    if (Engine::UI::Toggle* toggle = _toggle.Get()) toggle->OnValueChanged().RemoveListener(_changeListener);
    _changeListener = 0;
}

}  // namespace Tintora::Tools::Editor
