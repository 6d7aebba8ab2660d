/*
 * Draws the frames of a loop and keeps the lists of cameras, renderers, colliders and overlays
 * that take part. In the Render phase the cameras run in depth order; for each, the renderers on
 * its layers are collected, sorted back to front, and neighbours that share material and texture
 * are merged into one draw. Merged vertices go into buffers reused from frame to frame but not
 * within one, because a device may read them as late as Present. Blits, captures and pixel reads
 * work on the same device and change which target is bound.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldTransform.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

constexpr std::string_view UnlitShaderPath = "Shaders/Unlit";
constexpr std::string_view BlitCopyShaderPath = "Shaders/BlitCopy";

// A quad covering the target in clip space, UV 0, 0 at the bottom-left.
constexpr std::array<Vertex, 4> FullTargetQuad{
    Vertex{{-1, -1, 0}, {0, 0}}, Vertex{{1, -1, 0}, {1, 0}}, Vertex{{1, 1, 0}, {1, 1}}, Vertex{{-1, 1, 0}, {0, 1}}};

// The list order is the order of registration, which settles ties between equal cameras and
// renderers when they are sorted. Adding an item twice has no effect, so it is not drawn twice.
template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Closes the gap by shifting the later items down; swapping the last one in would change the
// drawing order of equal items.
template <class T>
void RemoveKeepingOrder(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

std::string RectText(RectInt rect) {
    return Format("({0}, {1}, {2} x {3})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

RenderService* CurrentRenderService() {
    Loop* loop = Loop::Current();
    return loop ? &loop->Render() : nullptr;
}

// Starts on a NullRenderDevice, and SetDevice replaces null with one too, so the other methods use
// _device without a null check.
RenderService::RenderService()
    : _device(std::make_shared<NullRenderDevice>()),
      _screen(NullRenderDevice::DefaultScreenWidth, NullRenderDevice::DefaultScreenHeight) {}

RenderService::~RenderService() = default;

void RenderService::SetDevice(std::shared_ptr<IRenderDevice> device) {
    if (!device) device = std::make_shared<NullRenderDevice>(_screen.Width(), _screen.Height());
    // Dropped with the old device; the next CaptureCamera makes another.
    _captureTarget.reset();
    _device = std::move(device);
    const TargetSize size = _device->ScreenSize();
    _screen.SetSize(size.width, size.height);
}

void RenderService::SetActiveTarget(std::shared_ptr<RenderTexture> target) { _active = std::move(target); }

// Binds the target, or the screen for null, and returns its size. When the target has no id on
// this device the result is empty and the earlier binding stays, so callers must stop there rather
// than draw into the wrong target.
std::optional<TargetSize> RenderService::BindTarget(const RenderTexture* target) {
    if (!target) {
        _device->BindRenderTarget(ScreenTarget);
        return _device->ScreenSize();
    }
    const RenderTargetId id = target->TargetOn(*_device);
    if (id == 0) return std::nullopt;
    _device->BindRenderTarget(id);
    return TargetSize{target->Width(), target->Height()};
}

bool RenderService::ReadActiveTargetPixels(RectInt source, Image& destination, int destX, int destY) {
    const std::optional<TargetSize> size = BindTarget(_active.get());
    if (!size || destination.IsEmpty()) return false;
    // Clip to the target, then the destination to the texture, moving the other side with it.
    RectInt read = source.Intersect({0, 0, size->width, size->height});
    // Cutting the left or bottom of the source moves the destination by as much: a source at x =
    // -2, 4 wide, with destX 0 is read from x = 0, 2 wide, and written from x = 2.
    int toX = destX + (read.x - source.x), toY = destY + (read.y - source.y);
    const RectInt write = RectInt{toX, toY, read.width, read.height}.Intersect(
        {0, 0, destination.Width(), destination.Height()});
    // The same the other way round: a source at x = 5, 4 wide, with destX -1 loses its first
    // column, so it is read from x = 6, 3 wide, and written at 0.
    read = {read.x + (write.x - toX), read.y + (write.y - toY), write.width, write.height};
    // Clipping can only shrink the rectangle, so comparing sizes is enough to notice it. The part
    // that fits is still copied.
    if (read.width != source.width || read.height != source.height) {
        Log::Error(Format("ReadPixels: {0} at ({1}, {2}) reaches outside the {3} x {4} target or the {5} x {6} "
                          "texture; reading {7}",
                          RectText(source), destX, destY, size->width, size->height, destination.Width(),
                          destination.Height(), RectText(read)));
    }
    if (read.IsEmpty()) return false;
    return _device->ReadPixels(read, destination, write.x, write.y);
}

void RenderService::AddCamera(Camera& camera) { AddOnce(_cameras, camera); }
void RenderService::RemoveCamera(Camera& camera) { RemoveKeepingOrder(_cameras, camera); }
void RenderService::AddRenderer(Renderer& renderer) { AddOnce(_renderers, renderer); }
void RenderService::RemoveRenderer(Renderer& renderer) { RemoveKeepingOrder(_renderers, renderer); }
void RenderService::AddCollider(QuadCollider& collider) { AddOnce(_colliders, collider); }
void RenderService::RemoveCollider(QuadCollider& collider) { RemoveKeepingOrder(_colliders, collider); }
void RenderService::AddOverlay(IRenderOverlay& overlay) { AddOnce(_overlays, overlay); }
void RenderService::RemoveOverlay(IRenderOverlay& overlay) { RemoveKeepingOrder(_overlays, overlay); }

// Made on first use and then shared. Handing out the same object matters to BatchEnd, which
// compares materials by pointer.
const std::shared_ptr<Material>& RenderService::DefaultSpriteMaterial() {
    if (!_defaultSpriteMaterial) {
        _defaultSpriteMaterial = std::make_shared<Material>(Shader::Find(UnlitShaderPath), "Sprites-Default");
    }
    return _defaultSpriteMaterial;
}

const Material& RenderService::BlitCopyMaterial() {
    if (!_blitCopyMaterial) {
        _blitCopyMaterial = std::make_shared<Material>(Shader::Find(BlitCopyShaderPath), "Blit-Copy");
        // A copy has to replace what the target holds, not blend over it.
        _blitCopyMaterial->SetBlend(BlendMode::Opaque);
    }
    return *_blitCopyMaterial;
}

void RenderService::OnFramePhase(FramePhase phase) {
    if (phase != FramePhase::Render) return;
    RenderFrame();
    _texturePool.EndFrame();
}

void RenderService::RenderFrame() {
    _device->BeginFrame();
    // Tells RenderCamera that draws may wait until Present, so batch buffers already filled must
    // be left alone.
    _inFrame = true;
    // The previous frame has been presented, so none of its draws still needs a batch buffer.
    _batchBuffersUsed = 0;
    _device->BindRenderTarget(ScreenTarget);
    _device->Clear(Color::Black());
    _cameraOrder.clear();
    // Sorts a separate list, leaving _cameras in registration order. std::sort does not keep equal
    // items in order, so the index is stored to break ties.
    for (size_t i = 0; i < _cameras.size(); ++i) _cameraOrder.push_back({_cameras[i], i});
    std::sort(_cameraOrder.begin(), _cameraOrder.end(), [](const CameraItem& a, const CameraItem& b) {
        if (a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() < b.camera->Depth();
        return a.sequence < b.sequence;
    });
    // Cameras with a lower depth draw first, so later ones land on top of them where they share a
    // target.
    for (const CameraItem& item : _cameraOrder) RenderCamera(*item.camera);
    for (IRenderOverlay* overlay : _overlays) {
        // A camera or an earlier overlay may have left another target bound, so the screen is
        // bound again for each overlay.
        _device->BindRenderTarget(ScreenTarget);
        overlay->DrawOverlay(*_device);
    }
    _device->Present();
    _inFrame = false;
}

// Fills _draws for one camera, replacing the list of the camera before. Renderers outside the mask
// or without geometry are left out, and the rest are put in drawing order.
void RenderService::CollectDraws(int cullingMask) {
    _draws.clear();
    for (size_t i = 0; i < _renderers.size(); ++i) {
        Renderer* renderer = _renderers[i];
        if (!LayerInMask(renderer->GameObject().Layer(), cullingMask)) continue;
        RendererGeometry geometry;
        if (!renderer->Geometry(geometry)) continue;
        const Matrix4 world = LocalToWorldMatrix(renderer->GameObject());
        // The item holds plain pointers and spans, not copies: renderer, material and mesh arrays
        // must stay alive and unchanged until the draws are sent.
        _draws.push_back({renderer, world, renderer->SortingOrder(), world.Translation().z, i, geometry,
                          renderer->DrawMaterial().get()});
    }
    std::sort(_draws.begin(), _draws.end(), [](const DrawItem& a, const DrawItem& b) {
        // The sorting order outranks depth: items with (order, z) of (1, 9), (0, 2) and (0, 5)
        // draw as (0, 5), (0, 2), (1, 9).
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.z != b.z) return a.z > b.z;  // farther from the camera (larger z) first
        return a.sequence < b.sequence;
    });
}

// Returns one past the last item that can share a draw with `first`. Only neighbours are joined,
// since pulling a later item forward would break the sorted order: materials A, A, B, A give three
// runs, of 2, 1 and 1 items.
size_t RenderService::BatchEnd(size_t first) const {
    const DrawItem& head = _draws[first];
    if (head.geometry.kept) return first + 1;  // kept geometry sends no vertices already
    size_t end = first + 1;
    while (end < _draws.size()) {
        const DrawItem& next = _draws[end];
        if (next.geometry.kept || next.material != head.material ||
            next.geometry.mainTexture != head.geometry.mainTexture) {
            break;
        }
        ++end;
    }
    return end;
}

// Draws one camera into `target` if given, else into the camera's own texture, else to the screen.
// CaptureCamera uses the first case to redirect a camera without changing it.
void RenderService::RenderCamera(Camera& camera, RenderTexture* target) {
    const std::optional<TargetSize> size = BindTarget(target ? target : camera.TargetTexture().get());
    if (!size) return;
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) _device->Clear(camera.BackgroundColor());
    // Built from the size of the target really bound, so the same camera fits both the screen and
    // a square capture.
    const Matrix4 viewProjection = camera.ViewProjection(size->width, size->height);
    CollectDraws(camera.CullingMask());
    // Outside a frame every draw is sent at once: the buffers are free again.
    if (!_inFrame) _batchBuffersUsed = 0;
    // BatchEnd returns at least first + 1, so each round moves on and no item is drawn twice.
    for (size_t first = 0; first < _draws.size();) {
        const size_t end = BatchEnd(first);
        if (end - first == 1) {
            DrawItemAlone(_draws[first], viewProjection);
        } else {
            DrawBatch(first, end, viewProjection);
        }
        first = end;
    }
}

// Draws one item from its own arrays, leaving the world transform to the matrix. Nothing is
// copied, unlike in DrawBatch.
void RenderService::DrawItemAlone(const DrawItem& item, const Matrix4& viewProjection) {
    const RendererGeometry& geometry = item.geometry;
    DrawCall call;
    call.program = item.material->ProgramOn(*_device);
    call.material = item.material;
    call.mainTexture = geometry.mainTexture;
    call.vertices = geometry.vertices;
    call.indices = geometry.indices;
    if (geometry.kept) {
        // The spans above stay set as well: a device that keeps no geometry gives id 0 and draws
        // from them.
        call.geometry = geometry.kept->On(*_device, geometry.vertices, geometry.indices);
        call.indexCount = static_cast<uint32_t>(geometry.indices.size());
    }
    call.modelViewProjection = viewProjection * item.world;
    call.blend = item.material->Blend();
    _device->Draw(call);
}

// Merges several items into one draw. A call has a single matrix, so each item's world transform
// is applied to its vertices here and the call carries only the view and projection.
void RenderService::DrawBatch(size_t first, size_t end, const Matrix4& viewProjection) {
    BatchBuffer& buffer = NextBatchBuffer();
    for (size_t i = first; i < end; ++i) {
        const DrawItem& item = _draws[i];
        // Indices count from the item's own first vertex, so they are shifted by what the buffer
        // already holds: after one quad of 4 vertices, index 2 of the next becomes 6.
        const auto base = static_cast<uint32_t>(buffer.vertices.size());
        for (const Vertex& vertex : item.geometry.vertices) {
            buffer.vertices.push_back({item.world.MultiplyPoint(vertex.position), vertex.uv, vertex.color});
        }
        for (const uint32_t index : item.geometry.indices) buffer.indices.push_back(base + index);
    }
    // Any item of the run would do, since BatchEnd let in only those with the same material and
    // texture.
    const DrawItem& head = _draws[first];
    DrawCall call;
    call.program = head.material->ProgramOn(*_device);
    call.material = head.material;
    call.mainTexture = head.geometry.mainTexture;
    // The spans are taken after the last push_back, which could have moved the storage.
    call.vertices = buffer.vertices;
    call.indices = buffer.indices;
    call.modelViewProjection = viewProjection;
    call.blend = head.material->Blend();
    _device->Draw(call);
}

// Gives each batch of a frame a buffer of its own, adding one only when all are in use. Clearing
// keeps the memory, so once the buffers have grown a similar frame allocates little or nothing.
RenderService::BatchBuffer& RenderService::NextBatchBuffer() {
    if (_batchBuffersUsed == _batchBuffers.size()) _batchBuffers.emplace_back();
    BatchBuffer& buffer = _batchBuffers[_batchBuffersUsed++];
    buffer.vertices.clear();
    buffer.indices.clear();
    return buffer;
}

// Checks a blit, then makes the destination active and binds it; false means nothing may be drawn.
// The checks come first, so a refused blit leaves the active target as it was.
bool RenderService::BeginBlit(const Texture& source, const std::shared_ptr<RenderTexture>& destination,
                              const Material& material, int pass) {
    if (destination.get() == &source) {
        Log::Error("Graphics: can't blit '" + source.Name() + "' into itself");
        return false;
    }
    // A material without a shader counts as having one pass, so -1 and 0 are accepted for it.
    const int passCount = material.GetShader() ? material.GetShader()->PassCount() : 1;
    if (pass >= passCount || pass < -1) {
        Log::Error(Format("Graphics: material '{0}' has no pass {1} (it has {2})", material.Name(), pass, passCount));
        return false;
    }
    // The destination stays active after the blit, so a following ReadActiveTargetPixels reads the
    // result.
    SetActiveTarget(destination);
    return BindTarget(destination.get()).has_value();
}

void RenderService::DrawBlit(const Texture& source, const Material& material, std::span<const Vertex> quad,
                             const std::optional<RectInt>& scissor) {
    DrawCall call;
    call.program = material.ProgramOn(*_device);
    call.material = &material;
    call.mainTexture = &source;
    call.vertices = quad;
    call.indices = QuadIndices;
    // The quad's corners are already in clip space.
    call.modelViewProjection = Matrix4::Identity();
    call.blend = material.Blend();
    call.scissor = scissor;
    _device->Draw(call);
}

void RenderService::Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination,
                         const Material* material, int pass, const std::optional<RectInt>& scissor) {
    const Material& drawn = material ? *material : BlitCopyMaterial();
    if (!BeginBlit(source, destination, drawn, pass)) return;
    DrawBlit(source, drawn, FullTargetQuad, scissor);
}

void RenderService::BlitRect(const Texture& source, RectInt from, const std::shared_ptr<RenderTexture>& destination,
                             RectInt to, const Material& material) {
    // A null destination, which elsewhere means the screen, is refused, as its size is needed
    // below. An empty source would make the UVs divide by zero.
    if (!destination || from.IsEmpty() || to.IsEmpty() || source.Width() <= 0 || source.Height() <= 0) return;
    if (!BeginBlit(source, destination, material, -1)) return;
    // Pixel edges map to clip space and UVs: on a destination 200 wide, x = 50 gives 2 * 50 / 200
    // - 1 = -0.5; on a source 400 wide, x = 100 gives 0.25.
    const auto clipX = [&](int x) { return 2.0f * static_cast<float>(x) / static_cast<float>(destination->Width()) - 1.0f; };
    const auto clipY = [&](int y) { return 2.0f * static_cast<float>(y) / static_cast<float>(destination->Height()) - 1.0f; };
    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(source.Width()); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(source.Height()); };
    const std::array<Vertex, 4> quad{
        Vertex{{clipX(to.x), clipY(to.y), 0}, {u(from.x), v(from.y)}},
        Vertex{{clipX(to.XMax()), clipY(to.y), 0}, {u(from.XMax()), v(from.y)}},
        Vertex{{clipX(to.XMax()), clipY(to.YMax()), 0}, {u(from.XMax()), v(from.YMax())}},
        Vertex{{clipX(to.x), clipY(to.YMax()), 0}, {u(from.x), v(from.YMax())}}};
    // The target rectangle doubles as the scissor, so no pixel outside it is touched.
    DrawBlit(source, material, quad, to);
}

bool RenderService::CaptureCamera(Camera& camera, int side, Texture2D& into) {
    std::string error;
    if (!Image::IsValidSize(side, side, &error)) {
        Log::Error(Format("CaptureCamera: can't capture a {0} x {0} square: {1}", side, error));
        return false;
    }
    // Kept between captures of the same size. The target is square, so comparing the width is
    // enough.
    if (!_captureTarget || _captureTarget->Width() != side) {
        _captureTarget = std::make_shared<RenderTexture>(side, side, "Camera capture");
    }
    RenderCamera(camera, _captureTarget.get());
    if (!into.Reinitialize(side, side, PixelFormat::RGB24)) return false;
    // The capture target is made active just for the read, and the previous one is put back
    // whether or not the read succeeds.
    std::shared_ptr<RenderTexture> previous = _active;
    _active = _captureTarget;
    const bool read = into.ReadPixels({0, 0, side, side}, 0, 0);
    _active = std::move(previous);
    if (read) into.Apply(false);
    return read;
}

// Reads the screen whatever target is active, and leaves the screen bound. An empty image means
// that it could not be made or read.
Image RenderService::CaptureScreen() {
    const TargetSize size = _device->ScreenSize();
    Image image(size.width, size.height, PixelFormat::RGB24);
    if (image.IsEmpty()) return image;
    _device->BindRenderTarget(ScreenTarget);
    if (!_device->ReadPixels({0, 0, size.width, size.height}, image, 0, 0)) return Image();
    return image;
}

}  // namespace Engine
