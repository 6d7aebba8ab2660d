#pragma once
// Whether what the game shows has settled, so that a screenshot shows what a player would see
// and not a moment of a load or an animation that depends on how fast the machine is: a screen
// is shown (or, before the first, a popup that start-up waits on), nothing is loading (a scene,
// an object being made, a texture decode, a web request, work queued for the main thread), no
// tween runs and the device left the frame out because it drew what the frame before drew. Loads
// hand over from one to the next within a frame or two, so the screen counts as settled only
// once it has stayed so for SettledFrames frames in a row.

#include <cstdint>

namespace Engine {
class GlRenderDevice;
class Loop;
}  // namespace Engine

namespace Tintora::App {

class ScreenSettling final {
public:
    // Half a second at 60 frames a second.
    static constexpr int SettledFrames = 30;

    // device: the run's, which tells a frame left out as unchanged; null when the run draws
    // nothing, whose screen never settles.
    ScreenSettling(Engine::Loop& loop, const Engine::GlRenderDevice* device);

    // Looks at the frame just run; true once the screen has been settled for SettledFrames
    // frames in a row.
    bool AfterFrame();
    // What kept the screen from settling on the last frame looked at; null when nothing did.
    const char* Unsettled() const { return _unsettled; }

private:
    const char* WhatIsMoving() const;

    Engine::Loop& _loop;
    const Engine::GlRenderDevice* _device;
    uint64_t _skippedBefore = 0;
    int _settledFrames = 0;
    const char* _unsettled = nullptr;
};

}  // namespace Tintora::App
