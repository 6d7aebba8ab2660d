/*
 * Averages the frame rate over an interval and samples memory on a countdown, each written to the
 * Text found in Awake.
 */
#include "debugtools/DebugCounters.h"

#include <cstdint>

#include "engine/LoopServices.h"
#include "engine/ProcessMemory.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"

namespace Tintora::DebugTools {

void DebugFPSCounter::Awake() {
    _text = GetComponent<Engine::UI::Text>();
    _timeLeft = updateInterval;
}

void DebugFPSCounter::Update() {
    const double frame = OwnerLoop().FrameTime().UnscaledDeltaTime();
    // A frame that took no time has no rate.
    if (frame <= 0.0) return;
    _timeLeft -= frame;
    // The shown value is the mean of the single frames' rates, not frames divided by time: frames
    // of 0.01 s and 0.03 s give (100 + 33.33) / 2 = 66.67, not 50.
    _accumulated += 1.0 / frame;
    ++_frames;
    if (_timeLeft > 0.0) return;
    if (Engine::UI::Text* text = _text.Get()) text->SetText("FPS " + Engine::Format("{0:F2}", _accumulated / _frames));
    _accumulated = 0.0;
    _frames = 0;
    _timeLeft = updateInterval;
}

void DebugMemoryCounter::Awake() { _text = GetComponent<Engine::UI::Text>(); }

void DebugMemoryCounter::Update() {
    _timeLeft -= OwnerLoop().FrameTime().UnscaledDeltaTime();
    // The countdown starts at zero, so the first frame that takes any time shows a value.
    if (_timeLeft >= 0.0) return;
    const auto megabytes = static_cast<int64_t>(static_cast<double>(Engine::ResidentMemoryBytes()) / BytesPerMegabyte);
    if (Engine::UI::Text* text = _text.Get()) text->SetText("MB " + Engine::Format("{0}", megabytes));
    _timeLeft = RefreshSeconds;
}

}  // namespace Tintora::DebugTools
