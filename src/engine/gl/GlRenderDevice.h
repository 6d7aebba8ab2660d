#pragma once
// The OpenGL ES 3 render device. It draws into framebuffer objects: the screen framebuffer (the
// screen size, e.g. a phone's 1080 x 1920) and one per render texture; Present scales the screen
// framebuffer into the window, letterboxed, and when there is no window to show it in (headless)
// ends the frame's GPU work all the same, keeping at most one frame queued in the driver. Made
// and used with its GL context current (the window's); Shutdown frees every GL object while it
// still is, after which the device does nothing.
//
// Frames (BeginFrame to Present) are kept, not sent: each bind, clear and draw waits in a list,
// and what it would hand the GPU (targets, colours, programs, uniform values, textures, blend,
// scissor, vertices, indices) is written over the record of the frame before (FrameRecord.h).
// Present sends the list and shows the screen only when the record differs, or when something
// the record can't see changed since the last presented frame: a texture made, uploaded or
// resampled, a target made, a draw or clear outside a frame, or RedrawNextFrame. Otherwise the
// frame is left out: no draw call, no swap, and the screen framebuffer still holds its picture
// (screenshots read it). Calls that must see the frame so far (reading pixels, uploading or
// destroying what a kept draw may use) send the kept commands first.
//
// Sending a draw sends only the state that differs from what the context holds (GlContextState)
// and the uniform values that differ from those the program last received: a frame of many draws
// of one material sets the material once. A draw's uniform values are read from its material
// when it is drawn (kept with it while its frame is kept), so a material changed afterwards
// changes later draws only.
//
// Over an EGL context the device has an upload thread (GlUploadThread.h): PrepareTexture and
// PrepareRenderTarget allocate and fill their textures there and take them in on the main thread
// once made. Without one they make them at once, as CreateTexture and CreateRenderTarget do.
// DestroyTexture (and DestroyRenderTarget) hand the texture to that thread, which deletes it once
// the GPU has run what the main context sent before: its storage is freed outside the frame.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlContextState.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/PresentSurface.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class GlUploadThread;

// GL objects the device has made and not yet deleted, by kind (its own bookkeeping, kept at
// every glGen* / glCreate* and glDelete* it calls).
struct GlObjectCounts {
    int64_t textures = 0;
    int64_t framebuffers = 0;
    int64_t programs = 0;
    int64_t shaders = 0;
    int64_t buffers = 0;
    int64_t vertexArrays = 0;
    int64_t syncs = 0;

    int64_t Total() const { return textures + framebuffers + programs + shaders + buffers + vertexArrays + syncs; }
};

class GlRenderDevice final : public IRenderDevice {
public:
    // Where PrepareTexture and PrepareRenderTarget make their textures: on the upload thread when
    // the context allows one, or always on the main thread (as where it does not).
    enum class Uploads { OnAThreadWherePossible, OnTheMainThread };

    // Null (logged) when the context is not OpenGL ES 3 or the screen framebuffer can't be made.
    // A null surface never presents.
    static std::shared_ptr<GlRenderDevice> Create(IPresentSurface* surface, int screenWidth, int screenHeight,
                                                  Uploads uploads = Uploads::OnAThreadWherePossible);
    ~GlRenderDevice() override;
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    void Shutdown();
    bool IsLive() const { return _live; }

    bool HasGpu() const override { return true; }
    TargetSize ScreenSize() const override { return _screenSize; }

    DeviceTextureId CreateTexture(const TextureDescription& description) override;
    void UploadTexture(DeviceTextureId texture, const Image& pixels, bool updateMipmaps) override;
    void UploadTextureRows(DeviceTextureId texture, int firstRow, const Image& rows, bool updateMipmaps) override;
    void SetTextureSampling(DeviceTextureId texture, TextureFilter filter, TextureWrap wrap) override;
    void DestroyTexture(DeviceTextureId texture) override;

