#pragma once
// Facts about the screen the game draws to: the size of the screen framebuffer, its dpi, the
// safe area, the orientation and what the device is (DeviceProfile). One per RenderService; the
// size follows the render device, the rest is set by the app (flags) or by tests.

#include <cstdint>
#include <string>

#include "engine/Rect.h"

namespace Engine {

enum class ScreenOrientation : uint8_t { Portrait, Landscape };

// The device the game believes it runs on. Presets stand for the kinds of device the game
// treats differently; tests inject them.
struct DeviceProfile {
    std::string model;
    std::string platform;  // "Linux", "Android"
    bool isTablet = false;
    float dpi = 0.0f;
    int androidSdkLevel = 0;  // 0 when not Android

    bool IsAndroid() const { return platform == "Android"; }

    static DeviceProfile Phone();
    static DeviceProfile Tablet();
    static DeviceProfile AndroidPhone();
};

class Screen final {
public:
    Screen(int width, int height) { SetSize(width, height); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Landscape when wider than high.
    ScreenOrientation Orientation() const {
        return _width > _height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    float Dpi() const { return _profile.dpi; }

    // In screen pixels, y-up. The whole screen unless set; it stays as set when the size changes.
    Rect SafeArea() const { return _safeAreaSet ? _safeArea : Rect{0, 0, float(_width), float(_height)}; }
    void SetSafeArea(Rect area) {
        _safeArea = area;
        _safeAreaSet = true;
    }
    void ResetSafeArea() { _safeAreaSet = false; }

    // Which orientations the game may turn to.
    bool AutorotateToPortrait() const { return _autorotatePortrait; }
    bool AutorotateToLandscape() const { return _autorotateLandscape; }
    void SetAutorotate(bool portrait, bool landscape) {
        _autorotatePortrait = portrait;
        _autorotateLandscape = landscape;
    }

    const DeviceProfile& Profile() const { return _profile; }
    void SetProfile(DeviceProfile profile) { _profile = std::move(profile); }

    // Set by the RenderService from its device.
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }

private:
    int _width = 0;
    int _height = 0;
    Rect _safeArea;
    bool _safeAreaSet = false;
    bool _autorotatePortrait = true;
    bool _autorotateLandscape = false;
    DeviceProfile _profile = DeviceProfile::Phone();
};

}  // namespace Engine
