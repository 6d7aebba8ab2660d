/*
 * Polls the screen in a routine begun in Start and compares each look with the size and
 * orientation stored by the last one; a difference leads to one onChange call.
 */
#include "core/screen/OrientationChange.h"

#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"

namespace Tintora::TintoraDL {

void OrientationChange::Start() { StartRoutine(Watch()); }

void OrientationChange::OnDestroy() {
    onChange = nullptr;
    _running = false;
}

Engine::Routine OrientationChange::Watch() {
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    _resolution = {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    _orientation = screen.Orientation();
    while (_running) {
        co_await Engine::WaitForGameSeconds{WatchSeconds};
        // _running is tested again because OnDestroy can clear it during the wait. TakeChange
        // comes before the onChange test, so a handler set later is not told of older changes.
        if (_running && TakeChange(screen) && onChange) onChange();
    }
}

bool OrientationChange::TakeChange(const Engine::Screen& screen) {
    const Engine::Vector2 resolution{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    const bool resized = resolution.x != _resolution.x || resolution.y != _resolution.y;
    if (resized) _resolution = resolution;
    const bool turned = screen.Orientation() != _orientation;
    if (turned) _orientation = screen.Orientation();
    return resized || turned;
}

}  // namespace Tintora::TintoraDL
