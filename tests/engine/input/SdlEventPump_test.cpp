// The SDL event pump on SDL's event subsystem alone: synthetic events pushed with SDL_PushEvent
// come out as input in screen pixels, y up, and as window and application notices.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Recorder.h"
#include "engine/sdl/SdlEventPump.h"
#include "support/AllocationCounter.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

// Stands in for the real window and records what the pump forwards: the kind of each window event
// in arrival order, and a count of quit requests.
class WindowSinkSpy final : public IWindowEventSink {
public:
    void HandleWindowEvent(const SDL_WindowEvent& event) override { windowEvents.push_back(event.event); }
    void HandleQuitRequest() override { ++quitRequests; }
    std::vector<Uint8> windowEvents;
    int quitRequests = 0;
};

// Coordinates are window pixels with y down, as SDL reports them. SDL_PushEvent copies the event
// into SDL's queue, so a local is enough. It returns 0 when an event filter drops the event, and
// the check for exactly 1 catches that too. A failed ASSERT leaves only this helper, not the test
// that called it.
void PushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushMouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Unlike mouse events, finger events carry x and y as fractions of the window from 0 to 1, so the
// pump has to scale them by the window size before mapping them.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// A non-zero repeat marks a key-down that the system generates while the key is held.
void PushKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushWindowEvent(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushPlain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Member order matters here. The pump is declared last and so destroyed first, while the loop it
// registered with and the mapping it was given a pointer to still exist.
class SdlEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pump.IsReady());
        // SDL's queue is shared by the whole process. Without the flush, events left by an earlier
        // test would arrive in this test's first step.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        pump.SetScreenMapping(&mapping);
    }

    // A 400 x 300 screen in a 1000 x 600 window: scale 2, bars of 100 on the left and right.
    ScreenMapping mapping = ScreenMapping::Letterbox(1000, 600, 400, 300);
    Journal journal;  // outlives the objects that write to it
    TestSupport::SteppedLoop frames;
    // A reference into the loop, so it has to be declared after frames.
    Input& input = frames.loop.UserInput();
    SdlEventPump pump{frames.loop};
};

TEST(ScreenMapping, LetterboxesAtAUniformScaleAndFlipsY) {
    struct Case {
        int windowWidth, windowHeight, screenWidth, screenHeight;
        float windowX, windowY;
        Vector2 screen;
    };
    // In the 400 x 1000 window the scale is the smaller of 400/400 and 1000/300, so 1. The bars
    // are (1000 - 300) / 2 = 350 high, and window y 375 becomes 300 - (375 - 350) = 275. Points in
    // a bar are not clamped: x 50 gives (50 - 100) / 2 = -25.
    const Case cases[] = {
        {800, 600, 800, 600, 0, 0, {0, 600}},          // same size: top-left corner
        {800, 600, 800, 600, 800, 600, {800, 0}},      // bottom-right corner
        {800, 600, 800, 600, 10, 590, {10, 10}},
        {1000, 600, 400, 300, 100, 0, {0, 300}},       // bars left and right
        {1000, 600, 400, 300, 50, 300, {-25, 150}},    // in a bar: outside the screen
        {400, 1000, 400, 300, 200, 375, {200, 275}},   // bars top and bottom (offset 350)
        {0, 0, 400, 300, 10, 20, {10, 280}},           // no window yet: scale 1
    };
    for (const Case& c : cases) {
        const ScreenMapping mapping = ScreenMapping::Letterbox(c.windowWidth, c.windowHeight, c.screenWidth, c.screenHeight);
        EXPECT_EQ(mapping.WindowToScreen(c.windowX, c.windowY), c.screen)
            << c.windowWidth << "x" << c.windowHeight << " at " << c.windowX << "," << c.windowY;
    }
}

TEST_F(SdlEventPumpTest, MouseAndFingerEventsArriveInScreenPixelsYUp) {
    // With scale 2 and a left bar of 100, the mouse lands at ((300 - 100) / 2, 300 - 100 / 2) =
    // (100, 250). The finger is first scaled to window pixels (500, 150) and then mapped to (200,
    // 225).
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
    PushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    frames.Step();
    // A held left mouse button counts as a touch too, so the mouse and the finger make two.
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(100, 250));
    EXPECT_EQ(input.GetTouch(1).position, Vector2(200, 225));
    EXPECT_EQ(input.MousePosition(), Vector2(100, 250));
    EXPECT_EQ(input.ScreenWidth(), 400);

    // Window (500, 500) maps to (200, 50), which is (100, -200) from the press at (100, 250).
    // Moving down the window gives a negative y.
    PushMouseMotion(500, 500);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 500);
    PushFinger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    frames.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(100, -200));
    // The engine's button index is 1 for the right button, while SDL's own number for it is 3.
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    // An ended touch can still be read in the frame it ends, at the place where the finger was
    // lifted.
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(200, 150));
}

TEST_F(SdlEventPumpTest, MouseEventsMadeUpFromTouchesAreDropped) {
    // SDL can make mouse events from touches and marks them with this mouse id. Letting them
    // through would count one finger twice, as a touch and as a mouse press.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100, SDL_TOUCH_MOUSEID);
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(SdlEventPumpTest, KeysTextAndWheelBecomeInput) {
    PushKey(SDL_KEYDOWN, SDLK_a);
    PushKey(SDL_KEYDOWN, SDLK_7);
    PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    PushKey(SDL_KEYDOWN, SDLK_LSHIFT);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // These are the UTF-8 bytes of an h and an accented e; the two-byte character has to arrive
    // whole.
    std::strcpy(text.text.text, "h\xC3\xA9");
    SDL_PushEvent(&text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise value is set and the whole-number y stays 0, so the expected scroll can
    // come from preciseY alone. The flipped direction reverses its sign, giving -1.5.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    frames.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Alpha7));
    EXPECT_TRUE(input.IsBackPressed());
    EXPECT_TRUE(input.GetKey(KeyCode::LeftShift));
    EXPECT_EQ(input.InputString(), "h\xC3\xA9");
    EXPECT_EQ(input.MouseScrollDelta(), Vector2(0, -1.5f));

    PushKey(SDL_KEYUP, SDLK_a);
    // The 7 key was never released, so it is still held; a repeat must not look like a second
    // press.
    PushKey(SDL_KEYDOWN, SDLK_7, 1);  // a repeat
    frames.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Alpha7));
}

