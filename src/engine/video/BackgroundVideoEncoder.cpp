/*
 * Runs an Mp4Writer on its own thread and hands image buffers back and forth between that thread
 * and the caller. A buffer goes from _free to the caller, then into _queued, then to the encoder
 * thread, and back to _free. One mutex guards both lists and the flags that end the thread. Finish
 * lets the queue run empty before the file is closed and renamed, while the destructor sets
 * _abandoned, which ends the wait even with frames left.
 */
#include "engine/video/BackgroundVideoEncoder.h"

#include <system_error>

#include "engine/Log.h"
#include "engine/video/Mp4Writer.h"

namespace Engine {
namespace {

std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appends to the file name itself, so "clip.mp4" becomes "clip.mp4.part" in the same
    // directory; operator/= would name a child of it instead.
    temporary += BackgroundVideoEncoder::TemporarySuffix;
    return temporary;
}

}  // namespace

std::unique_ptr<BackgroundVideoEncoder> BackgroundVideoEncoder::Start(const std::filesystem::path& path,
                                                                      const VideoSettings& settings, std::string& error,
                                                                      int poolFrames) {
    std::unique_ptr<Mp4Writer> writer = Mp4Writer::Open(TemporaryPath(path), settings, error);
    if (!writer) return nullptr;
    // At least one frame, since TakeFrame could hand out nothing from an empty pool. The
    // constructor is private, which rules out make_unique.
    return std::unique_ptr<BackgroundVideoEncoder>(
        new BackgroundVideoEncoder(std::move(writer), path, settings, std::max(1, poolFrames)));
}

BackgroundVideoEncoder::BackgroundVideoEncoder(std::unique_ptr<Mp4Writer> writer, std::filesystem::path path,
                                               VideoSettings settings, int poolFrames)
    : _writer(std::move(writer)),
      _path(std::move(path)),
      _settings(settings),
      _encoderName(_writer->EncoderName()) {
    _pool.reserve(static_cast<size_t>(poolFrames));
    _free.reserve(static_cast<size_t>(poolFrames));
    _queued.reserve(static_cast<size_t>(poolFrames));
    // _pool owns the images for the encoder's whole life; _free and _queued hold plain pointers
    // into it.
    for (int i = 0; i < poolFrames; ++i) {
        _pool.push_back(std::make_unique<Image>(settings.width, settings.height, PixelFormat::RGBA32));
        _free.push_back(_pool.back().get());
    }
    _thread = std::thread([this] { Encode(); });
}

// The flag is set under the lock so that the thread can't miss it between testing its condition
// and going to sleep. The join comes before the writer is destroyed, because the thread may still
// be using it, and the file is closed before it is removed.
BackgroundVideoEncoder::~BackgroundVideoEncoder() {
    {
        const std::lock_guard lock(_mutex);
        _abandoned = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
    _writer.reset();
    // Nothing is left of a file that was not finished (a finished one was renamed already).
    std::error_code ignored;
    std::filesystem::remove(TemporaryPath(_path), ignored);
}

Image* BackgroundVideoEncoder::TakeFrame() {
    const std::lock_guard lock(_mutex);
    if (_finishing || _free.empty()) return nullptr;
    Image* frame = _free.back();
    _free.pop_back();
    return frame;
}

// Indices must grow from call to call: WriteFrame refuses one that doesn't, and the first failure
// ends the encoding.
void BackgroundVideoEncoder::Queue(Image* frame, int64_t index) {
    if (!frame) return;
    {
        const std::lock_guard lock(_mutex);
        _queued.push_back({frame, index});
    }
    _wake.notify_one();
}

// The encoder thread calls this too, after each frame it has dealt with. Nobody waits for a free
// frame, so there is no notify.
void BackgroundVideoEncoder::Release(Image* frame) {
    if (!frame) return;
    const std::lock_guard lock(_mutex);
    _free.push_back(frame);
}

void BackgroundVideoEncoder::EndAt(int64_t index) {
    const std::lock_guard lock(_mutex);
    _endIndex = index;
}

void BackgroundVideoEncoder::Finish(MainThreadDispatcher::Sender sender, FinishedCallback done) {
    {
        const std::lock_guard lock(_mutex);
        if (_finishing) {
            Log::Warning("BackgroundVideoEncoder: " + _path.string() + " is already being finished");
            return;
        }
        // The encoder thread reads _sender and _done without the lock, but not before it has seen
        // _finishing under it, so all three are set together.
        _finishing = true;
        _sender = std::move(sender);
        _done = std::move(done);
    }
    _wake.notify_all();
}

bool BackgroundVideoEncoder::WaitForFrame(QueuedFrame& next) {
    std::unique_lock lock(_mutex);
    _wake.wait(lock, [this] { return _abandoned || _finishing || !_queued.empty(); });
    // While finishing, queued frames are still handed out and false comes once the queue is empty;
    // abandoning wins over frames still queued.
    if (_abandoned || _queued.empty()) return false;
    next = _queued.front();
    _queued.erase(_queued.begin());
    return true;
}

void BackgroundVideoEncoder::Encode() {
    QueuedFrame next{};
    while (WaitForFrame(next)) {
        std::string error;
        // After a failure the rest is not encoded; Finish reports the first failure.
        const bool written = _encodeError.empty() && _writer->WriteFrame(*next.frame, next.index, error);
        if (!written && _encodeError.empty()) _encodeError = error;
        // Frames are given back even after a failure, so the pool doesn't run dry while the
        // recording goes on.
        Release(next.frame);
    }
    {
        const std::lock_guard lock(_mutex);
        if (_abandoned && !_finishing) return;
    }
    const Outcome outcome = FinishFile();
    if (!_done) return;
    // The callback and the outcome are captured by value, not through `this`, since the encoder
    // may be destroyed before the main thread runs them.
    if (!_sender.Post([done = _done, outcome] { done(outcome); })) {
        Log::Warning("BackgroundVideoEncoder: " + _path.string() + " was finished after the game's main loop ended");
    }
}

// Each step runs if those before it left `error` empty. The writer is destroyed before the rename,
// so the file is closed by then. An _endIndex still at -1 adds no repeated frames.
BackgroundVideoEncoder::Outcome BackgroundVideoEncoder::FinishFile() {
    std::string error = _encodeError;
    int64_t endIndex = -1;
    {
        const std::lock_guard lock(_mutex);
        endIndex = _endIndex;
    }
    if (error.empty()) _writer->HoldLastFrameUntil(endIndex, error);
    if (error.empty()) _writer->Finish(error);
    _writer.reset();
    const std::filesystem::path temporary = TemporaryPath(_path);
    std::error_code failure;
    if (error.empty()) {
        std::filesystem::rename(temporary, _path, failure);
        if (failure) error = "can't rename " + temporary.string() + ": " + failure.message();
    }
    if (error.empty()) return {_path, {}};
    std::filesystem::remove(temporary, failure);
    return {{}, error};
}

}  // namespace Engine
