#pragma once
// The render device: what the render classes ask of a GPU. Two devices exist: the OpenGL ES 3
// device (engine/gl) and NullRenderDevice (no GPU, for logic tests). Devices are owned by
// shared_ptr (the loop's RenderService holds the current one); resources made on a device keep a
// weak handle to it (DeviceResource) so they outlive it safely.
//
// Targets: id 0 is the screen framebuffer (the screen size, shown scaled in the window by
// Present); other ids are render textures. Pixel rows are y-up everywhere: row 0 is the bottom.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Rect.h"
#include "engine/image/Image.h"
#include "engine/render/Matrix4.h"
#include "engine/render/RenderTypes.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Material;
class Texture;

using DeviceTextureId = uint32_t;  // 0: none
using RenderTargetId = uint32_t;
using ProgramId = uint32_t;  // 0: none
using DeviceGeometryId = uint32_t;  // 0: none
inline constexpr RenderTargetId ScreenTarget = 0;

struct TextureDescription {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
};

struct TargetSize {
    int width = 0;
    int height = 0;
};

// A texture made by PrepareTexture: its id (0 when it could not be made, logged) and the pixels
// it was made from, handed back.
struct PreparedTexture {
    DeviceTextureId texture = 0;
    Image pixels;
};

// One indexed triangle list. Uniforms come by name from the material; `_MatrixMVP` is the
// matrix below and `_MainTex` is mainTexture when set (else the material's).
struct DrawCall {
    ProgramId program = 0;
    const Material* material = nullptr;
    const Texture* mainTexture = nullptr;
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;
    // Geometry the device keeps (CreateGeometry) with the same triangles: a device that has it
    // draws `indexCount` of its indices from `firstIndex` and sends none of the spans above.
    DeviceGeometryId geometry = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Matrix4 modelViewProjection;
    BlendMode blend = BlendMode::Alpha;
    std::optional<RectInt> scissor;  // in target pixels
};

class IRenderDevice : public std::enable_shared_from_this<IRenderDevice> {
public:
    virtual ~IRenderDevice() = default;

    virtual bool HasGpu() const = 0;
    virtual TargetSize ScreenSize() const = 0;

    // Textures. Create returns 0 (logged) on failure.
    virtual DeviceTextureId CreateTexture(const TextureDescription& description) = 0;
    // The pixels must have the texture's size and format.
    virtual void UploadTexture(DeviceTextureId texture, const Image& pixels, bool updateMipmaps) = 0;
    // The same for whole rows from `firstRow` up (row 0 at the bottom): the rows must have the
    // texture's width and format and lie inside it; mipmaps are remade only when asked.
    virtual void UploadTextureRows(DeviceTextureId texture, int firstRow, const Image& rows, bool updateMipmaps) = 0;
    virtual void SetTextureSampling(DeviceTextureId texture, TextureFilter filter, TextureWrap wrap) = 0;
    virtual void DestroyTexture(DeviceTextureId texture) = 0;

    // Large textures and targets made where they hold up no frame. A device that can (the GL
    // device with an upload thread) allocates and fills them on a thread of its own and completes
    // the task on the main thread, in a later frame, once the GPU may use them; the others (and
    // these defaults) make them on the main thread at once and complete the task before
    // returning. The pixels must have the description's size and format, and are handed back.
    virtual Task<PreparedTexture> PrepareTexture(const TextureDescription& description, Image pixels);
    // A render target as CreateRenderTarget makes it; 0 (logged) when it can't be made.
    virtual Task<RenderTargetId> PrepareRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap);

    // Render targets: a colour texture (RGBA, no depth) cleared to transparent black.
    virtual RenderTargetId CreateRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) = 0;
    virtual DeviceTextureId RenderTargetTexture(RenderTargetId target) const = 0;
    virtual TargetSize RenderTargetSize(RenderTargetId target) const = 0;
    virtual void DestroyRenderTarget(RenderTargetId target) = 0;
    // Later Clear, Draw and ReadPixels calls go to this target; the viewport covers all of it.
    virtual void BindRenderTarget(RenderTargetId target) = 0;
    virtual RenderTargetId BoundRenderTarget() const = 0;
    virtual void Clear(Color color) = 0;
    // Copies `source` (inside the bound target) into `destination` at (destX, destY); the caller
    // has clipped both rectangles.
    virtual bool ReadPixels(RectInt source, Image& destination, int destX, int destY) = 0;

    // Programs from GLSL ES 3.00 sources. Returns 0 after logging
    // "Shader: can't compile '<name>' (<stage>): <log>" or "Shader: can't link '<name>': <log>".
    virtual ProgramId CreateProgram(std::string_view name, std::string_view vertexSource,
                                    std::string_view fragmentSource) = 0;
    virtual void DestroyProgram(ProgramId program) = 0;

    // Geometry kept on the device, for what is drawn unchanged frame after frame: a draw of it
    // sends no vertices. Create returns 0 when the device keeps none (draws then send their
    // spans). Update replaces what it holds. Like texture uploads, updating or destroying geometry
    // sends the kept commands of the frame first, and a frame after an update is drawn.
    virtual DeviceGeometryId CreateGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices) = 0;
    virtual void UpdateGeometry(DeviceGeometryId geometry, std::span<const Vertex> vertices,
                                std::span<const uint32_t> indices) = 0;
    virtual void DestroyGeometry(DeviceGeometryId geometry) = 0;

    virtual void Draw(const DrawCall& call) = 0;
    // Frames. A device may keep a frame's binds, clears and draws from BeginFrame to Present and
    // send them only when they differ from those of the frame it last presented: a frame that
    // would draw the same picture is then neither drawn nor presented, and the screen framebuffer
    // and the window keep the picture they have. Texture uploads, new textures and targets, and
    // draws or clears outside a frame count as differences. A kept draw is sent from what its
    // call names (vertices, indices, material), so those must stay as they are until Present.
    // Without BeginFrame every call is sent at once.
    virtual void BeginFrame() = 0;
    // Shows the screen framebuffer in the window (nothing to see when headless or windowless), and
    // ends the frame: what the driver queued for it is handed on, to be freed once drawn.
    virtual void Present() = 0;
    // The next Present draws and shows its frame even when nothing in it changed: the window was
    // exposed or resized, or what it showed may be lost.
    virtual void RedrawNextFrame() = 0;
    // Draw calls sent to the GPU so far.
    virtual uint64_t DrawCount() const = 0;
};

// A resource made on one device: its id there and a weak handle to the device.
struct DeviceResource {
    std::weak_ptr<IRenderDevice> device;
    uint32_t id = 0;

    bool IsOn(const IRenderDevice& on) const {
        const std::shared_ptr<IRenderDevice> live = device.lock();
        return live && live.get() == &on;
    }
    void Bind(IRenderDevice& on, uint32_t newId) {
        device = on.weak_from_this();
        id = newId;
    }
    // Calls release(device, id) when the device still lives, then forgets both.
    template <class Release>
    void Reset(Release release) {
        if (const std::shared_ptr<IRenderDevice> live = device.lock(); live && id != 0) release(*live, id);
        device.reset();
        id = 0;
    }
};

}  // namespace Engine
