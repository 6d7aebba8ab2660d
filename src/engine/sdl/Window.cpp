/*
 * Opens an SDL window in stages (video, window, GL context, render device, mapping) and takes them
 * down in reverse. Each stage records its own handle or flag, so the destructor can clean up after
 * an opening that stopped halfway. Afterwards the event pump drives the window: size changes
 * refresh the mapping the pump reads, and close requests go to the handler. OpenWindow ties
 * window, loop and pump together.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

constexpr const char* OffscreenVideoDriver = "offscreen";

bool ValidSizes(const WindowOptions& options) {
    return options.windowWidth > 0 && options.windowHeight > 0 && options.screenWidth > 0 && options.screenHeight > 0;
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both. Depth and stencil ask for no bits in the window's own framebuffer.
void RequestOpenGlEs3() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

}  // namespace

Window::Window(const WindowOptions& options) : _options(options) {}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (!ValidSizes(options)) {
        Log::Error(Engine::Format("Window: sizes must be positive (window {0} x {1}, screen {2} x {3})",
                                  options.windowWidth, options.windowHeight, options.screenWidth,
                                  options.screenHeight));
        return nullptr;
    }
    auto window = std::make_unique<Window>(options);
    // On failure the unique_ptr destroys the half-opened window, which releases the stages that
    // were reached.
    if (!window->OpenNow()) return nullptr;
    return window;
}

bool Window::OpenNow() {
    // Override priority beats an SDL_VIDEODRIVER environment variable. The hint is needed only
    // while video starts and is reset right after, whether or not that worked.
    if (_options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenVideoDriver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (_options.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        Log::Error(std::string("Window: can't start SDL video: ") + SDL_GetError());
        return false;
    }
    _videoStarted = true;
    RequestOpenGlEs3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (_options.headless) flags |= SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _options.windowWidth, _options.windowHeight, flags);
    if (!_window) {
        Log::Error(std::string("Window: can't create the window: ") + SDL_GetError());
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        Log::Error(std::string("Window: can't create an OpenGL ES 3 context: ") + SDL_GetError());
        return false;
    }
    // Presenting waits for the display's refresh in a shown window; headless never presents.
    if (!_options.headless) SDL_GL_SetSwapInterval(1);
    // Comes after the context, which SDL makes current on creation, so the device has GL to work
    // with.
    _device = GlRenderDevice::Create(this, _options.screenWidth, _options.screenHeight);
    if (!_device) return false;
    int width = 0, height = 0;
    // Asks for the real size, as the system may not have granted the requested one.
    SDL_GetWindowSize(_window, &width, &height);
    UpdateMapping(width, height);
    return true;
}

Window::~Window() {
    if (_pump) {
        _pump->SetWindowSink(nullptr);
        _pump->SetScreenMapping(nullptr);
    }
    // Others can share the device, the loop's render service among them, so dropping this
    // reference may not destroy it. The explicit shutdown comes while the context still exists.
    if (_device) _device->Shutdown();
    _device.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::Id() const { return _window ? SDL_GetWindowID(_window) : 0; }

void Window::UpdateMapping(int windowWidth, int windowHeight) {
    // For a 1080 x 1920 screen, a 540 x 960 window has the same shape and needs no bars. At 800 x
    // 960 the picture is still 540 wide, leaving 260 columns for bars.
    _mapping = ScreenMapping::Letterbox(windowWidth, windowHeight, _options.screenWidth, _options.screenHeight);
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.windowID != Id()) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // For these events data1 and data2 hold the new width and height. SDL can send both
            // for one resize; the second just repeats the work.
            UpdateMapping(event.data1, event.data2);
            RedrawNextFrame();
            break;
        // What the window shows may be gone or stale: the next frame is drawn and shown again.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: RedrawNextFrame(); break;
        // When the last window closes, SDL by default also sends SDL_QUIT, so the handler may run
        // twice for one close and must allow for that.
        case SDL_WINDOWEVENT_CLOSE: HandleQuitRequest(); break;
        default: break;
    }
}

void Window::RedrawNextFrame() {
    if (_device) _device->RedrawNextFrame();
}

void Window::ConnectPump(SdlEventPump& pump) {
    _pump = &pump;
    pump.SetWindowSink(this);
    // The pump keeps this pointer and reads through it, so later resizes need no new call; the
    // destructor takes it back.
    pump.SetScreenMapping(&_mapping);
}

void Window::HandleQuitRequest() {
    // Without a handler the request is ignored and the window stays open.
    if (_closeRequested) _closeRequested();
}

// Measured in pixels, which on a high-DPI display can outnumber the window coordinates the mapping
// works in.
int Window::DrawableWidth() const {
    int width = 0;
    if (_window) SDL_GL_GetDrawableSize(_window, &width, nullptr);
    return width;
}

int Window::DrawableHeight() const {
    int height = 0;
    if (_window) SDL_GL_GetDrawableSize(_window, nullptr, &height);
    return height;
}

void Window::SwapBuffers() {
    if (_window) SDL_GL_SwapWindow(_window);
}

std::unique_ptr<Window> OpenWindow(Loop& loop, const WindowOptions& options, SdlEventPump* pump) {
    std::unique_ptr<Window> window = Window::Open(options);
    if (!window) return nullptr;
    loop.Render().SetDevice(window->Device());
    // The handler holds the loop by reference, so the loop must outlive the window.
    window->SetCloseRequestHandler([&loop] { loop.Quit(); });
    if (pump) window->ConnectPump(*pump);
    return window;
}

}  // namespace Engine
