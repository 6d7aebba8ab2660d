/*
 * Starts and shuts down the GL device and looks after its textures, render targets, clears and
 * pixel reads. Create checks the context and runs Initialise, which makes the shared buffers, the
 * white texture and the screen target; Shutdown releases them with whatever else is still held.
 * Calls that change or delete something a kept draw may use first flush the kept frame, so that
 * those draws see the old contents. Binds and clears made while a frame is being kept are recorded
 * instead of sent. The GL calls act on the current context, so one must be current from Create
 * through Shutdown.
 */
#include "engine/gl/GlRenderDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/gl/GlCheck.h"
#include "engine/gl/GlTextureFormats.h"
#include "engine/gl/GlUploadThread.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

constexpr std::string_view RequiredVersionPrefix = "OpenGL ES 3";
// The most a read into three-byte pixels holds in its scratch at once.
constexpr size_t ReadScratchBytes = size_t{256} * 1024;

// glGetString gives null on failure; the empty text then fails the version test in Create rather
// than crashing it.
const char* GlText(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::shared_ptr<GlRenderDevice> GlRenderDevice::Create(IPresentSurface* surface, int screenWidth, int screenHeight,
                                                       Uploads uploads) {
    const std::string version = GlText(GL_VERSION);
    // rfind from position 0 matches only at the start: "OpenGL ES 3.2" passes, "OpenGL ES 2.0"
    // does not.
    if (version.rfind(RequiredVersionPrefix, 0) != 0) {
        Log::Error("GlRenderDevice: needs OpenGL ES 3.0 or later; the context is '" + version + "'");
        return nullptr;
    }
    auto device = std::make_shared<GlRenderDevice>(surface, screenWidth, screenHeight);
    if (!device->Initialise(uploads)) return nullptr;
    Log::Info(Engine::Format("GlRenderDevice: {0} on {1}, screen {2} x {3}", version, GlText(GL_RENDERER),
                             screenWidth, screenHeight));
    return device;
}

// Makes no GL calls; that work is in Initialise, which can report failure.
GlRenderDevice::GlRenderDevice(IPresentSurface* surface, int screenWidth, int screenHeight)
    : _surface(surface), _screenSize{screenWidth, screenHeight} {}

// Does nothing after an explicit Shutdown, which has cleared _live. Otherwise it makes GL calls,
// so the context must still be current.
GlRenderDevice::~GlRenderDevice() { Shutdown(); }

bool GlRenderDevice::Initialise(Uploads uploads) {
    // Set before anything is made, because CreateRenderTarget refuses to work, and Shutdown to
    // clean up, while it is false.
    _live = true;
    _context.Forget();
    if (uploads == Uploads::OnAThreadWherePossible) _uploads = GlUploadThread::Open();
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    _liveObjects.vertexArrays += 1;
    _liveObjects.buffers += 2;
    _context.BindVertexArray(_vertexArray);
    _context.BindArrayBuffer(_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeVertices();

    _whiteTexture = MakeTexture({1, 1, PixelFormat::RGBA32, TextureFilter::Point, TextureWrap::Repeat, false});
    const uint8_t white[4] = {255, 255, 255, 255};
    // MakeTexture leaves the new texture bound, and this write relies on that.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);

    // An empty slot 0, so that CreateRenderTarget, which searches from 1, puts the screen in slot
    // 1.
    _targets.push_back({});
    const RenderTargetId screen =
        CreateRenderTarget(_screenSize.width, _screenSize.height, TextureFilter::Bilinear, TextureWrap::Clamp);
    if (screen == 0 || !Gl::Check("making the screen framebuffer")) {
        Log::Error(Engine::Format("GlRenderDevice: can't make the {0} x {1} screen framebuffer", _screenSize.width,
                                  _screenSize.height));
        Shutdown();
        return false;
    }
    // The screen is slot 0.
    _targets[ScreenTarget] = _targets[screen];
    // The screen's entry was the last one. Dropping it leaves slot 0 as the only holder, so
    // Shutdown deletes that framebuffer once.
    _targets.pop_back();
    // AttachRenderTarget could not restore a binding while slot 0 was empty, so the screen's
    // framebuffer and viewport are set here.
    ApplyBind(ScreenTarget);
    ClearNow(Color::Black());
    return true;
}

void GlRenderDevice::Shutdown() {
    if (!_live) return;
    // Its unadopted textures are deleted while the context is current.
    if (_uploads) _uploads->Close();
    _uploads.reset();
    // Commands still kept are thrown away undrawn.
    _keepingFrame = false;
    _frameCommands.clear();
    for (const Target& target : _targets) {
        if (target.framebuffer) DeleteFramebuffer(target.framebuffer);
    }
    // Covers the white texture and those of the render targets too, since MakeTexture enters them
    // all in _textures. DeleteTextureObject leaves the map alone, so the loop can run over it.
    for (const auto& [texture, info] : _textures) DeleteTextureObject(texture);
    for (const Program& program : _programs) {
        if (program.program) DeleteProgramObject(program.program);
    }
    for (const Geometry& geometry : _geometries) {
        if (geometry.vertexArray) DeleteGeometryObjects(geometry);
    }
    _geometries.clear();
    if (_previousFrameFence) DeleteFence(_previousFrameFence);
    _previousFrameFence = nullptr;
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    _liveObjects.buffers -= 2;
    _liveObjects.vertexArrays -= 1;
    _context.Forget();
    _targets.clear();
    _textures.clear();
    _programs.clear();
    // From here a second Shutdown returns at once, as do the calls that test _live.
    _live = false;
}

// ---- Textures ----

uint32_t GlRenderDevice::MakeTexture(const TextureDescription& description) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    ++_liveObjects.textures;
    _context.BindTextureToChange(texture);
    // A null pointer only allocates: the contents are undefined until something is uploaded or
    // drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(Gl::InternalFormat(description.format)), description.width,
                 description.height, 0, Gl::PixelLayout(description.format), GL_UNSIGNED_BYTE, nullptr);
    Gl::ApplySampling(description.filter, description.wrap, description.mipmaps);
    if (!Gl::CheckDeferred(
            [&] { return Engine::Format("making a {0} x {1} texture", description.width, description.height); })) {
        // The texture isn't in _textures yet, so only the GL object and its count need undoing.
        DeleteTextureObject(texture);
        return 0;
    }
    _textures[texture] = {description};
    _redrawNeeded = true;
    return texture;
}

