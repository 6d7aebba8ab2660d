#pragma once
// Whether this run counts as a debug build for the debug tools, and whether it is an editor run.
// A build that carries the tools marks its runs when it installs them; the log's debug switch
// (--debug-log) counts too. This build has no scene editor: an editor run is the log's switch,
// which only a developer sets.

namespace Tintora::DebugTools {

bool IsDebugBuild();
bool IsEditorRun();
// Set by the build that installs the tools, for the run.
void MarkDebugBuild(bool debugBuild);

}  // namespace Tintora::DebugTools
