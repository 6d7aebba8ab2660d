#pragma once
// Input: touches, the mouse, the wheel, keys and typed text as the game reads them during a frame.
// One Input belongs to the loop and is refreshed in its Input phase: it asks its source for the
// events since the previous frame and derives the per-frame state from them. Positions are
// screen pixels, y up from the bottom-left.
//
// - Touches: every finger, and the mouse as a finger while its left button is down. Holding
//   MirrorKey (Left Shift) while the mouse is down adds a second touch point-mirrored around the
//   screen centre, so one mouse can pinch. A touch that goes down and up within one frame shows
//   Began in that frame and Ended in the next, so nothing misses the tap.
// - Mouse: MousePosition() and buttons 0 (left), 1 (right), 2 (middle), held / down / up.
// - Keys: held / down / up per frame; a key that repeats while held is not "down" again.
// - The Android back key arrives as Escape: IsBackPressed() is GetKeyDown(KeyCode::Escape).
// - InputString(): the characters typed this frame (UTF-8), for input fields. Editing keys
//   (Backspace, Return, arrows) are not in it: read them with GetKeyDown.
//
// A frame without events allocates nothing.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/FramePhases.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/time/Time.h"

namespace Engine {

class Input final : public IFramePhaseHandler, private IInputEventSink {
public:
    static constexpr int MaxTouches = 12;  // ten fingers, the mouse and its mirror
    static constexpr int MouseButtonCount = 3;
    static constexpr KeyCode MirrorKey = KeyCode::LeftShift;
    // A touch that begins this soon after the previous tap ended, and this near it, counts on.
    static constexpr double MultiTapSeconds = 0.3;
    static constexpr float MultiTapDistance = 50.0f;

    explicit Input(const Time& time);

    // The source read each frame; null (the default) means no input arrives.
    void SetSource(IInputSource* source) { _source = source; }
    IInputSource* Source() const { return _source; }

    // The screen size in pixels, for the mirrored touch. The event pump sets it from the window.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    int TouchCount() const { return _pointerCount; }
    // Touches in the order they began. An index out of range logs an error and gives an empty touch.
    const Touch& GetTouch(int index) const;

    Vector2 MousePosition() const { return _mousePosition; }
    bool GetMouseButton(int button) const { return MouseBit(_mouseHeld, button); }
    bool GetMouseButtonDown(int button) const { return MouseBit(_mouseDown, button); }
    bool GetMouseButtonUp(int button) const { return MouseBit(_mouseUp, button); }
    // Wheel movement this frame; y > 0 scrolls up.
    Vector2 MouseScrollDelta() const { return _scrollDelta; }

    bool GetKey(KeyCode key) const { return _keysHeld.test(KeyIndex(key)); }
    // Some key is held.
    bool AnyKey() const { return _keysHeld.any(); }
    bool GetKeyDown(KeyCode key) const { return _keysDown.test(KeyIndex(key)); }
    bool GetKeyUp(KeyCode key) const { return _keysUp.test(KeyIndex(key)); }
    bool IsBackPressed() const { return GetKeyDown(KeyCode::Escape); }

    std::string_view InputString() const { return _inputString; }

    // The loop's Input phase: one input frame.
    void OnFramePhase(FramePhase phase) override;

private:
    enum class PointerKind : uint8_t { Mouse, Mirror, Finger };
    struct Pointer {
        Touch touch;
        PointerKind kind = PointerKind::Finger;
        int64_t finger = 0;
        Vector2 frameStart;
        bool endPending = false;
        TouchPhase pendingPhase = TouchPhase::Ended;
    };

    // Keys outside the enum read as None, which is never held.
    static size_t KeyIndex(KeyCode key) { return key < KeyCode::Count ? static_cast<size_t>(key) : 0; }
    static bool MouseBit(uint8_t bits, int button) {
        return button >= 0 && button < MouseButtonCount && (bits & (1u << button)) != 0;
    }

    void Push(const InputEvent& event) override;
    void BeginFrame();
    void FinishFrame();

    void PressMouse(uint8_t button, Vector2 position);
    void ReleaseMouse(uint8_t button, Vector2 position);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void CancelPointers();
    void FollowMouseWithMirror();

    Pointer* FindLivePointer(PointerKind kind, int64_t finger = 0);
    Pointer* FindPointer(PointerKind kind);
    Pointer* BeginPointer(PointerKind kind, int64_t finger, Vector2 position);
    void EndPointer(Pointer& pointer, Vector2 position, TouchPhase phase);
    int FreeFingerId() const;
    int TapCountAt(Vector2 position) const;
    Vector2 Mirrored(Vector2 position) const;

    const Time& _time;
    IInputSource* _source = nullptr;
    int _screenWidth = 0;
    int _screenHeight = 0;

    std::array<Pointer, MaxTouches> _pointers{};
    int _pointerCount = 0;
    double _lastTapTime = -1.0e9;
    Vector2 _lastTapPosition;
    int _lastTapCount = 0;

    Vector2 _mousePosition;
    uint8_t _mouseHeld = 0;
    uint8_t _mouseDown = 0;
    uint8_t _mouseUp = 0;
    Vector2 _scrollDelta;

    std::bitset<static_cast<size_t>(KeyCode::Count)> _keysHeld;
    std::bitset<static_cast<size_t>(KeyCode::Count)> _keysDown;
    std::bitset<static_cast<size_t>(KeyCode::Count)> _keysUp;
    std::string _inputString;
};

}  // namespace Engine
