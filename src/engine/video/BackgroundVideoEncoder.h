#pragma once
// An MP4 file encoded on a thread of its own. The main thread fills frames from a small pool
// and queues them; the encoder thread converts, encodes and writes them. The pool bounds the
// queue: when every frame of it waits for the encoder, the main thread gets none and drops that
// frame (it is counted, and the writer repeats the frame before it in the gap), so a slow encoder
// never stalls a frame of the game.
//
// The file is written under a temporary name beside `path` and renamed to `path` once it is
// finished, so a half-written video is never taken for a finished one. Finish hands the result
// back to the main thread through its dispatcher. Destroying the encoder before it finished stops
// the thread after the frame it is encoding and deletes the temporary file.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/MainThreadDispatcher.h"
#include "engine/image/Image.h"
#include "engine/video/VideoSettings.h"

namespace Engine {

class Mp4Writer;

class BackgroundVideoEncoder final {
public:
    // Frames that may wait for the encoder at once.
    static constexpr int DefaultPoolFrames = 4;
    static constexpr const char* TemporarySuffix = ".part";

    // The result of a finished file: its path, or empty with the reason.
    struct Outcome {
        std::filesystem::path path;
        std::string error;
    };
    using FinishedCallback = std::function<void(const Outcome&)>;

    // Opens the file and the encoder at once (on the calling thread), then starts the thread.
    // Null with `error` set when the file or the encoder can't be opened.
    static std::unique_ptr<BackgroundVideoEncoder> Start(const std::filesystem::path& path, const VideoSettings& settings,
                                                         std::string& error, int poolFrames = DefaultPoolFrames);
    ~BackgroundVideoEncoder();
    BackgroundVideoEncoder(const BackgroundVideoEncoder&) = delete;
    BackgroundVideoEncoder& operator=(const BackgroundVideoEncoder&) = delete;

    // Main thread. A free frame of the settings' size (RGBA32) to fill, or null when the pool is
    // all queued (or the video is finishing); give it back with Queue or Release.
    Image* TakeFrame();
    // Main thread. Queues a filled frame at its index on the frame-rate grid.
    void Queue(Image* frame, int64_t index);
    // Main thread. Gives back a frame that was not filled.
    void Release(Image* frame);
    // Main thread, before Finish. The recording ended at `index` on the frame-rate grid: the
    // file lasts until then even when its last frames were dropped.
    void EndAt(int64_t index);
    // Main thread, once. Encodes what is queued, finishes the file and then posts `done` to the
    // dispatcher behind `sender`.
    void Finish(MainThreadDispatcher::Sender sender, FinishedCallback done);

    const VideoSettings& Settings() const { return _settings; }
    const std::string& EncoderName() const { return _encoderName; }
    const std::filesystem::path& Path() const { return _path; }
    bool Finishing() const { return _finishing; }

private:
    struct QueuedFrame {
        Image* frame;
        int64_t index;
    };

    BackgroundVideoEncoder(std::unique_ptr<Mp4Writer> writer, std::filesystem::path path, VideoSettings settings,
                           int poolFrames);
    void Encode();
    // Encoder thread: the next queued frame, or false when finishing with nothing left.
    bool WaitForFrame(QueuedFrame& next);
    Outcome FinishFile();

    std::unique_ptr<Mp4Writer> _writer;
    const std::filesystem::path _path;
    const VideoSettings _settings;
    const std::string _encoderName;
    std::vector<std::unique_ptr<Image>> _pool;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<Image*> _free;
    std::vector<QueuedFrame> _queued;
    bool _finishing = false;
    bool _abandoned = false;
    int64_t _endIndex = -1;
    MainThreadDispatcher::Sender _sender;
    FinishedCallback _done;
    std::string _encodeError;

    std::thread _thread;  // last: started once the fields above exist
};

}  // namespace Engine
