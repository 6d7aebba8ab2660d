#include "engine/render/TextureDecoder.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/TaskWorker.h"
#include "engine/tasks/WorkerQueue.h"

namespace Engine {
namespace {

// What the worker hands back: the decoded image, or why there is none. A skipped decode (the
// decoder stopping, the token cancelled) has neither pixels nor an error text.
bool WasSkipped(const ImageDecodeResult& result) { return !result.ok && result.error.empty(); }

// The worker's decode, and the runs of its pixels when the texture keeps its CPU copy so.
struct DecodedPixels {
    ImageDecodeResult decoded;
    RunImage runs;
};

// The texture takes the runs as its CPU copy, when there are any.
std::shared_ptr<Texture2D> WithRuns(std::shared_ptr<Texture2D> texture, RunImage runs) {
    if (texture && !runs.IsEmpty()) texture->KeepRuns(std::move(runs));
    return texture;
}

}  // namespace

// Held by the decode's coroutine: the count goes down when the task completes, however it ends.
// It keeps the counters alive, so a task that completes after the decoder has gone is safe.
class TextureDecoder::PendingDecode final {
public:
    explicit PendingDecode(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) { ++_shared->pending; }
    ~PendingDecode() { --_shared->pending; }
    PendingDecode(const PendingDecode&) = delete;
    PendingDecode& operator=(const PendingDecode&) = delete;

private:
    std::shared_ptr<Shared> _shared;
};

TextureDecoder::TextureDecoder() = default;

TextureDecoder::~TextureDecoder() {
    _shared->stopping = true;
    _worker.reset();
}

WorkerQueue& TextureDecoder::Worker() {
    if (!_worker) _worker = std::make_unique<WorkerQueue>();
    return *_worker;
}

void TextureDecoder::Discard(Image pixels) {
    if (_shared->stopping.load()) return;
    Worker().Post([held = std::make_shared<Image>(std::move(pixels))]() mutable { held.reset(); });
}

void TextureDecoder::WaitUntilIdle() {
    if (_worker) _worker->WaitUntilIdle();
}

Task<DecodedTexture> TextureDecoder::Decode(ImageBytes bytes, std::string name, TextureDecodeOptions options,
                                            CancellationToken token) {
    const PendingDecode pending(_shared);
    if (token.IsCancellationRequested()) co_return DecodedTexture{};
    // Kept by the coroutine: the decoder may go while the texture is being made.
    const std::shared_ptr<Shared> shared = _shared;
    if (!bytes) bytes = std::make_shared<const std::vector<uint8_t>>();
    // A texture without a CPU copy is only ever drawn: four bytes a pixel, which the driver takes
    // as they are, where three would be converted as they upload (bench/render.cpp).
    const ImageDecodeRequest request{options.readable ? ImageDecodeFormat::AsStored : ImageDecodeFormat::RGBA32,
                                     options.cover, options.source.maxSide};
    // Named, not built inside the co_await operand (see the g++ 12 note in Task.h).
    const bool runs = options.readable && options.source.keepRuns;
    Task<DecodedPixels> decode =
        Tasks::RunOnWorker(Worker(), [bytes, request, name, token, shared, runs, read = options.source.readPixels] {
            if (shared->stopping || token.IsCancellationRequested()) return DecodedPixels{};
            DecodedPixels pixels{DecodeImageUnlogged(*bytes, request, "texture '" + name + "'"), {}};
            if (pixels.decoded && read) read(pixels.decoded.image);
            if (pixels.decoded && runs) pixels.runs = RunImage::FromImage(pixels.decoded.image);
            ++shared->decoded;
            return pixels;
        });
    // Taken, not copied: the texture keeps the pixels the worker decoded.
    DecodedPixels pixels = co_await decode.TakeResult();
    ImageDecodeResult& decoded = pixels.decoded;
    if (WasSkipped(decoded) || token.IsCancellationRequested()) co_return DecodedTexture{};
    if (!decoded) {
        Log::Error(decoded.error);
        co_return DecodedTexture{nullptr, std::move(decoded.error)};
    }
    if (options.source.keptBytes) *options.source.keptBytes = bytes;
    RenderService* render = CurrentRenderService();
    if (!render) {
        co_return DecodedTexture{
            WithRuns(Texture2D::FromImage(std::move(decoded.image), std::move(name), options.readable), std::move(pixels.runs)),
            {}};
    }
    // The device allocates and fills the texture where no frame waits for it, when it can.
    const std::shared_ptr<IRenderDevice> device = render->SharedDevice();
    const TextureDescription description = Texture2D::Description(decoded.image);
    Task<PreparedTexture> upload = device->PrepareTexture(description, std::move(decoded.image));
    PreparedTexture prepared = co_await upload.TakeResult();
    if (token.IsCancellationRequested() || shared->stopping) {
        if (prepared.texture != 0) device->DestroyTexture(prepared.texture);
        co_return DecodedTexture{};
    }
    co_return DecodedTexture{
        WithRuns(Texture2D::FromPrepared(std::move(prepared), *device, std::move(name), options.readable), std::move(pixels.runs)),
        {}};
}

}  // namespace Engine
