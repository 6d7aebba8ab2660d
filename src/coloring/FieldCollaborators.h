#pragma once
// What the tap controller uses of the game field's other parts: the camera's taps, the views
// that follow the open picture (numbers, the older hint) and the field effects.

#include <memory>
#include <string>
#include <string_view>

#include "core/services/ServiceType.h"
#include "engine/Color.h"
#include "engine/EventSource.h"
#include "engine/Math.h"

namespace Tintora::Coloring {

class Pattern;

// The camera controller's recognised taps, with the press position in screen pixels (y up).
class ICameraTapSource {
    TINTORA_BINDABLE(Tintora::Coloring::ICameraTapSource)
public:
    virtual ~ICameraTapSource() = default;
    virtual Engine::EventSource<Engine::Vector2>& TapEvent() = 0;
};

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

namespace Tintora::Coloring {

class PatternContent;

// The camera controller's zoom: its event with the new zoom and its limits.
class ICameraZoomSource {
    TINTORA_BINDABLE(Tintora::Coloring::ICameraZoomSource)
public:
    virtual ~ICameraZoomSource() = default;
    virtual Engine::EventSource<float>& ZoomEvent() = 0;
    virtual float MinZoom() const = 0;
    virtual float MaxZoom() const = 0;
};

// The booster controller's selection: the id of the newly selected booster ("" for none).
class IBoosterSelectionSource {
    TINTORA_BINDABLE(Tintora::Coloring::IBoosterSelectionSource)
public:
    virtual ~IBoosterSelectionSource() = default;
    virtual Engine::EventSource<const std::string&>& SelectedBoosterEvent() = 0;
};

// The play screen's completion of the open picture.
class IPatternCompletionSource {
    TINTORA_BINDABLE(Tintora::Coloring::IPatternCompletionSource)
public:
    virtual ~IPatternCompletionSource() = default;
    virtual Engine::EventSource<const PatternContent&>& CompletedPatternEvent() = 0;
};

}  // namespace Tintora::Coloring
