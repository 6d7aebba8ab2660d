#pragma once
// The shared look of the daily quests' views: the parts of a quest card (its icon, its text, its
// points with their check marks) and the sizes both cards use.

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "progression/quests/views/QuestItemView.h"

namespace Tintora::Progression::QuestLook {

inline constexpr float IconSide = 120.0f;
inline constexpr float CardInset = 30.0f;
inline constexpr int TaskTextSize = 40;
inline constexpr int PointsSize = 38;
inline constexpr const char* FallbackIconSprite = "star_filled";

// The card's icon on its left (the icon holder and the fallback icon) and its task text right of
// it, textWidth wide, its top edge textTop below the card's top.
void AddIconAndTask(Engine::SceneObject& card, QuestItemView& view, float textTop, float textWidth);
// The points in two forms at position from the card's bottom left: green with a tick (the
// "normal" pair) and soft with an empty ring (the "collect" pair).
void AddPoints(Engine::SceneObject& card, QuestItemView& view, Engine::Vector2 position);
// A label on the object, translated from the key.
void LocalisedLabel(Engine::SceneObject& object, std::string key, std::string_view english, int size,
                    Engine::Color color, Engine::TextAnchor alignment, bool bold);

}  // namespace Tintora::Progression::QuestLook
