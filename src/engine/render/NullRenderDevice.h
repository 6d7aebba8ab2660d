#pragma once
// A render device without a GPU, for logic tests and runs with no window: textures stay on the
// CPU (the texture classes keep their pixels), draws are only counted, and each target remembers
// the colour it was last cleared to, which is what ReadPixels returns.

#include <vector>

#include "engine/render/RenderDevice.h"

namespace Engine {

class NullRenderDevice final : public IRenderDevice {
public:
    static constexpr int DefaultScreenWidth = 1080;
    static constexpr int DefaultScreenHeight = 1920;

    explicit NullRenderDevice(int screenWidth = DefaultScreenWidth, int screenHeight = DefaultScreenHeight);

    bool HasGpu() const override { return false; }
    TargetSize ScreenSize() const override { return _targets[ScreenTarget].size; }

    DeviceTextureId CreateTexture(const TextureDescription& description) override;
    void UploadTexture(DeviceTextureId, const Image&, bool) override {}
    void UploadTextureRows(DeviceTextureId, int, const Image&, bool) override {}
    void SetTextureSampling(DeviceTextureId, TextureFilter, TextureWrap) override {}
    void DestroyTexture(DeviceTextureId) override {}

    RenderTargetId CreateRenderTarget(int width, int height, TextureFilter filter, TextureWrap wrap) override;
    DeviceTextureId RenderTargetTexture(RenderTargetId target) const override;
    TargetSize RenderTargetSize(RenderTargetId target) const override;
    void DestroyRenderTarget(RenderTargetId target) override;
    void BindRenderTarget(RenderTargetId target) override;
    RenderTargetId BoundRenderTarget() const override { return _bound; }
    void Clear(Color color) override;
    bool ReadPixels(RectInt source, Image& destination, int destX, int destY) override;

    ProgramId CreateProgram(std::string_view, std::string_view, std::string_view) override { return ++_lastProgram; }
    void DestroyProgram(ProgramId) override {}

    // No geometry is kept: draws name their vertices.
    DeviceGeometryId CreateGeometry(std::span<const Vertex>, std::span<const uint32_t>) override { return 0; }
    void UpdateGeometry(DeviceGeometryId, std::span<const Vertex>, std::span<const uint32_t>) override {}
    void DestroyGeometry(DeviceGeometryId) override {}

    void Draw(const DrawCall& call) override;
    // Draws at once, every frame: nothing is kept for comparison.
    void BeginFrame() override {}
    void Present() override { ++_presentCount; }
    void RedrawNextFrame() override {}
    uint64_t DrawCount() const override { return _drawCount; }
    uint64_t PresentCount() const { return _presentCount; }

private:
    struct Target {
        TargetSize size;
        Color32 clearColor{0, 0, 0, 0};
        DeviceTextureId texture = 0;
        bool live = false;
    };
    const Target* Find(RenderTargetId target) const;

    std::vector<Target> _targets;
    RenderTargetId _bound = ScreenTarget;
    DeviceTextureId _lastTexture = 0;
    ProgramId _lastProgram = 0;
    uint64_t _drawCount = 0;
    uint64_t _presentCount = 0;
};

}  // namespace Engine
