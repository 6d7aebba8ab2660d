/*
 * Builds the small layout pieces the lobby's prefabs share: bands, pinned boxes, badges, pills and
 * scroll views. The builders add a child to the given parent, or fill the given object, and return
 * a reference for the caller to adjust further. RoundBadge and Pill are made from Pinned, which
 * sets its own pivot on top of the common placement. The grey preview material is the one thing
 * kept between calls, held in the state of the current run.
 */
#include "lobby/build/LobbyLook.h"

#include "core/contracts/IAdsManager.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/layout/LayoutContainers.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Lobby::Look {
namespace {

constexpr const char* GreyShaderPath = "Shaders/UiGrayscale";

struct LookRunState {
    std::shared_ptr<Engine::Material> grey;
};

}  // namespace

Engine::SceneObject& TopBand(Engine::SceneObject& parent, std::string name, float top, float height) {
    Engine::SceneObject& band = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = band.GetRectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    // The pivot is on the top edge, so top counts downwards from the parent's top and a change of
    // height leaves that edge in place.
    rect.anchoredPosition = {0.0f, -top};
    rect.sizeDelta = {0.0f, height};
    return band;
}

Engine::SceneObject& Between(Engine::SceneObject& parent, std::string name, float top, float bottom) {
    Engine::SceneObject& object = parent.CreateChild(std::move(name));
    Engine::RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 0.5f};
    // Shifting the centre by half the difference gives both gaps: in a parent 1000 high, top 100
    // and bottom 40 leave 860, centred 30 below the middle.
    rect.anchoredPosition = {0.0f, (bottom - top) / 2.0f};
    rect.sizeDelta = {0.0f, -(top + bottom)};
    return object;
}

Engine::SceneObject& Pinned(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 pivot,
                            Engine::Vector2 position, Engine::Vector2 size) {
    Engine::SceneObject& object = UI::Build::Placed(parent, std::move(name), anchor, position, size);
    // Set after Placed, so this pivot is the one that holds; position then places that point
    // relative to the anchor.
    object.GetRectTransform().pivot = pivot;
    return object;
}

Engine::SceneObject& RoundBadge(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                                Engine::Vector2 position, float size, Engine::Color color, std::string_view icon) {
    // The anchor doubles as the pivot, so a badge at a corner has its own corner there and
    // position is simply its margin.
    Engine::SceneObject& badge = Pinned(parent, std::move(name), anchor, anchor, position, {size, size});
    UI::Build::Sprite(badge, "button_round", color);
    UI::Build::Sprite(UI::Build::Filling(badge, "Icon", size * 0.2f), icon, UI::Palette::White)
        .SetPreserveAspect(true);
    return badge;
}

Engine::SceneObject& Pill(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 position,
                          Engine::Vector2 size, Engine::Color color, std::string_view text, std::string_view icon) {
    Engine::SceneObject& pill = Pinned(parent, std::move(name), anchor, anchor, position, size);
    UI::Build::Sprite(pill, "tab_selected", color);
    // Made before the icon so that it stays child 0, where the cell builders look for it to
    // localise the text.
    Engine::SceneObject& label = UI::Build::Filling(pill, "Label");
    if (!icon.empty()) {
        const float side = size.y * 0.62f;
        Engine::SceneObject& image = Pinned(pill, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {size.y * 0.3f, 0.0f}, {side, side});
        UI::Build::Sprite(image, icon, UI::Palette::White).SetPreserveAspect(true);
        // A pill 100 high has an icon 62 wide, and its label moves 27.9 to the right to make room.
        label.GetRectTransform().anchoredPosition.x = side * 0.45f;
    }
    UI::Build::FitOnOneLine(UI::Build::Label(label, text, static_cast<int>(size.y * 0.5f), UI::Palette::White,
                                             Engine::TextAnchor::MiddleCenter, true));
    label.AddComponent<UI::UniversalText>();
    return pill;
}

Engine::UI::ScrollRect& ScrollView(Engine::SceneObject& object, bool horizontal, bool nested) {
    // An invisible raycast target over the whole view: a press in a gap between cells or chips
    // lands on the view itself, so a drag from there scrolls like one from a cell.
    object.AddComponent<Engine::UI::Graphic>();
    Engine::UI::ScrollRect& scroll =
        nested ? object.AddComponent<UI::ScrollRectNested>() : object.AddComponent<Engine::UI::ScrollRect>();
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    scroll.SetScrollSensitivity(WheelStep);
    Engine::SceneObject& content = object.CreateChild("Content");
    Engine::RectTransform& rect = content.GetRectTransform();
    if (horizontal) {
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {0.0f, 1.0f};
        rect.pivot = {0.0f, 0.5f};
    } else {
        rect.anchorMin = {0.0f, 1.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
    }
    // Zero along the scroll axis: the content starts empty and, pinned at its start edge, grows
    // away from it once sized.
    rect.sizeDelta = {0.0f, 0.0f};
    scroll.SetContent(&content);
    return scroll;
}

std::shared_ptr<Engine::Material> GreyPreviewMaterial() {
    auto& state = Engine::RunContext::Current().State<LookRunState>();
    // Created on first use and then shared, so a change to the material shows on every picture
    // that uses it.
    if (!state.grey) state.grey = std::make_shared<Engine::Material>(Engine::Shader::Find(GreyShaderPath), "UI-Grey");
    return state.grey;
}

}  // namespace Tintora::Lobby::Look
