#pragma once
// UiRenderer: draws the UI of a loop over the cameras (a RenderService overlay), screen-space.
//
// Canvases are drawn in sorting order (root canvases and nested canvases that override sorting;
// equal orders in the order they were enabled), each one's graphics in hierarchy order. Every
// graphic's mesh runs are placed on the screen through its rect transform, coloured by its
// DrawColor and clipped by the masks above it; consecutive runs with the same material, texture
// and clip rectangle become one draw call, the clip rectangle its scissor. Runs wholly outside
// their clip rectangle or the screen are left out. Glyph atlas pages changed since the last
// frame are uploaded before drawing.
//
// The vertex, index and batch buffers are kept between frames, so a frame allocates nothing once
// they have grown to the UI's size.

#include <memory>
#include <optional>
#include <vector>

#include "engine/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture.h"

namespace Engine {
class GlyphAtlas;
class GlyphCache;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {

class Canvas;
class Graphic;
class UiSystem;

// One glyph atlas page as a texture: uploaded whenever the page changed.
class GlyphPageTexture final : public Texture {
public:
    GlyphPageTexture(GlyphAtlas& atlas, int page);
    ~GlyphPageTexture() override;
    DeviceTextureId DeviceTexture(IRenderDevice& device) const override;

private:
    GlyphAtlas& _atlas;
    int _page;
    mutable DeviceResource _gpu;
    mutable uint64_t _uploadedVersion = UINT64_MAX;
};

class UiRenderer final : public IRenderOverlay {
public:
    static constexpr const char* DefaultShaderPath = "Shaders/Unlit";

    UiRenderer(UiSystem& ui, GlyphCache& glyphs);
    ~UiRenderer() override;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The Unlit shader with vertex colour; made on first use.
    const Engine::Material& DefaultMaterial();

    void DrawOverlay(IRenderDevice& device) override;

    // Of the last drawn frame.
    int LastDrawCalls() const { return _lastDrawCalls; }
    size_t LastVertexCount() const { return _vertices.size(); }

private:
    struct Batch {
        const Engine::Material* material;
        const Texture* texture;
        std::optional<RectInt> scissor;
        uint32_t firstVertex;
        uint32_t quadCount;
    };

    void CollectCanvases();
    void DrawTree(const SceneObject& object, const Canvas& canvas);
    void AddGraphic(Graphic& graphic);
    const Texture* PageTexture(int page);
    void UploadAtlasPages(IRenderDevice& device);
    void EnsureIndices(size_t quads);

    UiSystem& _ui;
    GlyphCache& _glyphs;
    std::shared_ptr<Engine::Material> _defaultMaterial;
    std::vector<std::unique_ptr<GlyphPageTexture>> _pages;
    std::vector<Canvas*> _canvasOrder;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    Vector2 _uiScreen;
    Vector2 _toTarget{1.0f, 1.0f};  // target pixels per UI screen pixel
    int _lastDrawCalls = 0;
};

}  // namespace Engine::UI