    Task<PreparedTexture> PrepareTexture(const TextureDescription& description, Image pixels) override;
    Task<RenderTargetId> PrepareRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) override;
    // Whether PrepareTexture and PrepareRenderTarget make their textures on the upload thread.
    bool HasUploadThread() const { return _uploads != nullptr; }
    // Blocks until the upload thread has deleted the textures handed to it so far; for tests.
    void FinishDeletions();
    // Whether the GL context still has a texture of this name (deleted or not made: false); for
    // tests.
    bool IsTextureObject(DeviceTextureId texture) const;

    RenderTargetId CreateRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) override;
    DeviceTextureId RenderTargetTexture(RenderTargetId target) const override;
    TargetSize RenderTargetSize(RenderTargetId target) const override;
    void DestroyRenderTarget(RenderTargetId target) override;
    void BindRenderTarget(RenderTargetId target) override;
    RenderTargetId BoundRenderTarget() const override { return _bound; }
    void Clear(Color color) override;
    bool ReadPixels(RectInt source, Image& destination, int destX, int destY) override;

    ProgramId CreateProgram(std::string_view name, std::string_view vertexSource,
                            std::string_view fragmentSource) override;
    void DestroyProgram(ProgramId program) override;

    DeviceGeometryId CreateGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices) override;
    void UpdateGeometry(DeviceGeometryId geometry, std::span<const Vertex> vertices,
                        std::span<const uint32_t> indices) override;
    void DestroyGeometry(DeviceGeometryId geometry) override;

    void Draw(const DrawCall& call) override;
    void BeginFrame() override;
    void Present() override;
    void RedrawNextFrame() override { _redrawNeeded = true; }
    uint64_t DrawCount() const override { return _drawCount; }
    // Frames Present drew and showed (or ended, headless), and frames it left out as the same as
    // the last presented one.
    uint64_t PresentedFrames() const { return _presentedFrames; }
    uint64_t SkippedFrames() const { return _skippedFrames; }
    const GlObjectCounts& LiveObjects() const { return _liveObjects; }

    // Constructed by Create.
    GlRenderDevice(IPresentSurface* surface, int screenWidth, int screenHeight);

