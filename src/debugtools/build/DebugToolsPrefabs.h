#pragma once
// The debug tools in the game of a debug build: the debug panel (PopupDebugPanel) with the
// clearing and cheat buttons, the currency cheat and the counters; the log console
// (PopupDebugConsole); the settings popup's button to the panel; and the colouring screen's
// complete-all and fill-colour buttons.

namespace Engine {
class Prefabs;
}

namespace Tintora::DebugTools {

void RegisterDebugToolsPrefabs(Engine::Prefabs& prefabs);
// What a build with the tools does at the start of a run: marks the run a debug build, starts the
// console's log and registers the templates.
void InstallDebugTools(Engine::Prefabs& prefabs);

}  // namespace Tintora::DebugTools
