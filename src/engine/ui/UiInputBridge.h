#pragma once
// UiInputBridge: hands the loop's input to the UI's event system each frame, in the Input phase
// right after the Input service updated: every touch as a pointer (its finger id, phase and
// position), the wheel as a scroll at the mouse position, typed text and the editing keys to the
// selected input field. Nothing is allocated.

#include "engine/FramePhases.h"

namespace Engine {
class Input;
}

namespace Engine::UI {

class UiSystem;

class UiInputBridge final : public IFramePhaseHandler {
public:
    UiInputBridge(const Input& input, UiSystem& ui) : _input(input), _ui(ui) {}
    void OnFramePhase(FramePhase phase) override;

private:
    const Input& _input;
    UiSystem& _ui;
};

}  // namespace Engine::UI