private:
    static constexpr size_t MaxSamplers = GlContextState::MaxUnits;

    enum class UniformRole : uint8_t { Property, ModelViewProjection, MainTexture };
    struct Uniform {
        std::string name;
        int32_t location = -1;
        uint32_t type = 0;
        int unit = -1;  // samplers
        UniformRole role = UniformRole::Property;
    };
    // What a uniform that is not a sampler or the matrix receives, by the uniform's type.
    struct UniformValue {
        float number = 0.0f;
        int integer = 0;
        Vector4 vector;
    };
    struct Program {
        uint32_t program = 0;
        std::vector<Uniform> uniforms;
        // The values the program holds, as last sent (by uniform; unset ones not sent yet).
        std::vector<UniformValue> sentValues;
        std::vector<bool> valueSent;
        Matrix4 sentMatrix;
        bool matrixSent = false;
    };
    // Kept geometry: a vertex array with its own vertex and index buffers.
    struct Geometry {
        uint32_t vertexArray = 0;  // 0: an empty slot
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        uint32_t indexCount = 0;
    };
    struct TextureInfo {
        TextureDescription description;
    };
    struct Target {
        uint32_t framebuffer = 0;
        uint32_t texture = 0;
        TargetSize size;
    };
    using SamplerTextures = std::array<uint32_t, MaxSamplers>;  // by texture unit
    // A bind, clear or draw of the frame being kept.
    struct FrameCommand {
        enum class Kind : uint8_t { Bind, Clear, Draw };
        Kind kind = Kind::Bind;
        RenderTargetId target = ScreenTarget;
        Color color;
        DrawCall call;
        SamplerTextures samplers{};
        uint32_t firstValue = 0;  // the draw's uniform values in _frameValues, one per uniform
    };

    bool Initialise(Uploads uploads);
    uint32_t MakeTexture(const TextureDescription& description);
    // A render target drawing into the texture (which it then owns), cleared to transparent black.
    RenderTargetId AttachRenderTarget(uint32_t texture, TargetSize size);
    // The texture made on the upload thread and taken in; 0 (logged) when it could not be made
    // or the device shut down meanwhile.
    Task<PreparedTexture> PrepareOnUploadThread(TextureDescription description, Image pixels);
    // glDelete* plus the count.
    void DeleteTextureObject(uint32_t texture);
    void DeleteFramebuffer(uint32_t framebuffer);
    void DeleteProgramObject(uint32_t program);
    void PresentScreen();
    void EndUnpresentedFrame();
    void DeleteFence(void* fence);
    // The target a bind ends on (the screen for an unknown one).
    RenderTargetId BindableTarget(RenderTargetId target) const;
    void ApplyBind(RenderTargetId target);
    void ClearNow(Color color);
    void KeepBind(RenderTargetId target);
    void KeepClear(Color color);
    void KeepDraw(const Program& program, const DrawCall& call, const SamplerTextures& samplers);
    void RecordUniforms(const Program& program, const DrawCall& call, const SamplerTextures& samplers,
                        const UniformValue* values);
    // Sends the kept commands in order and empties the list.
    void SubmitKeptCommands();
    // Sends what the frame being kept holds so far (its Present then presents it): for calls that
    // must come after it.
    void FlushKeptFrame();
    const Target* FindTarget(RenderTargetId target) const;
    const Program* FindProgram(ProgramId program) const;
    Program* FindProgram(ProgramId program);
    void ReflectUniforms(Program& program);
    uint32_t SamplerTexture(const Uniform& uniform, const DrawCall& call);
    // Makes (and uploads) the textures the draw samples, before anything is bound for it.
    SamplerTextures ResolveSamplers(const Program& program, const DrawCall& call);
    static UniformValue ValueOf(const Uniform& uniform, const DrawCall& call);
    // Appends the value of each of the program's uniforms (as ValueOf; zero for samplers and the
    // matrix) to `values`.
    static void ResolveValues(const Program& program, const DrawCall& call, std::vector<UniformValue>& values);
    static void SendUniform(Program& program, size_t index, const UniformValue& value);
    static void SendMatrix(Program& program, const Uniform& uniform, const Matrix4& matrix);
    void SubmitDraw(Program& program, const DrawCall& call, const SamplerTextures& samplers,
                    const UniformValue* values);
    void UploadGeometry(const DrawCall& call);
    // The vertex layout (three floats, two floats, four bytes) for the bound vertex array and
    // array buffer.
    static void DescribeVertices();
    void FillGeometry(const Geometry& geometry, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      bool changing);
    void DeleteGeometryObjects(const Geometry& geometry);
    // The kept geometry a draw names, when its range lies inside it; null when the draw sends its
    // spans.
    const Geometry* DrawnGeometry(const DrawCall& call) const;
    // Logs a draw whose geometry is gone or too short.
    void CheckDrawnGeometry(const DrawCall& call) const;
    // No triangles to draw.
    bool IsEmptyDraw(const DrawCall& call) const;

    IPresentSurface* _surface;
    TargetSize _screenSize;
    std::unique_ptr<GlUploadThread> _uploads;
    bool _live = false;
    std::vector<Target> _targets;  // [0] is the screen; an empty slot has framebuffer 0
    std::vector<Program> _programs;  // id = index + 1; an empty slot has program 0
    std::unordered_map<uint32_t, TextureInfo> _textures;
    std::vector<Geometry> _geometries;  // id = index + 1
    RenderTargetId _bound = ScreenTarget;
    uint32_t _vertexArray = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    uint32_t _whiteTexture = 0;
    uint64_t _drawCount = 0;
    GlObjectCounts _liveObjects;
    void* _previousFrameFence = nullptr;  // GLsync of the last frame that was not presented
    std::vector<uint8_t> _readScratch;
    bool _keepingFrame = false;  // between BeginFrame and Present
    // Set by what changes the picture outside the record; nothing is presented yet at first.
    bool _redrawNeeded = true;
    std::vector<FrameCommand> _frameCommands;
    std::vector<UniformValue> _frameValues;  // of the kept draws
    std::vector<UniformValue> _drawValues;   // of a draw sent at once
    GlContextState _context;
    FrameRecord _frameRecord;
    uint64_t _presentedFrames = 0;
    uint64_t _skippedFrames = 0;
};

}  // namespace Engine