TEST_F(SdlEventPumpTest, PauseAndFocusNoticesReachComponentsAndWindowEventsTheWindow) {
    WindowSinkSpy window;
    pump.SetWindowSink(&window);
    frames.Create("Listener").AddComponent<Recorder>(journal, "r");
    // The button stays down so that a touch is in progress when the application goes to the
    // background.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
    frames.Step();
    // Drops the lines of the first frame, so the next check sees only what the notices and one
    // more frame write.
    journal.Take();

    PushPlain(SDL_APP_WILLENTERBACKGROUND);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_RESIZED);
    frames.Step();
    // The notices are heard in the order they were pushed and before the updates of the same step.
    EXPECT_THAT(journal.Take(), ElementsAre("r.Pause(True)", "r.Focus(False)", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
    // The window hears about the resize, which components do not. The background notice is an
    // application event and does not go to the window.
    EXPECT_THAT(window.windowEvents, ElementsAre(SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESIZED));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushPlain(SDL_APP_DIDENTERFOREGROUND);
    PushPlain(SDL_QUIT);
    frames.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("r.Focus(True)", "r.Pause(False)", "r.FixedUpdate", "r.Update", "r.LateUpdate"));
    EXPECT_EQ(window.quitRequests, 1);
    // With a window sink set, the quit request goes to the sink and the loop is left running.
    EXPECT_FALSE(frames.loop.QuitRequested());
}

// A minimised window is the desktop's app in the background: one pause per stay away, however
// many of the system's notices say so, and a resume only after a pause.
TEST_F(SdlEventPumpTest, AMinimisedWindowPausesOnceAndItsRestoreResumes) {
    struct Notice {
        bool window;
        Uint32 type;  // a window event's kind, or an event type
    };
    struct Case {
        const char* name;
        std::vector<Notice> notices;
        std::vector<std::string> heard;
    };
    const Notice minimised{true, SDL_WINDOWEVENT_MINIMIZED};
    const Notice restored{true, SDL_WINDOWEVENT_RESTORED};
    const Notice background{false, SDL_APP_WILLENTERBACKGROUND};
    const Notice foreground{false, SDL_APP_DIDENTERFOREGROUND};
    // One pump serves all the cases, so each must end resumed for the next to start clean. In the
    // mixed case the background notice pauses, the minimise adds nothing, the restore resumes, and
    // the foreground notice finds nothing left to resume.
    const Case cases[] = {
        {"minimise and restore", {minimised, restored}, {"r.Pause(True)", "r.Pause(False)"}},
        {"minimised twice", {minimised, minimised, restored, restored}, {"r.Pause(True)", "r.Pause(False)"}},
        {"both kinds of notice", {background, minimised, restored, foreground}, {"r.Pause(True)", "r.Pause(False)"}},
        {"restored from maximised", {restored}, {}},
    };
    frames.Create("Listener").AddComponent<Recorder>(journal, "r");
    for (const Case& c : cases) {
        for (const Notice& notice : c.notices) {
            if (notice.window) {
                PushWindowEvent(static_cast<Uint8>(notice.type));
            } else {
                PushPlain(notice.type);
            }
            // One step per notice puts repeats in different frames, so the pause must be
            // remembered from frame to frame.
            frames.Step();
        }
        std::vector<std::string> heard;
        for (const std::string& line : journal.Take()) {
            // The steps also write update lines to the journal; rfind from position 0 keeps only
            // lines that start with the pause prefix.
            if (line.rfind("r.Pause", 0) == 0) heard.push_back(line);
        }
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

// The counterpart of the test with a window: no sink is set, so the pump asks the loop itself to
// quit.
TEST_F(SdlEventPumpTest, QuitWithoutAWindowQuitsTheLoop) {
    PushPlain(SDL_QUIT);
    frames.Step();
    EXPECT_TRUE(frames.loop.QuitRequested());
}

TEST_F(SdlEventPumpTest, WithoutAMappingPointerEventsAreDroppedWithOneWarning) {
    LogCapture log;
    pump.SetScreenMapping(nullptr);
    // Two pointer events are dropped but one warning is expected. The key has no position to map
    // and still arrives.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
    PushMouseMotion(5, 5);
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    frames.Step();
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("SdlEventPump: no screen mapping set; pointer events are dropped"));
}

TEST_F(SdlEventPumpTest, FramesWithoutEventsAllocateNothing) {
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "allocation hooks need the sanitizer build";
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 100);
    // The press is handled before counting starts, so only frames with an empty queue are
    // measured, with the button still held.
    frames.Step(2);
    TestSupport::ScopedAllocationCounter allocations;
    frames.Step(10);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(SdlEventPumpTest, ThePumpLeavesTheLoopsInputWhenItGoes) {
    EXPECT_EQ(input.Source(), &pump);
    {
        // The newer pump takes over as the input's source. When it goes the source becomes null;
        // the first pump is not put back, though it still exists.
        SdlEventPump second(frames.loop);
        EXPECT_EQ(input.Source(), &second);
    }
    EXPECT_EQ(input.Source(), nullptr);
}

}  // namespace
