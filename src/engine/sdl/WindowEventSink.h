#pragma once
// What the SDL window hears from the event pump: the window events SDL reports (size, exposure,
// focus, ...) and the user's request to close. SDL's event type is only declared here, so that
// code above the engine that holds a window does not compile against SDL.

struct SDL_WindowEvent;

namespace Engine {

class IWindowEventSink {
public:
    virtual ~IWindowEventSink() = default;
    virtual void HandleWindowEvent(const SDL_WindowEvent& event) = 0;
    virtual void HandleQuitRequest() = 0;
};

}  // namespace Engine
