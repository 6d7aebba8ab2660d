/*
 * Answers the debug-build question from two sources, a mark kept in the current run context and
 * the log's switch, so MarkDebugBuild(false) doesn't override the switch.
 */
#include "debugtools/DebugBuild.h"

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::DebugTools {
namespace {

struct DebugBuildRunState {
    bool marked = false;
};

DebugBuildRunState& RunState() { return Engine::RunContext::Current().State<DebugBuildRunState>(); }

}  // namespace

bool IsDebugBuild() { return RunState().marked || Engine::Log::IsDebugBuild(); }
bool IsEditorRun() { return Engine::Log::IsEditorRun(); }
void MarkDebugBuild(bool debugBuild) { RunState().marked = debugBuild; }

}  // namespace Tintora::DebugTools
