#pragma once
// The popups of the editor's run: the game's popups manager on the editor's root (so a popup
// outlives the scene it was opened in), with the generic error and progress templates and the
// editor's own fill-progress template.
//
// A pack or upload run follows the progress popup (PopupProgress, shown with STACK): its progress
// shows the fraction as "{0:F2}%" with the step text, complete closes it, and fail shows the
// error popup (PopupError) with the message and the colour at fault, then closes it.

#include <optional>
#include <string>

#include "engine/Color.h"
#include "tools/editor/EditorRunCallbacks.h"

namespace Engine {
class Prefabs;
class SceneObject;
}  // namespace Engine

namespace Tintora::UI {
class IPopupsManager;
class PopupProgress;
}  // namespace Tintora::UI

namespace Tintora::Tools::Editor {

inline constexpr const char* PopupsLayerName = "PopupsManager";

// The templates the editor's popups are made from.
void RegisterEditorPopupPrefabs(Engine::Prefabs& prefabs);
// The popups layer under parent, bound in the service locator and loaded.
void AddEditorPopupsLayer(Engine::SceneObject& parent);

// The run's callbacks on that popup; each does nothing once the popup has gone, but a failure
// still shows the error popup.
EditorRunCallbacks ProgressPopupCallbacks(UI::PopupProgress& popup);
// Shows the progress popup over the current one and answers its callbacks; without a popups
// manager or its template the run still goes, its failures logged.
EditorRunCallbacks OpenProgressPopup();
// Shows the error popup with the text and, when given, the colour's swatch.
void ShowErrorPopup(const std::string& text, std::optional<Engine::Color32> color);

}  // namespace Tintora::Tools::Editor
