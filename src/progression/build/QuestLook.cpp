/*
 * Builds the parts that every quest card shares and stores pointers to them in the card's
 * QuestItemView. A card builder adds its view component first, then passes it to AddIconAndTask
 * and AddPoints, and each of them fills its own fields of that view. Both forms of the points are
 * built at the same spot and both stay active here, so nothing in this code picks which one shows.
 */
#include "progression/build/QuestLook.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"

namespace Tintora::Progression::QuestLook {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;

constexpr float MarkSide = 44.0f;
constexpr Engine::Vector2 PointsLabel{160.0f, 56.0f};
constexpr Engine::Color FallbackIconColor = Palette::Hex(0xFFB321);

// A tick in a green disc, or an empty ring.
Engine::SceneObject& Mark(Engine::SceneObject& card, std::string name, Engine::Vector2 position, bool ticked) {
    Engine::SceneObject& mark = Build::Placed(card, std::move(name), {0.0f, 0.0f}, position, {MarkSide, MarkSide});
    if (ticked) {
        Build::Sprite(mark, "button_round", Palette::Success);
        Build::Sprite(Build::Filling(mark, "Tick", 9.0f), "checkmark", Palette::White).SetPreserveAspect(true);
    } else {
        Build::Sprite(mark, "button_round", Palette::Hex(0xC9C6D6));
        // The ring is a smaller cream disc laid on a grey one: an inset of 7 on a side of 44
        // leaves a hole 30 across.
        Build::Sprite(Build::Filling(mark, "Hole", 7.0f), "button_round", Palette::Cream);
    }
    return mark;
}

UI::UniversalText& PointsText(Engine::SceneObject& card, std::string name, Engine::Vector2 position, Engine::Color color) {
    Engine::SceneObject& label = Build::Placed(card, std::move(name), {0.0f, 0.0f}, position, PointsLabel);
    Build::Label(label, "0/1", PointsSize, color, Engine::TextAnchor::MiddleLeft, true);
    return label.AddComponent<UI::UniversalText>();
}

}  // namespace

void AddIconAndTask(Engine::SceneObject& card, QuestItemView& view, float textTop, float textWidth) {
    Engine::SceneObject& icon = Build::Placed(card, "Icon", {0.0f, 0.5f}, {CardInset, 0.0f}, {IconSide, IconSide});
    // _iconParent takes the loader component, while _iconLoader takes the object that holds the
    // fallback sprite. Both objects have the same place and size.
    view._iconParent = &icon.AddComponent<UI::IconLoader>();
    Engine::SceneObject& fallback =
        Build::Placed(card, "FallbackIcon", {0.0f, 0.5f}, {CardInset, 0.0f}, {IconSide, IconSide});
    Build::Sprite(fallback, FallbackIconSprite, FallbackIconColor).SetPreserveAspect(true);
    view._iconLoader = &fallback;
    // One inset, the icon and a second inset: 30 + 120 + 30 = 180.
    const float left = CardInset * 2.0f + IconSide;
    Engine::SceneObject& task = Build::Placed(card, "Task", {0.0f, 1.0f}, {left, textTop}, {textWidth, 110.0f});
    Build::Label(task, "", TaskTextSize, Palette::Ink, Engine::TextAnchor::UpperLeft, true);
    view._taskText = &task.AddComponent<UI::UniversalText>();
}

void AddPoints(Engine::SceneObject& card, QuestItemView& view, Engine::Vector2 position) {
    constexpr float MarkGap = 12.0f;
    const Engine::Vector2 markAt = position;
    // The label is 56 tall and the mark 44, so the label starts 6 lower to line up their centres.
    // With position.y = 50 the mark's centre is 50 + 22 = 72 and the label's is 44 + 28 = 72.
    const Engine::Vector2 textAt{position.x + MarkSide + MarkGap, position.y - (PointsLabel.y - MarkSide) / 2.0f};
    view._checkNormal = &Mark(card, "CheckNormal", markAt, true);
    view._countPointsNormal = &PointsText(card, "PointsNormal", textAt, Palette::Success);
    view._checkCollect = &Mark(card, "CheckCollect", markAt, false);
    view._countPointsCollect = &PointsText(card, "PointsCollect", textAt, Palette::InkSoft);
}

void LocalisedLabel(Engine::SceneObject& object, std::string key, std::string_view english, int size,
                    Engine::Color color, Engine::TextAnchor alignment, bool bold) {
    Build::Label(object, english, size, color, alignment, bold);
    Build::Localised(object, std::move(key));
}

}  // namespace Tintora::Progression::QuestLook
