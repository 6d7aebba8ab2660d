// The headless window: its device on the loop, the window-to-screen mapping and window events.

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/SdlEventPump.h"
#include "engine/sdl/Window.h"
#include "support/GlDrivers.h"
#include "support/SteppedLoop.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    // 540 / 108 and 960 / 192 both give 5, so the opening scale is exactly 5 and the picture fills
    // the window.
    void SetUp() override {
        options.windowWidth = 540;
        options.windowHeight = 960;
        options.screenWidth = 108;
        options.screenHeight = 192;
        options.headless = true;
        window = Engine::OpenWindow(frames.loop, options, &pump);
        // A skip in SetUp keeps the test body from running, so the tests may use window without a
        // null check.
        if (!window) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
        TestSupport::KeepLoadedLibrariesResident();
    }

    SDL_WindowEvent Event(Uint8 kind, int data1 = 0, int data2 = 0) const {
        SDL_WindowEvent event{};
        event.type = SDL_WINDOWEVENT;
        event.windowID = window->Id();
        event.event = kind;
        event.data1 = data1;
        event.data2 = data2;
        return event;
    }

    TestSupport::SteppedLoop frames;
    // Members are destroyed in reverse order: the window goes first, then the pump, and the loop
    // both were given goes last.
    Engine::SdlEventPump pump{frames.loop};
    Engine::WindowOptions options;
    std::unique_ptr<Engine::Window> window;
};

TEST_F(WindowTest, OpeningPutsTheGlDeviceAndTheScreenSizeOnTheLoop) {
    EXPECT_TRUE(frames.loop.Render().Device().HasGpu());
    EXPECT_EQ(frames.loop.Render().GetScreen().Width(), 108);
    EXPECT_EQ(frames.loop.Render().GetScreen().Height(), 192);
    EXPECT_EQ(window->Mapping().scale, 5.0f);
    frames.Step(2);  // headless: drawn, never presented
}

TEST_F(WindowTest, AResizeMovesTheMappingAndACloseQuitsTheLoop) {
    // The width would allow a scale of 10 and the height 5; the smaller wins. The picture is then
    // 540 wide, and the remaining 540 is split into bars of 270.
    window->HandleWindowEvent(Event(SDL_WINDOWEVENT_RESIZED, 1080, 960));
    const Engine::ScreenMapping& mapping = window->Mapping();
    EXPECT_EQ(mapping.scale, 5.0f);
    EXPECT_EQ(mapping.offsetX, 270.0f);
    // Undoing the mapping: (540 - 270) / 5 = 54 and 480 / 5 = 96, the middle of the 108 by 192
    // screen.
    const Engine::Vector2 centre = mapping.WindowToScreen(540, 480);
    EXPECT_EQ(centre.x, 54.0f);
    EXPECT_EQ(centre.y, 96.0f);

    SDL_WindowEvent other = Event(SDL_WINDOWEVENT_CLOSE);
    other.windowID = window->Id() + 1;
    window->HandleWindowEvent(other);
    EXPECT_FALSE(frames.loop.QuitRequested()) << "another window's events are not ours";
    window->HandleWindowEvent(Event(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(frames.loop.QuitRequested());
}

TEST_F(WindowTest, ThePumpDeliversResizesAndPointersThroughTheWindowsMapping) {
    SDL_Event resize{};
    // SDL_Event is a union whose members all begin with the type, so this assignment also sets
    // resize.type.
    resize.window = Event(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 960);
    ASSERT_EQ(SDL_PushEvent(&resize), 1);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = window->Id();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    // This is x = 540, which maps to 54 only if the resize queued before it has been applied.
    // Under the opening mapping it would give 540 / 5 = 108.
    press.button.x = 270 + 54 * 5;
    press.button.y = 480;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
    frames.Step();
    EXPECT_EQ(window->Mapping().offsetX, 270.0f);
    ASSERT_EQ(frames.loop.UserInput().TouchCount(), 1);
    EXPECT_EQ(frames.loop.UserInput().GetTouch(0).position, Engine::Vector2(54, 96));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    frames.Step();
    EXPECT_TRUE(frames.loop.QuitRequested());
}

TEST(WindowOptionsTest, SizesThatAreNotPositiveAreRefused) {
    Engine::LogCapture log;
    Engine::WindowOptions options;
    options.headless = true;
    options.screenWidth = 0;
    EXPECT_EQ(Engine::Window::Open(options), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("Window: sizes must be positive"));
}

}  // namespace
