/*
 * Turns the end-of-frame hook into a stream of stamped pictures for the encoder. Each call works
 * out the current slot from the clock, leaves early if that slot is done, and otherwise borrows a
 * frame, fills it from the camera's target and queues it. A borrowed frame goes back through Queue
 * or Release on each path.
 */
#include "engine/video/CameraVideoInput.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/image/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/video/BackgroundVideoEncoder.h"

namespace Engine {
namespace {

// A frame stamped a hair before its slot (1/60 s steps summed in floating point) still lands in it.
constexpr double SlotTolerance = 1e-6;

}  // namespace

// The loop, encoder and clock are held by reference and must outlive this object; the camera is
// held through a Ref and checked on each frame.
CameraVideoInput::CameraVideoInput(Loop& loop, Camera& camera, BackgroundVideoEncoder& encoder, const IClock& clock)
    : _loop(loop), _camera(camera), _encoder(encoder), _clock(clock), _startSeconds(clock.MonotonicSeconds()) {
    _loop.Hooks().Add(FramePhase::EndOfFrame, this);
}

CameraVideoInput::~CameraVideoInput() { _loop.Hooks().Remove(FramePhase::EndOfFrame, this); }

void CameraVideoInput::OnFramePhase(FramePhase) { RecordFrame(); }

int64_t CameraVideoInput::SlotNow() const {
    const double seconds = _clock.MonotonicSeconds() - _startSeconds;
    // At 30 fps, 0.5 s gives slot 15. Two summed steps of 1/60 s may come to 0.9999999 slots; the
    // tolerance lifts that to slot 1 instead of leaving it in slot 0.
    return static_cast<int64_t>(std::floor(seconds * _encoder.Settings().frameRate + SlotTolerance));
}

bool CameraVideoInput::RecordFrame() {
    Camera* camera = _camera.Get();
    if (!camera) return false;
    const int64_t slot = SlotNow();
    if (slot <= _lastSlot) return false;
    Image* frame = _encoder.TakeFrame();
    if (!frame) {
        // TakeFrame also gives null once the video is finishing, which is not a drop and isn't
        // counted.
        if (_encoder.Finishing()) return false;
        ++_dropped;
        // The slot counts as reached, so the next game frame within it neither tries again nor
        // counts a second drop.
        _lastSlot = slot;
        Log::Warning(Format("CameraVideoInput: the encoder is behind, frame {0} dropped ({1} so far)", slot, _dropped));
        return false;
    }
    if (!ReadTarget(*camera, *frame)) {
        _encoder.Release(frame);
        // _lastSlot stays as it was, so a later game frame in the same slot can still record it.
        return false;
    }
    _encoder.Queue(frame, slot);
    _lastSlot = slot;
    ++_queued;
    return true;
}

bool CameraVideoInput::ReadTarget(Camera& camera, Image& frame) {
    const RenderTexture* target = camera.TargetTexture().get();
    const bool fits = target && target->Width() == frame.Width() && target->Height() == frame.Height();
    if (!fits) {
        // Logged once, or a target of the wrong size would fill the log at every new frame.
        if (!_targetProblemLogged) {
            Log::Error(Format("CameraVideoInput: the camera has no {0} x {1} target to record", frame.Width(),
                              frame.Height()),
                       &camera);
        }
        _targetProblemLogged = true;
        return false;
    }
    IRenderDevice& device = _loop.Render().Device();
    const RenderTargetId id = target->TargetOn(device);
    if (id == 0) return false;
    const RenderTargetId previous = device.BoundRenderTarget();
    device.BindRenderTarget(id);
    const bool read = device.ReadPixels({0, 0, frame.Width(), frame.Height()}, frame, 0, 0);
    // Put back whether or not the read worked, so later drawing goes to the target that was bound
    // before.
    device.BindRenderTarget(previous);
    return read;
}

}  // namespace Engine
