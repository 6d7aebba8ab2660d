#pragma once
// Encodes frames into an MP4 file through libavcodec and libavformat: H.264 where the system's
// libavcodec has an encoder for it, else MPEG-4 Part 2; one video stream, no sound, frames in
// display order (no B-frames) and a key frame exactly every KeyFrameInterval frames.
//
// Frames are RGBA32 pictures of the settings' size with row 0 at the bottom, as the engine reads
// them back from a render target; each carries its index on the frame-rate grid. A frame whose
// index skips ahead repeats the frame before it in the gap, so the file keeps a constant frame
// rate and its duration matches the time the frames were stamped with. One thread at a time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/Image.h"
#include "engine/video/VideoSettings.h"

namespace Engine {

class Mp4Writer final {
public:
    // The longest gap (in frames) that repeated frames fill; a longer one (the app was in the
    // background) is left as a jump in the time stamps.
    static constexpr int64_t MaxRepeatedFrames = 300;

    // Null with `error` set when the settings, the file or every encoder is refused.
    static std::unique_ptr<Mp4Writer> Open(const std::filesystem::path& path, const VideoSettings& settings,
                                           std::string& error);
    // A writer not finished leaves its file incomplete.
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // False with `error` for a frame of another size or format, an index not after the last one,
    // or an encoder failure.
    bool WriteFrame(const Image& frame, int64_t index, std::string& error);
    // The last frame written stays on through `index` (a recording whose last frames were
    // dropped still lasts until it ended); false with `error` on an encoder failure.
    bool HoldLastFrameUntil(int64_t index, std::string& error);
    // Flushes the encoder and writes the file's index; false with `error` when that fails.
    bool Finish(std::string& error);

    // "libx264", "h264_...", "mpeg4": the encoder in use.
    const std::string& EncoderName() const { return _encoderName; }
    // Frames in the file so far, repeats included.
    int64_t FramesWritten() const { return _framesWritten; }

private:
    struct Parts;
    Mp4Writer(std::unique_ptr<Parts> parts, VideoSettings settings, std::string encoderName);
    bool EncodeConverted(int64_t index, std::string& error);
    // Sends the last converted picture again for each slot after it up to (not with) `index`.
    bool RepeatLastFrameBefore(int64_t index, std::string& error);
    bool Drain(bool flushing, std::string& error);

    std::unique_ptr<Parts> _parts;
    VideoSettings _settings;
    std::string _encoderName;
    int64_t _lastIndex = -1;
    int64_t _framesWritten = 0;
    bool _finished = false;
};

}  // namespace Engine
