#pragma once
// The game's window: an SDL2 window with an OpenGL ES 3 context (EGL) and the GL render device
// on it. The game draws into the device's screen framebuffer (WindowOptions' screen size, a
// phone's by default), which Present shows scaled into the window, letterboxed; ScreenMapping
// converts between the two for input. Headless windows use SDL's offscreen video driver (EGL
// without a display) and are never shown.
//
// SDL is included only here and in the other files of engine/sdl. The SDL event pump hands the
// window its window events and quit requests (IWindowEventSink) and reads its Mapping().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/gl/GlRenderDevice.h"
#include "engine/input/ScreenMapping.h"
#include "engine/render/PresentSurface.h"
#include "engine/sdl/WindowEventSink.h"

struct SDL_Window;

namespace Engine {

class Loop;
class SdlEventPump;

struct WindowOptions {
    int windowWidth = 540;
    int windowHeight = 960;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool headless = false;
    bool resizable = true;
    std::string title = "Tintora";
};

class Window final : public IPresentSurface, public IWindowEventSink {
public:
    // Null (logged) when SDL video, the window or the GL context can't be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    // Shuts the GL device down (its GL objects freed while the context is current), then closes.
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowOptions& Options() const { return _options; }
    // Window pixels -> screen pixels, for the event pump; updated in place on resizes.
    const ScreenMapping& Mapping() const { return _mapping; }
    // SDL's id of this window, to match events to it.
    uint32_t Id() const;
    const std::shared_ptr<GlRenderDevice>& Device() const { return _device; }

    // Called by the SDL event pump with each window event: a resize updates the mapping, a
    // resize or an exposure has the next frame drawn and shown even when nothing in it changed,
    // a close asks the close handler to quit. Events of other windows are ignored.
    void HandleWindowEvent(const SDL_WindowEvent& event) override;
    // SDL_QUIT (the last window closed, or the system asks): the close handler too.
    void HandleQuitRequest() override;
    void SetCloseRequestHandler(std::function<void()> handler) { _closeRequested = std::move(handler); }
    // The pump sends this window its events and maps pointers through Mapping(), until the window
    // goes (the pump must outlive it).
    void ConnectPump(SdlEventPump& pump);

    int DrawableWidth() const override;
    int DrawableHeight() const override;
    bool IsHeadless() const override { return _options.headless; }
    void SwapBuffers() override;

    // Made by Open.
    explicit Window(const WindowOptions& options);

private:
    bool OpenNow();
    void RedrawNextFrame();
    void UpdateMapping(int windowWidth, int windowHeight);

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoStarted = false;
    std::shared_ptr<GlRenderDevice> _device;
    ScreenMapping _mapping;
    std::function<void()> _closeRequested;
    SdlEventPump* _pump = nullptr;
};

// Opens the window and makes its GL device the loop's render device (the loop's Screen takes the
// screen size); closing the window quits the loop. With a pump, the pump sends the window its
// events and maps pointers through its mapping. Keep the window while the loop runs (declare it
// after the loop and the pump, so that it goes first).
std::unique_ptr<Window> OpenWindow(Loop& loop, const WindowOptions& options, SdlEventPump* pump = nullptr);

}  // namespace Engine
