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
// Each canvas's drawing (its runs placed on the screen, with their depths) is kept, and made
// again only in a frame in which something it is made from changed (see UiDrawInputs.h); the
// frame's vertices and batches are put together again only when a canvas was made again or the
// canvases' order changed. So an idle frame walks the trees once to compare and draws what the
// last frame drew. The buffers are kept between frames, so a frame allocates nothing once they
// have grown to the UI's size. The frame's vertices are kept on the device too, sent again only
// when they were put together again: a UI that stands still while the cameras draw sends none.

#include <memory>
#include <optional>
#include <vector>

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/KeptGeometry.h"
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
    // The canvases whose drawing was made again; the others drew what they had drawn before.
    int LastBuiltCanvases() const { return _lastBuiltCanvases; }

private:
    struct BatchKey {
        const Engine::Material* material;
        const Texture* texture;
        std::optional<RectInt> scissor;

        friend bool operator==(const BatchKey&, const BatchKey&) = default;
    };
    // One run placed on the screen, its vertices in its canvas's staged vertices.
    struct Item {
        uint32_t key;  // index in its canvas's keys (in the frame's keys once sorted for a frame)
        Rect bounds;
        uint32_t firstVertex;
        uint32_t quadCount;
        uint32_t depth;
        uint32_t order;
    };
    // One canvas's drawing, kept while what it is made from stays the same.
    struct CanvasDrawing {
        ObjectId canvas;
        FrameRecord inputs;  // what it was made from (UiDrawInputs.h)
        std::vector<Vertex> staged;    // the runs in hierarchy order
        std::vector<BatchKey> keys;    // in order of first use
        std::vector<Item> items;       // in hierarchy order
        bool drawn = false;            // in this frame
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
    // Finds the kept drawing of each canvas in _canvasOrder (or a free one for a canvas without);
    // true when the order differs from the one the frame's batches were put together in.
    bool FindCanvasDrawings();
    uint32_t DrawingFor(const Canvas& canvas);
    bool IsCanvasToDraw(ObjectId id) const;
    // The state above a canvas's object (a nested canvas drawn in its own turn).
    static TreeState StateAbove(const SceneObject& canvasObject);
    void BuildCanvas(const Canvas& canvas, CanvasDrawing& drawing);
    void DrawTree(const SceneObject& object, const Canvas& canvas, TreeState state, CanvasDrawing& drawing);
    void AddGraphic(Graphic& graphic, const TreeState& state, const Affine2D& toScreen, CanvasDrawing& drawing);
    static uint32_t KeyIndex(std::vector<BatchKey>& keys, const BatchKey& key);
    static void AddItem(CanvasDrawing& drawing, uint32_t key, Rect bounds, uint32_t firstVertex, uint32_t quadCount);
    // The frame's vertices and batches from the canvases' drawings, in canvas order: each
    // canvas's runs sorted by depth and key.
    void PutFrameTogether();
    void AppendCanvas(const CanvasDrawing& drawing);
    void ForgetFrame();
    // Marks _kept changed when the frame's vertices differ from those it holds.
    void NoteFrameVertices();
    const Texture* PageTexture(int page);
    void UploadAtlasPages(IRenderDevice& device);
    void EnsureIndices(size_t quads);

    UiSystem& _ui;
    GlyphCache& _glyphs;
    std::shared_ptr<Engine::Material> _defaultMaterial;
    std::vector<std::unique_ptr<GlyphPageTexture>> _pages;
    std::vector<Canvas*> _canvasOrder;
    std::vector<CanvasDrawing> _drawings;  // of the canvases drawn lately; reused for new ones
    std::vector<uint32_t> _drawingOrder;   // index in _drawings of each canvas in _canvasOrder
    std::vector<ObjectId> _frameOrder;     // the canvases the frame's batches were put together from
    bool _frameTogether = false;
    std::vector<Vertex> _vertices;  // in drawing order
    std::vector<uint32_t> _indices;  // two triangles for each quad of _vertices
    KeptGeometry _kept;              // _vertices and _indices on the device
    // The vertices _kept was last sent, so that a frame put together again as it was (a change
    // undone before the frame) sends nothing and still draws nothing.
    FrameRecord _keptVertices;
    std::vector<BatchKey> _keys;    // of the frame, in order of first use
    std::vector<uint32_t> _frameKeys;  // a canvas's key -> its index in _keys, while putting together
    std::vector<Item> _sorted;         // a canvas's items, while putting together
    std::vector<Batch> _batches;
    Vector2 _uiScreen;
    Vector2 _toTarget{1.0f, 1.0f};  // target pixels per UI screen pixel
    int _lastDrawCalls = 0;
    int _lastBuiltCanvases = 0;
};

}  // namespace Engine::UI
