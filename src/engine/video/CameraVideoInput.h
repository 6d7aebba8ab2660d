#pragma once
// Feeds a recording with what a camera renders into its target: at the end of every frame (after
// the render pass) it reads the target back into a free frame of the encoder and queues it,
// stamped by a clock on the video's frame-rate grid. A frame whose slot on the grid was already
// recorded is not read at all (a 60 Hz game feeds a 30 fps video every other frame); a frame the
// encoder has no room for is dropped with a counted log line. The input ends when it is
// destroyed, or stops on its own when the camera goes.

#include <cstdint>

#include "engine/FramePhases.h"
#include "engine/Ref.h"

namespace Engine {

class BackgroundVideoEncoder;
class Camera;
class IClock;
class Image;
class Loop;

class CameraVideoInput final : public IFramePhaseHandler {
public:
    // The clock's time now is the video's time 0.
    CameraVideoInput(Loop& loop, Camera& camera, BackgroundVideoEncoder& encoder, const IClock& clock);
    ~CameraVideoInput() override;
    CameraVideoInput(const CameraVideoInput&) = delete;
    CameraVideoInput& operator=(const CameraVideoInput&) = delete;

    void OnFramePhase(FramePhase phase) override;

    // Reads and queues the camera's target when the clock has reached a new slot of the grid;
    // true when it queued a frame.
    bool RecordFrame();

    int64_t QueuedFrames() const { return _queued; }
    int64_t DroppedFrames() const { return _dropped; }
    // The last slot of the grid the recording reached, its frame queued or dropped; -1 before any.
    int64_t LastSlot() const { return _lastSlot; }

private:
    int64_t SlotNow() const;
    bool ReadTarget(Camera& camera, Image& frame);

    Loop& _loop;
    Ref<Camera> _camera;
    BackgroundVideoEncoder& _encoder;
    const IClock& _clock;
    double _startSeconds;
    int64_t _lastSlot = -1;
    int64_t _queued = 0;
    int64_t _dropped = 0;
    bool _targetProblemLogged = false;
};

}  // namespace Engine