DeviceTextureId GlRenderDevice::CreateTexture(const TextureDescription& description) {
    return _live ? MakeTexture(description) : 0;
}

// Replaces the whole top level; pixels of another size or format are logged and refused. An
// unknown id is ignored.
void GlRenderDevice::UploadTexture(DeviceTextureId texture, const Image& pixels, bool updateMipmaps) {
    if (!_live) return;
    const auto found = _textures.find(texture);
    if (found == _textures.end()) return;
    FlushKeptFrame();  // draws kept so far sample what the texture holds now
    _redrawNeeded = true;
    const TextureDescription& description = found->second.description;
    if (pixels.Width() != description.width || pixels.Height() != description.height ||
        pixels.Format() != description.format) {
        Log::Error(Engine::Format("GlRenderDevice: pixels of {0} x {1} {2} don't fit a {3} x {4} {5} texture",
                                  pixels.Width(), pixels.Height(), PixelFormatName(pixels.Format()),
                                  description.width, description.height, PixelFormatName(description.format)));
        return;
    }
    _context.BindTextureToChange(texture);
    // GL expects rows to start at multiples of 4 bytes by default. A row of five three-byte pixels
    // is 15 bytes, and GL would read the next one from byte 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, description.width, description.height, Gl::PixelLayout(description.format),
                    GL_UNSIGNED_BYTE, pixels.Data());
    // Without this the smaller levels keep their old pixels, so a caller sending several pieces
    // can ask for it with the last one.
    if (description.mipmaps && updateMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    Gl::Check("uploading a texture");
}

