#pragma once
// OrientationChange: calls onChange when the screen's pixel size or the device orientation
// changes. From its start it looks every WatchSeconds of game time (so not while game time stands
// still); the size and orientation seen at the start never count as a change, and one look calls
// onChange at most once, however much changed. Destroying it drops onChange and ends the watch.
//
// It belongs to the event library's family of components, but lives here, below both the
// colouring screen (whose numbers view recomputes its screen ratio with it) and the analytics
// layer, so that both can reach it.

#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/render/Screen.h"

namespace Tintora::TintoraDL {

class OrientationChange final : public Engine::Component {
public:
    static constexpr double WatchSeconds = 0.05;

    std::function<void()> onChange;

    void Init(std::function<void()> change) { onChange = std::move(change); }

    void Start() override;
    void OnDestroy() override;

    bool Running() const { return _running; }

private:
    Engine::Routine Watch();
    // Records what changed since the last look; true when onChange is due.
    bool TakeChange(const Engine::Screen& screen);

    Engine::Vector2 _resolution{};
    Engine::ScreenOrientation _orientation = Engine::ScreenOrientation::Portrait;
    bool _running = true;
};

}  // namespace Tintora::TintoraDL
