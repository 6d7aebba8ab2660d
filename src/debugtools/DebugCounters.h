#pragma once
// Counters for a debug panel, each on the text widget of its own object. The frame counter shows
// "FPS " and the mean frame rate of the last updateInterval seconds with two decimals, first once
// that time has passed; the memory counter shows "MB " and the process's resident memory in
// whole millions of bytes, first on the first frame, then once a second. Both read the unscaled
// frame time.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace Tintora::DebugTools {

class DebugFPSCounter : public Engine::Component {
public:
    float updateInterval = 0.5f;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Text> _text;
    double _accumulated = 0.0;
    int _frames = 0;
    double _timeLeft = 0.0;
};

class DebugMemoryCounter : public Engine::Component {
public:
    static constexpr double RefreshSeconds = 1.0;
    static constexpr double BytesPerMegabyte = 1000000.0;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Text> _text;
    double _timeLeft = 0.0;
};

}  // namespace Tintora::DebugTools