void GlRenderDevice::UploadTextureRows(DeviceTextureId texture, int firstRow, const Image& rows, bool updateMipmaps) {
    if (!_live) return;
    const auto found = _textures.find(texture);
    if (found == _textures.end()) return;
    const TextureDescription& description = found->second.description;
    // In a texture 256 rows high, 56 rows from row 200 fit and 57 don't. Subtracting a firstRow
    // known not to be negative can't overflow, where adding it to the height might.
    if (rows.Width() != description.width || rows.Format() != description.format || firstRow < 0 ||
        rows.Height() > description.height - firstRow) {
        Log::Error(Engine::Format("GlRenderDevice: {0} rows of {1} {2} from row {3} don't fit a {4} x {5} {6} texture",
                                  rows.Height(), rows.Width(), PixelFormatName(rows.Format()), firstRow,
                                  description.width, description.height, PixelFormatName(description.format)));
        return;
    }
    FlushKeptFrame();  // draws kept so far sample what the texture holds now
    _redrawNeeded = true;
    _context.BindTextureToChange(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, description.width, rows.Height(), Gl::PixelLayout(description.format),
                    GL_UNSIGNED_BYTE, rows.Data());
    if (description.mipmaps && updateMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    Gl::Check("uploading a texture's rows");
}

void GlRenderDevice::SetTextureSampling(DeviceTextureId texture, TextureFilter filter, TextureWrap wrap) {
    if (!_live) return;
    const auto found = _textures.find(texture);
    if (found == _textures.end()) return;
    // Filter and wrap belong to the texture in GL, not to a draw, so kept draws would otherwise
    // take on the new ones.
    FlushKeptFrame();
    _redrawNeeded = true;
    found->second.description.filter = filter;
    found->second.description.wrap = wrap;
    _context.BindTextureToChange(texture);
    Gl::ApplySampling(filter, wrap, found->second.description.mipmaps);
}

void GlRenderDevice::DestroyTexture(DeviceTextureId texture) {
    if (!_live || !_textures.contains(texture)) return;
    FlushKeptFrame();
    _textures.erase(texture);
    // Both ways lower the texture count exactly once: DeleteTextureObject does it here, and the
    // thread's path does it below, before the deletion has happened.
    if (!_uploads) {
        DeleteTextureObject(texture);
        return;
    }
    // The upload thread frees its storage, after the commands sent so far that may use it.
    _context.UnbindTexture(texture);
    --_liveObjects.textures;
    _uploads->Delete(texture);
}

// Doesn't touch _textures; callers take care of the entry.
void GlRenderDevice::DeleteTextureObject(uint32_t texture) {
    glDeleteTextures(1, &texture);
    _context.TextureDeleted(texture);
    --_liveObjects.textures;
}

// ---- Render targets ----

RenderTargetId GlRenderDevice::CreateRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) {
    if (!_live) return 0;
    const uint32_t texture = MakeTexture({width, height, PixelFormat::RGBA32, filter, wrap, false});
    if (texture == 0) return 0;
    return AttachRenderTarget(texture, {width, height});
}

// Takes over the texture: if the framebuffer is incomplete, both are deleted. The texture must be
// in _textures, where DestroyTexture looks it up.
RenderTargetId GlRenderDevice::AttachRenderTarget(uint32_t texture, TargetSize size) {
    Target target{0, texture, size};
    glGenFramebuffers(1, &target.framebuffer);
    ++_liveObjects.framebuffers;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Engine::Format("GlRenderDevice: a {0} x {1} render target is incomplete (status {2})", size.width,
                                  size.height, static_cast<unsigned>(status)));
        DeleteFramebuffer(target.framebuffer);
        DestroyTexture(target.texture);
        // The new framebuffer was bound for the check, so the target in use has to be bound again.
        ApplyBind(_bound);
        return 0;
    }
    // glClear obeys the scissor, and a rectangle left from an earlier draw would leave the rest of
    // the target uncleared.
    _context.SetScissor(std::nullopt);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    // Slot 0 is the screen's, so the search starts at 1. Here the id is the slot itself, without
    // the plus one that programs and geometry use.
    RenderTargetId id = 1;
    while (id < _targets.size() && _targets[id].framebuffer != 0) ++id;
    if (id == _targets.size()) _targets.emplace_back();
    _targets[id] = target;
    // False while Initialise makes the screen, when slot 0 is still empty.
    if (FindTarget(_bound)) ApplyBind(_bound);
    return id;
}

void GlRenderDevice::DeleteFramebuffer(uint32_t framebuffer) {
    glDeleteFramebuffers(1, &framebuffer);
    --_liveObjects.framebuffers;
}

const GlRenderDevice::Target* GlRenderDevice::FindTarget(RenderTargetId target) const {
    return target < _targets.size() && _targets[target].framebuffer != 0 ? &_targets[target] : nullptr;
}

DeviceTextureId GlRenderDevice::RenderTargetTexture(RenderTargetId target) const {
    const Target* found = FindTarget(target);
    return found ? found->texture : 0;
}

