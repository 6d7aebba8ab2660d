/*
 * Connects the editor to its popups manager and turns a progress popup into the callbacks of a
 * long run. AddEditorPopupsLayer binds the manager in the service locator, and the show functions
 * look it up there, so the layer has to be added before a popup can appear. A failure goes to the
 * progress popup while that lives, else to a separate error popup, and to the log when there is no
 * manager.
 */
#include "tools/editor/EditorPopups.h"

#include <any>
#include <functional>

#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"
#include "tools/editor/EditorFillProgressPopup.h"

namespace Tintora::Tools::Editor {
namespace {

// Looked up afresh at every call and null when none is bound, so callers check it.
UI::IPopupsManager* Popups() { return Core::ServiceLocator::Get<UI::IPopupsManager>(true); }

// The error popup's extra object: the colour when there is one, else nothing (no swatch).
std::any SwatchOf(std::optional<Engine::Color32> color) { return color ? std::any(*color) : std::any(); }

}  // namespace

void RegisterEditorPopupPrefabs(Engine::Prefabs& prefabs) {
    UI::RegisterGenericPopupPrefabs(prefabs);
    RegisterEditorFillProgressPopupPrefab(prefabs);
}

void AddEditorPopupsLayer(Engine::SceneObject& parent) {
    UI::PopupsManager& manager = UI::BuildPopupsLayer(parent.CreateChild(PopupsLayerName));
    manager.MarkAsLoadedByLoader();
    Core::ServiceLocator::BindServicesFromComponent(manager);
    manager.Load();
}

void ShowErrorPopup(const std::string& text, std::optional<Engine::Color32> color) {
    UI::IPopupsManager* popups = Popups();
    if (!popups) {
        Engine::Log::Error("EditorPopups : no popups manager for the error: " + text);
        return;
    }
    // Text and colour are captured by value: the popup is shown asynchronously, so this may run
    // after the caller's string has gone.
    std::function<void(UI::PopupError&)> init = [text, color](UI::PopupError& error) { error.Init(text, SwatchOf(color)); };
    popups->ShowPopupAsync<UI::PopupError>(POPUP::PopupError, UI::PopupShow::STACK, std::move(init)).Forget();
}

EditorRunCallbacks ProgressPopupCallbacks(UI::PopupProgress& popup) {
    // The callbacks share copies of this Ref and ask it again at each call, because a run can
    // outlast its popup.
    const Engine::Ref<UI::PopupProgress> shown(&popup);
    return {[shown](float fraction, const std::string& text) {
                if (UI::PopupProgress* progress = shown.Get()) progress->ProgressCallback(fraction, text);
            },
            [shown] {
                if (UI::PopupProgress* progress = shown.Get()) progress->CompleteCallback();
            },
            [shown](const std::string& text, std::optional<Engine::Color32> color) {
                if (UI::PopupProgress* progress = shown.Get()) {
                    progress->FailCallback(text, SwatchOf(color));
                } else {
                    ShowErrorPopup(text, color);
                }
            }};
}

EditorRunCallbacks OpenProgressPopup() {
    UI::IPopupsManager* popups = Popups();
    UI::PopupProgress* popup =
        popups ? popups->ShowPopup<UI::PopupProgress>(POPUP::PopupProgress, UI::PopupShow::STACK) : nullptr;
    if (popup) return ProgressPopupCallbacks(*popup);
    Engine::Log::Error("EditorPopups : can't show the progress popup");
    // Progress and complete stay empty here, so a run has to test a callback before it calls it.
    return {{}, {}, [](const std::string& text, std::optional<Engine::Color32> color) { ShowErrorPopup(text, color); }};
}

}  // namespace Tintora::Tools::Editor
