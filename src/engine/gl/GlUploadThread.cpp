/*
 * Makes, fills and deletes GL textures on a worker thread whose EGL context shares objects with
 * the device's. Open creates that context from the one current on the caller. A texture then goes
 * from Make on the worker to Adopt on the main thread, while Delete sends one the other way; in
 * both directions a fence orders the two contexts' GPU commands. The mutex guards the table of
 * textures not yet adopted, which both threads change, and the flag for the current context is
 * touched only by worker jobs. Close must come last, with the device's context still current.
 */
#include "engine/gl/GlUploadThread.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "engine/gl/GlCheck.h"
#include "engine/gl/GlTextureFormats.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

constexpr const char* SurfacelessExtension = "EGL_KHR_surfaceless_context";
constexpr EGLint ContextMajorVersion = 3;

bool HasExtension(EGLDisplay display, const char* name) {
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions) return false;
    const size_t length = std::strlen(name);
    // Accepts only a whole name in the space-separated list: a hit inside a longer name, such as
    // one with a suffix, fails the boundary test and the search goes on behind it.
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + length, name)) {
        const bool starts = at == extensions || at[-1] == ' ';
        const bool ends = at[length] == '\0' || at[length] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

// The config the current context was made with; none for a context made without one.
EGLConfig ConfigOf(EGLDisplay display, EGLContext context) {
    // An id of 0 means the context has no config. Otherwise the id alone picks out one config, so
    // asking for a single result is enough.
    EGLint id = 0;
    if (!eglQueryContext(display, context, EGL_CONFIG_ID, &id) || id == 0) return EGL_NO_CONFIG_KHR;
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = EGL_NO_CONFIG_KHR;
    EGLint found = 0;
    if (!eglChooseConfig(display, wanted, &config, 1, &found) || found != 1) return EGL_NO_CONFIG_KHR;
    return config;
}

}  // namespace

std::unique_ptr<GlUploadThread> GlUploadThread::Open() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext current = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || current == EGL_NO_CONTEXT) {
        Log::Info("GlRenderDevice: the context is not an EGL one; textures are made on the main thread");
        return nullptr;
    }
    if (!HasExtension(display, SurfacelessExtension)) {
        Log::Info("GlRenderDevice: EGL has no surfaceless contexts; textures are made on the main thread");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, ContextMajorVersion, EGL_NONE};
    // Passing the current context as the share context makes texture names and fences valid in
    // both. Using its config as well keeps the two compatible, which EGL requires for sharing.
    const EGLContext shared = eglCreateContext(display, ConfigOf(display, current), current, attributes);
    if (shared == EGL_NO_CONTEXT) {
        Log::Warning(Engine::Format("GlRenderDevice: can't make an upload context (EGL error 0x{0:X4}); textures are "
                                    "made on the main thread",
                                    eglGetError()));
        return nullptr;
    }
    return std::make_unique<GlUploadThread>(display, shared);
}

GlUploadThread::GlUploadThread(void* display, void* context) : _display(display), _context(context) {}

GlUploadThread::~GlUploadThread() { Close(); }

// A context is current per thread, so this has to run inside a worker job. Jobs call it while the
// flag is false, so a failed attempt is repeated by the next job.
void GlUploadThread::MakeCurrentOnWorker() {
    eglBindAPI(EGL_OPENGL_ES_API);
    _current = eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
}

bool GlUploadThread::IsUploadThread() const { return _worker && std::this_thread::get_id() == _worker->ThreadId(); }

GlUploadThread::Made GlUploadThread::Make(const TextureDescription& description, const Image& pixels) {
    if (!_current) MakeCurrentOnWorker();
    if (!_current) return {0, nullptr, Engine::Format("the upload context can't be made current (EGL error 0x{0:X4})", eglGetError())};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed without padding. With GL's default alignment of 4, an RGB24 row 3 pixels
    // wide would be read as 12 bytes instead of 9, skewing the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(Gl::InternalFormat(description.format)), description.width,
                 description.height, 0, Gl::PixelLayout(description.format), GL_UNSIGNED_BYTE,
                 pixels.IsEmpty() ? nullptr : pixels.Data());
    if (description.mipmaps && !pixels.IsEmpty()) glGenerateMipmap(GL_TEXTURE_2D);
    Gl::ApplySampling(description.filter, description.wrap, description.mipmaps);
    // A texture still bound here would outlive its deletion, since a binding in this context keeps
    // its storage alive.
    glBindTexture(GL_TEXTURE_2D, 0);
    if (const GLenum error = Gl::TakeError(); error != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        return {0, nullptr,
                Engine::Format("making a {0} x {1} texture on the upload thread failed: GL error 0x{2:X4}",
                               description.width, description.height, error)};
    }
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Handed to the GPU now, so that the main context's wait can end.
    glFlush();
    // From here until Adopt the texture is in the table, so Close can find and delete it if the
    // main thread never takes it.
    const std::lock_guard lock(_mutex);
    _unadopted.emplace(texture, fence);
    return {texture, fence, {}};
}

void GlUploadThread::Adopt(const Made& made) {
    if (made.fence) {
        // This queues the wait on the GPU and doesn't block the calling thread. The sync object
        // may be deleted straight after, because GL keeps it until pending waits finish.
        glWaitSync(static_cast<GLsync>(made.fence), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(static_cast<GLsync>(made.fence));
    }
    const std::lock_guard lock(_mutex);
    _unadopted.erase(made.texture);
}

void GlUploadThread::Delete(uint32_t texture) {
    GLsync sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Handed to the GPU now, so that the upload context's wait can end.
    glFlush();
    // The job owns the fence once posted. If there is no worker or it refuses the job, the code
    // below deletes both fence and texture on the calling thread.
    const bool posted = _worker && _worker->Post([this, texture, sent] {
        if (!_current) MakeCurrentOnWorker();
        if (sent) {
            glWaitSync(sent, 0, GL_TIMEOUT_IGNORED);
            glDeleteSync(sent);
        }
        glDeleteTextures(1, &texture);
        glFlush();
    });
    if (posted) return;
    if (sent) glDeleteSync(sent);
    glDeleteTextures(1, &texture);
}

void GlUploadThread::Close() {
    // A second call ends here, so the destructor may follow an explicit Close.
    if (!_worker) return;
    // The context is released on the thread that holds it, because EGL puts off destroying a
    // context while it is current anywhere.
    _worker->Post([this] {
        if (_current) eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        _current = false;
        eglReleaseThread();
    });
    _worker.reset();
    // The worker is gone by now, so the table is read without the lock.
    for (auto& [texture, fence] : _unadopted) {
        glDeleteSync(static_cast<GLsync>(fence));
        glDeleteTextures(1, &texture);
    }
    _unadopted.clear();
    eglDestroyContext(_display, _context);
}

}  // namespace Engine
