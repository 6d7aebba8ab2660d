/*
 * Keeps one optional dresser in the state of the current run and passes marked objects to it.
 */
#include "ui/ThemedParts.h"

#include <utility>

#include "engine/RunContext.h"

namespace Tintora::UI {
namespace {

struct ThemedPartsState {
    ThemedPartDresser dresser;
};

// Looked up on each call and not cached, since the current run can change.
ThemedPartsState& State() { return Engine::RunContext::Current().State<ThemedPartsState>(); }

}  // namespace

void MarkThemed(Engine::SceneObject& object, std::string_view slotId, ThemedPartKind kind) {
    const ThemedPartDresser& dresser = State().dresser;
    if (dresser) dresser(object, slotId, kind);
}

void SetThemedPartDresser(ThemedPartDresser dresser) { State().dresser = std::move(dresser); }

}  // namespace Tintora::UI
