/*
 * Builds the small pills and named input fields from the shared UI helpers, at the size that
 * RowSlot's spacing is based on, and empties a row so that it can be filled again.
 */
#include "debugtools/build/DebugToolsLook.h"

#include <vector>

#include "debugtools/console/DebugConsolePopup.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"

namespace Tintora::DebugTools::Look {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
constexpr Engine::Vector2 LeftMiddle{0.0f, 0.5f};
constexpr int FieldTextSize = 32;
constexpr float FieldNameHeight = 36.0f;

}  // namespace

void ClearChildren(Engine::SceneObject& object) {
    // The children are collected first because destroying one at once shifts the rest: after child
    // 0 goes, the old child 1 sits at index 0 and a running index would skip it.
    std::vector<Engine::SceneObject*> children;
    for (size_t i = 0; i < object.ChildCount(); ++i) children.push_back(object.Child(i));
    for (Engine::SceneObject* child : children) Engine::DestroyImmediate(*child);
}

Engine::UI::Button& SmallButton(Engine::SceneObject& row, std::string name, Engine::Vector2 at, std::string_view label) {
    Engine::UI::Button& button = Build::PillButton(row, std::move(name), LeftMiddle, at, SmallButtonSize, Palette::Violet, label);
    // With the pivot at the left middle, `at` is the pill's left edge, as RowSlot expects: slot 1
    // starts at 230 + 16 = 246 and ends at 476.
    button.GameObject().GetRectTransform().pivot = LeftMiddle;
    return button;
}

Engine::UI::InputField& LabelledField(Engine::SceneObject& row, const std::string& name, Engine::Vector2 at) {
    Engine::SceneObject& box = Build::Placed(row, name, LeftMiddle, at, SmallButtonSize);
    Build::Sprite(box, "input_field", Palette::Groove, true);
    Engine::SceneObject& caption =
        Build::Placed(box, "Name", {0.5f, 1.0f}, {0.0f, FieldNameHeight}, {SmallButtonSize.x, FieldNameHeight});
    Build::Label(caption, name, FieldTextSize - 6, Palette::InkSoft);
    auto& field = box.AddComponent<Engine::UI::InputField>();
    // The mirror needs both the field and the label that shows its text; the label starts empty.
    auto& mirror = box.AddComponent<InputFieldLabel>();
    mirror._field = &field;
    mirror._label = &Build::Label(Build::Filling(box, "Text"), "", FieldTextSize, Palette::Ink);
    return field;
}

}  // namespace Tintora::DebugTools::Look
