/*
 * Forwards the render device calls to a NullRenderDevice it owns, so ids, sizes and the draw count
 * are the ones that device gives. Draw first copies the call into a list and then forwards it.
 * TakeDraws hands that list over and leaves an empty one, so a test can take once to drop the
 * draws of its setup, run a frame, and take again to get that frame alone.
 */
#pragma once
// A null render device that keeps a copy of every draw call made on it since it was last
// cleared, for tests that compare what frames hand the device.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/Texture.h"

namespace UiTests {

// One draw call as it was when it was made. The vertices and the texture's name are copies and
// stay valid after the caller reuses its buffers. The material and texture are plain pointers that
// own nothing, so they can be compared by address but must not be followed once the object is
// gone.
struct RecordedDraw {
    std::vector<Engine::Vertex> vertices;
    // Only the number of indices is kept, so two draws that differ just in the order of their
    // indices look the same here.
    size_t indexCount = 0;
    const Engine::Material* material = nullptr;
    const Engine::Texture* texture = nullptr;
    // Empty for a draw without a texture.
    std::string textureName;
    std::optional<Engine::RectInt> scissor;
    Engine::BlendMode blend = Engine::BlendMode::Alpha;
};

using RecordedFrame = std::vector<RecordedDraw>;

class RecordingDevice final : public Engine::IRenderDevice {
public:
    // The size is held by the inner device alone, and ScreenSize reads it back from there.
    RecordingDevice(int screenWidth, int screenHeight) : _device(screenWidth, screenHeight) {}

    // The draws since the last call (or since the device was made).
    RecordedFrame TakeDraws() { return std::exchange(_draws, {}); }

    // Answered here and not passed on, unlike the other overrides.
    bool HasGpu() const override { return false; }
    Engine::TargetSize ScreenSize() const override { return _device.ScreenSize(); }
    // The id belongs to the inner device. Later uploads, sampling changes and the destroy call
    // hand it back there unchanged, so ids from another device must not be mixed in.
    Engine::DeviceTextureId CreateTexture(const Engine::TextureDescription& description) override {
        return _device.CreateTexture(description);
    }
    void UploadTextureRows(Engine::DeviceTextureId texture, int firstRow, const Engine::Image& rows,
                           bool updateMipmaps) override {
        _device.UploadTextureRows(texture, firstRow, rows, updateMipmaps);
    }
    void UploadTexture(Engine::DeviceTextureId texture, const Engine::Image& pixels, bool updateMipmaps) override {
        _device.UploadTexture(texture, pixels, updateMipmaps);
    }
    void SetTextureSampling(Engine::DeviceTextureId texture, Engine::TextureFilter filter,
                            Engine::TextureWrap wrap) override {
        _device.SetTextureSampling(texture, filter, wrap);
    }
    void DestroyTexture(Engine::DeviceTextureId texture) override { _device.DestroyTexture(texture); }
    Engine::RenderTargetId CreateRenderTarget(int width, int height, Engine::TextureFilter filter,
                                              Engine::TextureWrap wrap) override {
        return _device.CreateRenderTarget(width, height, filter, wrap);
    }
    Engine::DeviceTextureId RenderTargetTexture(Engine::RenderTargetId target) const override {
        return _device.RenderTargetTexture(target);
    }
    Engine::TargetSize RenderTargetSize(Engine::RenderTargetId target) const override {
        return _device.RenderTargetSize(target);
    }
    void DestroyRenderTarget(Engine::RenderTargetId target) override { _device.DestroyRenderTarget(target); }
    void BindRenderTarget(Engine::RenderTargetId target) override { _device.BindRenderTarget(target); }
    Engine::RenderTargetId BoundRenderTarget() const override { return _device.BoundRenderTarget(); }
    void Clear(Engine::Color color) override { _device.Clear(color); }
    bool ReadPixels(Engine::RectInt source, Engine::Image& destination, int destX, int destY) override {
        return _device.ReadPixels(source, destination, destX, destY);
    }
    Engine::ProgramId CreateProgram(std::string_view name, std::string_view vertexSource,
                                    std::string_view fragmentSource) override {
        return _device.CreateProgram(name, vertexSource, fragmentSource);
    }
    void DestroyProgram(Engine::ProgramId program) override { _device.DestroyProgram(program); }
    Engine::DeviceGeometryId CreateGeometry(std::span<const Engine::Vertex> vertices,
                                            std::span<const uint32_t> indices) override {
        return _device.CreateGeometry(vertices, indices);
    }
    void UpdateGeometry(Engine::DeviceGeometryId geometry, std::span<const Engine::Vertex> vertices,
                        std::span<const uint32_t> indices) override {
        _device.UpdateGeometry(geometry, vertices, indices);
    }
    void DestroyGeometry(Engine::DeviceGeometryId geometry) override { _device.DestroyGeometry(geometry); }
    void Draw(const Engine::DrawCall& call) override {
        // The values are given by position and must stay in the order of RecordedDraw's fields; a
        // field added in the middle needs its value at the same place here. The texture may be
        // null, so its name is read only after a check.
        _draws.push_back({std::vector<Engine::Vertex>(call.vertices.begin(), call.vertices.end()), call.indices.size(),
                          call.material, call.mainTexture, call.mainTexture ? call.mainTexture->Name() : std::string(),
                          call.scissor, call.blend});
        _device.Draw(call);
    }
    // Starting a frame does not clear the recorded draws. Those of several frames pile up in order
    // until TakeDraws is called.
    void BeginFrame() override { _device.BeginFrame(); }
    void Present() override { _device.Present(); }
    void RedrawNextFrame() override { _device.RedrawNextFrame(); }
    // This is the inner device's own count, which TakeDraws does not reset, so it can differ from
    // the number of draws recorded.
    uint64_t DrawCount() const override { return _device.DrawCount(); }

private:
    Engine::NullRenderDevice _device;
    RecordedFrame _draws;
};

}  // namespace UiTests
