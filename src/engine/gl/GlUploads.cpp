// The GL device's textures made on its upload thread (GlUploadThread.h).

#include <GLES3/gl3.h>

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/gl/GlUploadThread.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/TaskWorker.h"

namespace Engine {

Task<PreparedTexture> GlRenderDevice::PrepareTexture(const TextureDescription& description, Image pixels) {
    // Without a scheduler there is no frame to bring the texture back in.
    if (!_live || !_uploads || !TaskScheduler::Current()) return IRenderDevice::PrepareTexture(description, std::move(pixels));
    return PrepareOnUploadThread(description, std::move(pixels));
}

Task<RenderTargetId> GlRenderDevice::PrepareRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) {
    if (!_live || !_uploads || !TaskScheduler::Current()) {
        co_return CreateRenderTarget(width, height, filter, wrap);
    }
    const std::weak_ptr<IRenderDevice> alive = weak_from_this();
    Task<PreparedTexture> prepared = PrepareOnUploadThread({width, height, PixelFormat::RGBA32, filter, wrap, false}, Image());
    const PreparedTexture made = co_await prepared.TakeResult();
    if (alive.expired() || made.texture == 0) co_return 0;
    co_return AttachRenderTarget(made.texture, {width, height});
}

void GlRenderDevice::FinishDeletions() {
    if (_uploads) _uploads->Worker().WaitUntilIdle();
}

bool GlRenderDevice::IsTextureObject(DeviceTextureId texture) const {
    return _live && glIsTexture(texture) == GL_TRUE;
}

Task<PreparedTexture> GlRenderDevice::PrepareOnUploadThread(TextureDescription description, Image pixels) {
    const std::weak_ptr<IRenderDevice> alive = weak_from_this();
    GlUploadThread* uploads = _uploads.get();
    // Shared with the upload thread while it reads them, then handed back without a copy.
    auto image = std::make_shared<Image>(std::move(pixels));
    Task<GlUploadThread::Made> job =
        Tasks::RunOnWorker(uploads->Worker(), [uploads, description, image] { return uploads->Make(description, *image); });
    const GlUploadThread::Made made = co_await job.TakeResult();
    // A device shut down meanwhile has deleted what its thread made.
    if (alive.expired() || !_live || _uploads.get() != uploads) co_return PreparedTexture{0, std::move(*image)};
    if (made.texture == 0) {
        Log::Error("GlRenderDevice: " + made.error);
        co_return PreparedTexture{0, std::move(*image)};
    }
    uploads->Adopt(made);
    _textures[made.texture] = {description};
    ++_liveObjects.textures;
    _redrawNeeded = true;
    co_return PreparedTexture{made.texture, std::move(*image)};
}

}  // namespace Engine
