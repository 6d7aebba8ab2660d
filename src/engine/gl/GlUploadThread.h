#pragma once
// The GL device's upload thread: a second OpenGL ES context that shares its objects with the
// device's, current on a thread of its own, where large textures are allocated and filled so
// that no frame waits for them (a 2048 x 2048 texture is tens of milliseconds of allocation,
// clearing and copying on a software rasteriser, and a stall on a phone's driver).
//
// It exists only over an EGL context that can be shared without a surface
// (EGL_KHR_surfaceless_context), which Android, Mesa and SDL's EGL back ends give; Open returns
// null elsewhere and the device then makes its textures on the main thread.
//
// Make runs on the upload thread (through Worker()): it makes the texture, sends the pixels,
// sets the sampling and leaves a fence behind its commands, and reports failures as text (the
// thread does not log). The device takes the texture in on the main thread (Adopt), after which
// the GPU waits for the fence before it samples it. Textures made and not adopted when the
// thread goes (a run ending mid-upload) are deleted by Close on the main thread.
//
// Delete hands a texture the main context is done with to the thread, which deletes it once the
// GPU has run the main context's commands so far (a frame's draws that still sample it): freeing
// a large texture's storage is milliseconds of a software rasteriser's time, which no frame
// then spends.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/image/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/tasks/WorkerQueue.h"

namespace Engine {

class GlUploadThread final {
public:
    // What Make gives back: the texture (0 when it could not be made, with the reason) and the
    // fence the main context waits on before it uses it.
    struct Made {
        uint32_t texture = 0;
        void* fence = nullptr;
        std::string error;
    };

    // Main thread, with the device's context current. Null when that context is not an EGL one
    // that can be shared without a surface, or the shared context can't be made.
    static std::unique_ptr<GlUploadThread> Open();
    ~GlUploadThread();
    GlUploadThread(const GlUploadThread&) = delete;
    GlUploadThread& operator=(const GlUploadThread&) = delete;

    WorkerQueue& Worker() { return *_worker; }

    // Upload thread. Empty pixels leave the texture's contents undefined (a render target's
    // colour storage, cleared when its target is made).
    Made Make(const TextureDescription& description, const Image& pixels);
    // Main thread, device context current: the GPU waits for the texture's upload before any
    // later command, and the texture is no longer Close's to delete.
    void Adopt(const Made& made);
    // Main thread, device context current, the texture bound on none of its units (GL keeps a
    // texture alive while any context has it bound): deletes the texture on the upload thread
    // after the commands the main context has sent so far.
    void Delete(uint32_t texture);
    // Main thread, device context current: stops the thread (after the uploads queued so far),
    // deletes what it made that was never adopted and releases its context.
    void Close();

    // Calling thread: whether Make runs on the upload thread.
    bool IsUploadThread() const;

    // Constructed by Open.
    GlUploadThread(void* display, void* context);

private:
    void MakeCurrentOnWorker();

    void* _display;
    void* _context;
    bool _current = false;  // upload thread only
    std::mutex _mutex;
    // Made and not yet adopted: the texture and its fence.
    std::unordered_map<uint32_t, void*> _unadopted;
    std::unique_ptr<WorkerQueue> _worker = std::make_unique<WorkerQueue>();
};

}  // namespace Engine
