#pragma once
// What a GPU device presents its screen framebuffer to: the window (engine/sdl/Window.h).

namespace Engine {

class IPresentSurface {
public:
    virtual ~IPresentSurface() = default;
    // The size of the window's framebuffer in pixels (can differ from its size in window
    // coordinates on high-density displays).
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;
    // Headless surfaces are never shown.
    virtual bool IsHeadless() const = 0;
    virtual void SwapBuffers() = 0;
};

}  // namespace Engine
