#pragma once
// The plain look of the testers' tools: small pills in rows, and labelled input fields.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Tintora::DebugTools::Look {

inline constexpr Engine::Vector2 SmallButtonSize{230.0f, 80.0f};
inline constexpr float SlotGap = 16.0f;

// The left edge of the i-th slot of a row.
constexpr Engine::Vector2 RowSlot(size_t index) {
    return {static_cast<float>(index) * (SmallButtonSize.x + SlotGap), 0.0f};
}
void ClearChildren(Engine::SceneObject& object);
// A pill whose left middle is at `at` in the row.
Engine::UI::Button& SmallButton(Engine::SceneObject& row, std::string name, Engine::Vector2 at, std::string_view label);
// An input field with its name above it and its text on it, left middle at `at`.
Engine::UI::InputField& LabelledField(Engine::SceneObject& row, const std::string& name, Engine::Vector2 at);

}  // namespace Tintora::DebugTools::Look
