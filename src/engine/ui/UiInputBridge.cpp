#include "engine/ui/UiInputBridge.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {
namespace {

constexpr std::pair<KeyCode, EditKey> EditKeys[] = {
    {KeyCode::Backspace, EditKey::Backspace}, {KeyCode::Delete, EditKey::Delete},
    {KeyCode::LeftArrow, EditKey::Left},      {KeyCode::RightArrow, EditKey::Right},
    {KeyCode::Home, EditKey::Home},           {KeyCode::End, EditKey::End},
    {KeyCode::Return, EditKey::Return},
};

}  // namespace

void UiInputBridge::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    EventSystem& events = _ui.Events();
    for (int i = 0; i < _input.TouchCount(); ++i) {
        const Touch& touch = _input.GetTouch(i);
        events.ProcessPointer(touch.fingerId, touch.phase, touch.position);
    }
    if (const Vector2 wheel = _input.MouseScrollDelta(); wheel.x != 0.0f || wheel.y != 0.0f) {
        events.ProcessScroll(wheel, _input.MousePosition());
    }
    if (!_input.InputString().empty()) events.ProcessTextInput(_input.InputString());
    for (const auto& [key, editKey] : EditKeys) {
        if (_input.GetKeyDown(key)) events.ProcessEditKey(editKey);
    }
}

}  // namespace Engine::UI
