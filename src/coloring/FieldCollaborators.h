#pragma once
// What the tap controller uses of the game field's other parts: the views that follow the open
// picture (numbers, the older hint) and the field effects.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"

namespace Tintora::Coloring {

class Pattern;

// A view that starts with the open picture and the picture quad's world scale.
class IPatternFieldView {
public:
    virtual ~IPatternFieldView() = default;
    virtual void Init(const std::shared_ptr<Pattern>& pattern, float scaleX, float scaleY) = 0;
};

// Spawns the named effect of the game field at a world position, tinted.
class IGameFieldEffects {
public:
    virtual ~IGameFieldEffects() = default;
    virtual void SpawnEffect(std::string_view effectName, Engine::Vector2 worldPosition, Engine::Color tint) = 0;
};

}  // namespace Tintora::Coloring

