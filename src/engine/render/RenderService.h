#pragma once
// The loop's rendering: the current render device, the screen facts, the active render target,
// the enabled cameras, renderers and quad colliders, and the render pass of FramePhase::Render.
//
// The render pass clears the screen framebuffer to black, draws every enabled camera into its
// target in depth order (lowest first; cameras of equal depth in the order they were enabled),
// then the overlays (the UI) on top of the screen framebuffer in the order they were added,
// then presents the screen framebuffer to the window. The pass is one device frame
// (IRenderDevice::BeginFrame to Present): a device that keeps frames leaves out one that draws
// the same as the last presented one, so an idle game neither draws nor swaps. Drawing a frame
// allocates nothing once the lists have grown to the scene's size.
//
// Batching: a camera's draws that follow one another in its order with the same material, main
// texture and blend, and whose geometry is not kept on the device (sprites, number labels), are
// drawn as one draw call: their vertices are placed in the world on the CPU, into a buffer kept
// for that batch until the frame is presented. One draw of triangles in the order of the draws it
// replaces blends as they would. So shaders must use _MatrixMVP only to place vertices, as every
// shader of the game does.

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/FramePhases.h"
#include "engine/image/Image.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexturePool.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Engine {

class Camera;
class Material;
class QuadCollider;
class RenderTexture;
class Texture;
class Texture2D;

// Drawn over the screen after the cameras (the UI): the screen framebuffer is bound.
class IRenderOverlay {
public:
    virtual ~IRenderOverlay() = default;
    virtual void DrawOverlay(IRenderDevice& device) = 0;
};

class RenderService final : public IFramePhaseHandler {
public:
    // Starts on a NullRenderDevice of the default screen size.
    RenderService();
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    IRenderDevice& Device() const { return *_device; }
    const std::shared_ptr<IRenderDevice>& SharedDevice() const { return _device; }
    // Null puts a NullRenderDevice of the current screen size back. The screen's size follows the
    // device's screen framebuffer.
    void SetDevice(std::shared_ptr<IRenderDevice> device);

    Screen& GetScreen() { return _screen; }
    const Screen& GetScreen() const { return _screen; }

    // ---- The active target (RenderTexture::Active) ----
    RenderTexture* ActiveTarget() const { return _active.get(); }
    void SetActiveTarget(std::shared_ptr<RenderTexture> target);
    // Reads from the active target into `destination`, clipping the rectangle to both (logged
    // when it had to).
    bool ReadActiveTargetPixels(RectInt source, Image& destination, int destX, int destY);

    // ---- Scene parts, registered by the components while they are enabled ----
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    void AddRenderer(Renderer& renderer);
    void RemoveRenderer(Renderer& renderer);
    void AddCollider(QuadCollider& collider);
    void RemoveCollider(QuadCollider& collider);
    std::span<Camera* const> Cameras() const { return _cameras; }
    std::span<Renderer* const> Renderers() const { return _renderers; }
    std::span<QuadCollider* const> Colliders() const { return _colliders; }
    void AddOverlay(IRenderOverlay& overlay);
    void RemoveOverlay(IRenderOverlay& overlay);

    // ---- Drawing ----
    void RenderFrame();
    // One camera now: into `target` when given, else into the camera's own target.
    void RenderCamera(Camera& camera, RenderTexture* target = nullptr);
    // A quad over the whole destination (null: the screen) sampling `source` as _MainTex, with
    // `material` (null: a plain copy). Leaves the destination active. Pass -1 draws all passes.
    void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination, const Material* material,
              int pass, const std::optional<RectInt>& scissor);
    // The rectangle `from` of `source` (its pixels, y-up) drawn over the rectangle `to` of
    // `destination` (its pixels, y-up) with `material`, source bound as _MainTex; nothing outside
    // `to` changes. Leaves the destination active.
    void BlitRect(const Texture& source, RectInt from, const std::shared_ptr<RenderTexture>& destination, RectInt to,
                  const Material& material);

    // Renders the camera into a side x side square and reads it into `into` (made RGB24 of that
    // size if it is not already; the same storage is reused when it is).
    bool CaptureCamera(Camera& camera, int side, Texture2D& into);
    // The screen framebuffer as it is now (RGB24); empty when it can't be read.
    Image CaptureScreen();

    // Render textures given back for the next user (RenderTexture::GetTemporary); what is not
    // taken again is released at the end of the next frame's render pass.
    RenderTexturePool& TexturePool() { return _texturePool; }

    // Shaders/Unlit, for renderers that have no material of their own.
    const std::shared_ptr<Material>& DefaultSpriteMaterial();

    void OnFramePhase(FramePhase phase) override;

private:
    struct CameraItem {
        Camera* camera;
        size_t sequence;
    };
    struct DrawItem {
        Renderer* renderer;
        Matrix4 world;
        int sortingOrder;
        float z;
        size_t sequence;
        RendererGeometry geometry;
        const Material* material;
    };
    // The vertices and indices of one batch, kept until the frame that draws them is presented.
    struct BatchBuffer {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    // Binds a render texture (null: the screen); its size, or nothing when it can't be made.
    std::optional<TargetSize> BindTarget(const RenderTexture* target);
    // The camera's draws that have something to draw, in drawing order.
    void CollectDraws(int cullingMask);
    // The end of the run of draws from `first` that are drawn as one.
    size_t BatchEnd(size_t first) const;
    void DrawItemAlone(const DrawItem& item, const Matrix4& viewProjection);
    void DrawBatch(size_t first, size_t end, const Matrix4& viewProjection);
    // A buffer for the next batch, emptied; the buffers of earlier batches of the frame stay as
    // they are, since the device may keep their draws until Present.
    BatchBuffer& NextBatchBuffer();
    const Material& BlitCopyMaterial();
    // Checks a blit and makes its destination the bound target; false (logged) when it can't run.
    bool BeginBlit(const Texture& source, const std::shared_ptr<RenderTexture>& destination, const Material& material,
                   int pass);
    void DrawBlit(const Texture& source, const Material& material, std::span<const Vertex> quad,
                  const std::optional<RectInt>& scissor);

    std::shared_ptr<IRenderDevice> _device;
    Screen _screen;
    std::shared_ptr<RenderTexture> _active;
    std::vector<Camera*> _cameras;
    std::vector<CameraItem> _cameraOrder;
    std::vector<Renderer*> _renderers;
    std::vector<QuadCollider*> _colliders;
    std::vector<IRenderOverlay*> _overlays;
    std::vector<DrawItem> _draws;
    std::vector<BatchBuffer> _batchBuffers;
    size_t _batchBuffersUsed = 0;  // in this frame
    bool _inFrame = false;         // between the frame's BeginFrame and Present
    std::shared_ptr<Material> _defaultSpriteMaterial;
    std::shared_ptr<Material> _blitCopyMaterial;
    std::shared_ptr<RenderTexture> _captureTarget;
    RenderTexturePool _texturePool;
};

// The current loop's render service; null when no loop runs.
RenderService* CurrentRenderService();

}  // namespace Engine