TargetSize GlRenderDevice::RenderTargetSize(RenderTargetId target) const {
    const Target* found = FindTarget(target);
    return found ? found->size : TargetSize{};
}

// The screen can't be destroyed this way. If the destroyed target was bound, the screen takes its
// place, through BindRenderTarget so that a frame being kept records the change.
void GlRenderDevice::DestroyRenderTarget(RenderTargetId target) {
    if (!_live || target == ScreenTarget || !FindTarget(target)) return;
    FlushKeptFrame();
    Target& slot = _targets[target];
    DeleteFramebuffer(slot.framebuffer);
    DestroyTexture(slot.texture);
    // Must come before the rebind, since a framebuffer of 0 is what marks the slot as free.
    slot = {};
    if (_bound == target) BindRenderTarget(ScreenTarget);
}

// An unknown or destroyed target falls back to the screen.
RenderTargetId GlRenderDevice::BindableTarget(RenderTargetId target) const {
    return FindTarget(target) ? target : ScreenTarget;
}

void GlRenderDevice::BindRenderTarget(RenderTargetId target) {
    if (!_live || !FindTarget(ScreenTarget)) return;
    target = BindableTarget(target);
    if (_keepingFrame) {
        // Changes at once although the GL bind waits, so later calls see the target the caller
        // chose.
        _bound = target;
        KeepBind(target);
        return;
    }
    ApplyBind(target);
}

void GlRenderDevice::ApplyBind(RenderTargetId target) {
    const Target* found = FindTarget(target);
    if (!found) return;
    glBindFramebuffer(GL_FRAMEBUFFER, found->framebuffer);
    // The viewport isn't part of a framebuffer; without this, drawing would keep the previous
    // target's size.
    glViewport(0, 0, found->size.width, found->size.height);
    _bound = target;
}

void GlRenderDevice::Clear(Color color) {
    if (!_live) return;
    if (_keepingFrame) {
        KeepClear(color);
        return;
    }
    _redrawNeeded = true;  // a target cleared outside a frame: a frame may show it
    ClearNow(color);
}

void GlRenderDevice::ClearNow(Color color) {
    _context.SetScissor(std::nullopt);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Reads from the bound target into destination at destX, destY. RGBA32 is read straight into the
// image; other formats are written as three bytes a pixel, without alpha.
bool GlRenderDevice::ReadPixels(RectInt source, Image& destination, int destX, int destY) {
    if (!_live) return false;
    FlushKeptFrame();  // the bound target as the frame so far has drawn it
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (destination.Format() == PixelFormat::RGBA32) {
        // Makes GL step by the image's full width between rows: for 10 pixels read into an image
        // 100 wide, rows start 400 bytes apart. It is set back to 0 afterwards because the scratch
        // below is packed tightly.
        glPixelStorei(GL_PACK_ROW_LENGTH, destination.Width());
        glReadPixels(source.x, source.y, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE,
                     destination.Row(destY) + static_cast<size_t>(destX) * 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        return Gl::Check("reading pixels");
    }
    // Read in bands of rows through a scratch of bounded size, converted to three bytes a pixel as
    // they come: a whole large texture would otherwise need (and keep) a scratch as large as it.
    const size_t rowBytes = static_cast<size_t>(source.width) * 4;
    // A width of 1024 takes 4096 bytes a row, so 64 rows fit, and a height of 150 is read as 64,
    // 64 and 22. A row larger than the scratch limit would give 0 and the loop would never
    // advance, hence the minimum of 1.
    const int bandRows = std::max(1, static_cast<int>(ReadScratchBytes / rowBytes));
    for (int bandY = 0; bandY < source.height; bandY += bandRows) {
        const int rows = std::min(bandRows, source.height - bandY);
        _readScratch.resize(rowBytes * static_cast<size_t>(rows));
        glReadPixels(source.x, source.y + bandY, source.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, _readScratch.data());
        // Bands read before a failure stay written in destination.
        if (!Gl::Check("reading pixels")) return false;
        for (int y = 0; y < rows; ++y) {
            const uint8_t* from = _readScratch.data() + rowBytes * static_cast<size_t>(y);
            uint8_t* to = destination.Row(destY + bandY + y) + static_cast<size_t>(destX) * 3;
            for (int x = 0; x < source.width; ++x, from += 4, to += 3) std::memcpy(to, from, 3);
        }
    }
    return true;
}

}  // namespace Engine
