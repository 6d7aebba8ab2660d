#pragma once
// UiRenderer: draws the UI of a loop over the cameras (a RenderService overlay), screen-space.
//
// Canvases are drawn in sorting order (root canvases and nested canvases that override sorting;
// equal orders in the order they were enabled), each one's graphics in hierarchy order. Every
// graphic's mesh runs are placed on the screen through its rect transform, coloured by its
// DrawColor and clipped by the masks above it (the clip rectangle becomes the draw's scissor);
// runs wholly outside their clip rectangle or the screen are left out.
//
// Batching: within a canvas, a run's depth is the lowest at which it still covers every earlier
// run it overlaps (one more than an overlapped run with another material, texture or clip; the
// same as one with the same). Runs are drawn by depth, and runs of one depth with the same
// material, texture and clip share one draw call. So what is seen is the hierarchy order, while
// a list of rows of sprites and labels draws in a few calls. Glyph atlas pages changed since the
// last frame are uploaded before drawing.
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
#include "engine/ui/UiMath.h"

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
    struct BatchKey {
        const Engine::Material* material;
        const Texture* texture;
        std::optional<RectInt> scissor;

        friend bool operator==(const BatchKey&, const BatchKey&) = default;
    };
    // One run placed on the screen, its vertices in _staged.
    struct Item {
        uint32_t key;  // index in _keys
        Rect bounds;
        uint32_t firstVertex;
        uint32_t quadCount;
        uint32_t depth;
        uint32_t order;
    };
    struct Batch {
        uint32_t key;
        uint32_t firstVertex;  // in _vertices
        uint32_t quadCount;
    };

    // What the objects above pass down while walking a canvas: the placement on the screen, the
    // canvas groups' alpha and the masks' clip rectangle.
    struct TreeState {
        Affine2D parentToScreen;
        float alpha = 1.0f;
        bool clipped = false;
        Rect clip;
    };

    void CollectCanvases();
    // The state above a canvas's object (a nested canvas drawn in its own turn).
    static TreeState StateAbove(const SceneObject& canvasObject);
    void DrawTree(const SceneObject& object, const Canvas& canvas, TreeState state);
    void AddGraphic(Graphic& graphic, const TreeState& state, const Affine2D& toScreen);
    uint32_t KeyIndex(const BatchKey& key);
    void AddItem(uint32_t key, Rect bounds, uint32_t firstVertex, uint32_t quadCount);
    // Sorts the canvas's items by depth and key and appends their batches.
    void FlushCanvas();
    const Texture* PageTexture(int page);
    void UploadAtlasPages(IRenderDevice& device);
    void EnsureIndices(size_t quads);

    UiSystem& _ui;
    GlyphCache& _glyphs;
    std::shared_ptr<Engine::Material> _defaultMaterial;
    std::vector<std::unique_ptr<GlyphPageTexture>> _pages;
    std::vector<Canvas*> _canvasOrder;
    std::vector<Vertex> _staged;    // the current canvas's runs in hierarchy order
    std::vector<Vertex> _vertices;  // in drawing order
    std::vector<uint32_t> _indices;
    std::vector<BatchKey> _keys;
    std::vector<Item> _items;
    std::vector<Batch> _batches;
    Vector2 _uiScreen;
    Vector2 _toTarget{1.0f, 1.0f};  // target pixels per UI screen pixel
    int _lastDrawCalls = 0;
};

}  // namespace Engine::UI
