#pragma once
// What the SDL window hears from the event pump: the window events SDL reports (size, exposure,
// focus, ...) and the user's request to close.

#include <SDL.h>

namespace Engine {

class IWindowEventSink {
public:
    virtual ~IWindowEventSink() = default;
    virtual void HandleWindowEvent(const SDL_WindowEvent& event) = 0;
    virtual void HandleQuitRequest() = 0;
};

}  // namespace Engine
