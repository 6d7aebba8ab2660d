#pragma once
// The loop's texture decoding: PNG and JPEG bytes become a texture without holding up frames.
// The decode runs on the decoder's one worker thread (started with the first decode), at the
// size the texture is shown at when that is smaller (ImageDecodeRequest); the device then makes
// the texture of the decoded pixels, on its upload thread where it has one
// (IRenderDevice::PrepareTexture), and the task completes with it on the main thread, in the
// Resume phase of a later frame (through the main-thread queue, see TaskWorker.h). The pixels
// pass from the decode to the texture without a copy.
//
// Bytes that don't decode, or whose header gives a size over the options' limit, give no
// texture and the decoder's error text, logged on the main thread. A cancelled token gives neither, and no log line: before the decode starts, the decode
// is skipped; after it, the pixels are dropped without an upload.
//
// Destruction finishes the decode under way and skips the queued ones, then joins the thread;
// their tasks complete without a texture (and without an error) when the main-thread queue is
// next drained (the loop's task scheduler drains it as it goes, so no task is left hanging).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/image/ImageCodecs.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Texture2D;
class WorkerQueue;

using ImageBytes = std::shared_ptr<const std::vector<uint8_t>>;

// What a texture takes from its file beyond the pixels, and how it keeps them.
struct TextureSource {
    // The largest width and height the file's header may give: a larger picture is refused
    // before it is decoded (ImageDecodeRequest::maxSide).
    int maxSide = Image::MaxSide;
    // When set, filled with the bytes the texture was made from (shared, not copied), for a
    // caller that writes the file out again exactly as it came.
    std::shared_ptr<ImageBytes> keptBytes;
    // When set, called on the decoder's worker with the decoded pixels before the texture is made
    // of them, for a caller that keeps what it reads of them in a form of its own (and the
    // texture, made without a CPU copy, nothing).
    std::function<void(const Image&)> readPixels;
    // A texture with a CPU copy keeps it as runs of equal pixels (RunImage), made on the worker.
    bool keepRuns = false;
};

struct TextureDecodeOptions {
    // The smallest size the texture is shown at (none: its stored size).
    PixelSize cover;
    // False: once on the device, the texture keeps no CPU copy of its pixels (Texture2D::Apply);
    // it is then decoded as RGBA32, which uploads without a conversion. True: the format stored.
    bool readable = true;
    TextureSource source;
};

struct DecodedTexture {
    std::shared_ptr<Texture2D> texture;
    // Why the bytes gave no texture; empty for a texture, and for a skipped decode.
    std::string error;
};

class TextureDecoder final {
public:
    TextureDecoder();
    ~TextureDecoder();
    TextureDecoder(const TextureDecoder&) = delete;
    TextureDecoder& operator=(const TextureDecoder&) = delete;

    // Main thread, with a task scheduler running (the loop's). `name` names the texture and
    // the log line of a failure ("texture '<name>'").
    Task<DecodedTexture> Decode(ImageBytes bytes, std::string name, TextureDecodeOptions options,
                                CancellationToken token = {});

    // Decodes run on the worker so far (skipped ones not counted); any thread.
    int64_t DecodedCount() const { return _shared->decoded.load(); }
    // Decodes asked for whose tasks have not completed yet (queued, decoding, or waiting for
    // their upload on the main thread); any thread.
    int64_t PendingCount() const { return _shared->pending.load(); }
    // Blocks until the worker has run every decode queued so far; returns at once when it never
    // started. Their results are then in the main-thread queue: tests step a frame to see them,
    // and a load that needs its pixels now drains the queue (PrefetchedSpriteAtlasFile).
    void WaitUntilIdle();
    // Main thread: frees the pixels on the worker, after the decodes queued so far (at once when
    // the decoder is stopping): unmapping a large picture's pixels costs a frame milliseconds.
    void Discard(Image pixels);

private:
    // What the worker's jobs share with the decoder, kept alive by each job.
    struct Shared {
        std::atomic<bool> stopping{false};
        std::atomic<int64_t> decoded{0};
        std::atomic<int64_t> pending{0};
    };
    // Counts a decode as pending for as long as its task has not completed.
    class PendingDecode;

    WorkerQueue& Worker();

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
    std::unique_ptr<WorkerQueue> _worker;
};

}  // namespace Engine
