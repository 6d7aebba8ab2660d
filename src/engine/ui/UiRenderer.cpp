#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/render/Shader.h"
#include "engine/text/GlyphCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiDrawInputs.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {
namespace {

constexpr uint32_t QuadIndexPattern[6] = {0, 1, 2, 2, 3, 0};

// Every vertex fully opaque.
bool AllOpaque(std::span<const Vertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const Vertex& vertex) { return vertex.color.a == 255; });
}

// The blend of a batch of the material's. A material that is the default one (the Unlit shader
// and no properties of its own) samples white where there is no texture and tints by the vertex
// colour only: with every vertex opaque, each pixel comes out opaque, and alpha blending would
// write exactly what writing without it does. Drawn unblended, the driver neither reads the
// target back nor keeps what such a draw covers (a full-screen background over the clear).
BlendMode BlendFor(const Material& material, const Texture* texture, const Shader* unlit,
                   std::span<const Vertex> vertices) {
    const bool asDefault = unlit && material.GetShader().get() == unlit && material.Properties().empty();
    const bool opaque = material.Blend() == BlendMode::Alpha && texture == nullptr && asDefault && AllOpaque(vertices);
    return opaque ? BlendMode::Opaque : material.Blend();
}

Color32 Multiply(Color32 vertex, Color tint) {
    auto channel = [](uint8_t value, float by) {
        return static_cast<uint8_t>(std::clamp(std::lround(value * std::clamp(by, 0.0f, 1.0f)), 0L, 255L));
    };
    return {channel(vertex.r, tint.r), channel(vertex.g, tint.g), channel(vertex.b, tint.b), channel(vertex.a, tint.a)};
}

}  // namespace

GlyphPageTexture::GlyphPageTexture(GlyphAtlas& atlas, int page)
    : Texture("Glyphs " + std::to_string(page), TextureFilter::Bilinear, TextureWrap::Clamp),
      _atlas(atlas),
      _page(page) {
    _width = _height = atlas.PageSize();
}

GlyphPageTexture::~GlyphPageTexture() {
    _gpu.Reset([](IRenderDevice& device, uint32_t id) { device.DestroyTexture(id); });
}

DeviceTextureId GlyphPageTexture::DeviceTexture(IRenderDevice& device) const {
    if (!_gpu.IsOn(device)) {
        _gpu.Reset([](IRenderDevice& old, uint32_t id) { old.DestroyTexture(id); });
        TextureDescription description;
        description.width = _width;
        description.height = _height;
        const DeviceTextureId id = device.CreateTexture(description);
        if (id == 0) return 0;
        _gpu.Bind(device, id);
        _uploadedVersion = UINT64_MAX;
    }
    if (_uploadedVersion != _atlas.PageVersion(_page)) {
        device.UploadTexture(_gpu.id, _atlas.PageImage(_page), false);
        _uploadedVersion = _atlas.PageVersion(_page);
    }
    return _gpu.id;
}

UiRenderer::UiRenderer(UiSystem& ui, GlyphCache& glyphs) : _ui(ui), _glyphs(glyphs) {}

UiRenderer::~UiRenderer() = default;

const Engine::Material& UiRenderer::DefaultMaterial() {
    if (!_defaultMaterial) {
        _defaultMaterial = std::make_shared<Engine::Material>(Shader::Find(DefaultShaderPath), "UI-Default");
    }
    return *_defaultMaterial;
}

const Texture* UiRenderer::PageTexture(int page) {
    GlyphAtlas& atlas = _glyphs.Atlas();
    if (page < 0 || page >= atlas.PageCount()) return nullptr;
    while (static_cast<int>(_pages.size()) <= page) {
        _pages.push_back(std::make_unique<GlyphPageTexture>(atlas, static_cast<int>(_pages.size())));
    }
    return _pages[page].get();
}

void UiRenderer::UploadAtlasPages(IRenderDevice& device) {
    GlyphAtlas& atlas = _glyphs.Atlas();
    for (int page = 0; page < atlas.PageCount(); ++page) {
        if (!atlas.IsDirty(page)) continue;
        PageTexture(page)->DeviceTexture(device);
        atlas.ClearDirty(page);
    }
}

void UiRenderer::EnsureIndices(size_t quads) {
    for (size_t quad = _indices.size() / 6; quad < quads; ++quad) {
        for (uint32_t index : QuadIndexPattern) _indices.push_back(static_cast<uint32_t>(quad * 4) + index);
    }
}

void UiRenderer::CollectCanvases() {
    _canvasOrder.clear();
    for (Canvas* canvas : _ui.Canvases()) {
        if (canvas->IsActiveAndEnabled() && (canvas->IsRootCanvas() || canvas->OverrideSorting())) {
            _canvasOrder.push_back(canvas);
        }
    }
    // Insertion sort: stable, and without the buffer std::stable_sort allocates.
    for (size_t i = 1; i < _canvasOrder.size(); ++i) {
        Canvas* canvas = _canvasOrder[i];
        size_t j = i;
        for (; j > 0 && _canvasOrder[j - 1]->EffectiveSortingOrder() > canvas->EffectiveSortingOrder(); --j) {
            _canvasOrder[j] = _canvasOrder[j - 1];
        }
        _canvasOrder[j] = canvas;
    }
}

bool UiRenderer::FindCanvasDrawings() {
    for (CanvasDrawing& drawing : _drawings) drawing.drawn = false;
    _drawingOrder.clear();
    bool sameOrder = _frameTogether && _frameOrder.size() == _canvasOrder.size();
    for (size_t i = 0; i < _canvasOrder.size(); ++i) {
        const Canvas& canvas = *_canvasOrder[i];
        _drawingOrder.push_back(DrawingFor(canvas));
        sameOrder = sameOrder && _frameOrder[i] == canvas.Id();
    }
    return !sameOrder;
}

uint32_t UiRenderer::DrawingFor(const Canvas& canvas) {
    const ObjectId id = canvas.Id();
    std::optional<uint32_t> free;
    for (uint32_t i = 0; i < _drawings.size(); ++i) {
        CanvasDrawing& drawing = _drawings[i];
        if (drawing.canvas == id) {
            drawing.drawn = true;
            return i;
        }
        // One whose canvas is no longer drawn, and is not drawn earlier in this frame.
        if (!free && !drawing.drawn && !IsCanvasToDraw(drawing.canvas)) free = i;
    }
    if (!free) {
        free = static_cast<uint32_t>(_drawings.size());
        _drawings.emplace_back();
    }
    CanvasDrawing& drawing = _drawings[*free];
    drawing.canvas = id;
    drawing.inputs.Clear();  // nothing to compare with: it is made on this frame
    drawing.drawn = true;
    return *free;
}

bool UiRenderer::IsCanvasToDraw(ObjectId id) const {
    for (const Canvas* canvas : _canvasOrder) {
        if (canvas->Id() == id) return true;
    }
    return false;
}

UiRenderer::TreeState UiRenderer::StateAbove(const SceneObject& canvasObject) {
    TreeState state;
    if (const SceneObject* parent = canvasObject.Parent(); parent && !IsRootCanvasObject(canvasObject)) {
        state.parentToScreen = LocalToWorldMatrix(*parent);
        state.alpha = CanvasGroup::CombinedState(*parent).alpha;
        state.clipped = ClipRectFor(*parent, state.clip);
    }
    return state;
}

void UiRenderer::BuildCanvas(const Canvas& canvas, CanvasDrawing& drawing) {
    drawing.staged.clear();
    drawing.keys.clear();
    drawing.items.clear();
    DrawTree(canvas.GameObject(), canvas, StateAbove(canvas.GameObject()), drawing);
}

void UiRenderer::DrawTree(const SceneObject& object, const Canvas& canvas, TreeState state, CanvasDrawing& drawing) {
    if (!object.ActiveInHierarchy()) return;
    const Affine2D toScreen = IsRootCanvasObject(object) ? LocalToWorldMatrix(object)
                                                         : state.parentToScreen * LocalToParentMatrix(object);
    Graphic* graphic = nullptr;
    bool hideGraphic = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (component->HasNoKind() || !component->IsActiveAndEnabled()) continue;
        if (component->IsKind(ComponentKind::UiGraphic)) {
            if (!graphic) graphic = static_cast<Graphic*>(component);
        } else if (component->IsKind(ComponentKind::UiCanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(*component);
            // Groups above one that ignores its parents no longer count.
            state.alpha = group.IgnoreParentGroups() ? group.Alpha() : state.alpha * group.Alpha();
        } else if (component->IsKind(ComponentKind::UiClipper)) {
            const Rect rect = static_cast<const RectClipper&>(*component).ClipRect();
            state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
            state.clipped = true;
            if (component->IsKind(ComponentKind::UiMask) && !static_cast<const Mask&>(*component).ShowMaskGraphic()) {
                hideGraphic = true;
            }
        }
    }
    if (graphic && !hideGraphic) AddGraphic(*graphic, state, toScreen, drawing);
    state.parentToScreen = toScreen;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        if (!IsDrawnInItsOwnTurn(child, canvas)) DrawTree(child, canvas, state, drawing);
    }
}

void UiRenderer::AddGraphic(Graphic& graphic, const TreeState& state, const Affine2D& toScreen,
                            CanvasDrawing& drawing) {
    graphic.PrepareMesh();
    const GraphicMesh& mesh = graphic.Mesh();
    if (mesh.runs.empty()) return;
    Color color = graphic.GetColor() * graphic.TintColor();
    color.a *= state.alpha;
    if (color.a <= 0.0f) return;

    Rect clip{0.0f, 0.0f, _uiScreen.x, _uiScreen.y};
    std::optional<RectInt> scissor;
    if (state.clipped) {
        const Rect maskClip = state.clip;
        const float x0 = std::max(clip.x, maskClip.x), y0 = std::max(clip.y, maskClip.y);
        const float x1 = std::min(clip.x + clip.width, maskClip.x + maskClip.width);
        const float y1 = std::min(clip.y + clip.height, maskClip.y + maskClip.height);
        if (x1 <= x0 || y1 <= y0) return;
        clip = {x0, y0, x1 - x0, y1 - y0};
        const int left = static_cast<int>(std::floor(x0 * _toTarget.x + 0.5f));
        const int bottom = static_cast<int>(std::floor(y0 * _toTarget.y + 0.5f));
        const int right = static_cast<int>(std::floor(x1 * _toTarget.x + 0.5f));
        const int top = static_cast<int>(std::floor(y1 * _toTarget.y + 0.5f));
        scissor = RectInt{left, bottom, right - left, top - bottom};
    }

    const Engine::Material* material = graphic.Material();
    std::vector<Vertex>& staged = drawing.staged;
    for (const MeshRun& run : mesh.runs) {
        const Texture* texture = run.atlasPage >= 0 ? PageTexture(run.atlasPage) : run.texture;
        const size_t first = staged.size();
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        const size_t end = (run.firstQuad + run.quadCount) * size_t{4};
        for (size_t v = run.firstQuad * size_t{4}; v < end; ++v) {
            const Vertex& local = mesh.vertices[v];
            const Vector2 at = toScreen.Apply({local.position.x, local.position.y});
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
            staged.push_back({{at.x, at.y, 0.0f}, local.uv, Multiply(local.color, color)});
        }
        // Clipped to what is drawn, so that runs hidden by a mask do not count as overlapping.
        const float x0 = std::max(minX, clip.x), y0 = std::max(minY, clip.y);
        const float x1 = std::min(maxX, clip.x + clip.width), y1 = std::min(maxY, clip.y + clip.height);
        if (x1 <= x0 || y1 <= y0) {
            staged.resize(first);
            continue;
        }
        AddItem(drawing, KeyIndex(drawing.keys, {material, texture, scissor}), {x0, y0, x1 - x0, y1 - y0},
                static_cast<uint32_t>(first), run.quadCount);
    }
}

uint32_t UiRenderer::KeyIndex(std::vector<BatchKey>& keys, const BatchKey& key) {
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) return static_cast<uint32_t>(i);
    }
    keys.push_back(key);
    return static_cast<uint32_t>(keys.size() - 1);
}

void UiRenderer::AddItem(CanvasDrawing& drawing, uint32_t key, Rect bounds, uint32_t firstVertex,
                         uint32_t quadCount) {
    std::vector<Item>& items = drawing.items;
    uint32_t depth = 0;
    for (const Item& below : items) {
        if (below.depth + 1 <= depth || !below.bounds.Overlaps(bounds)) continue;
        depth = std::max(depth, below.depth + (below.key == key ? 0u : 1u));
    }
    items.push_back({key, bounds, firstVertex, quadCount, depth, static_cast<uint32_t>(items.size())});
}

void UiRenderer::PutFrameTogether() {
    _vertices.clear();
    _batches.clear();
    _keys.clear();
    _frameOrder.clear();
    for (size_t i = 0; i < _canvasOrder.size(); ++i) {
        AppendCanvas(_drawings[_drawingOrder[i]]);
        _frameOrder.push_back(_canvasOrder[i]->Id());
    }
    _frameTogether = true;
    NoteFrameVertices();
}

void UiRenderer::NoteFrameVertices() {
    _keptVertices.Begin();
    _keptVertices.AddBlock(std::span<const Vertex>(_vertices));
    if (_keptVertices.Finish()) _kept.Changed();
}

void UiRenderer::AppendCanvas(const CanvasDrawing& drawing) {
    // The frame's keys in order of first use, as if the canvases had been walked one after the
    // other: a canvas's keys are in order of first use too.
    _frameKeys.clear();
    for (const BatchKey& key : drawing.keys) _frameKeys.push_back(KeyIndex(_keys, key));
    _sorted.assign(drawing.items.begin(), drawing.items.end());
    for (Item& item : _sorted) item.key = _frameKeys[item.key];
    std::sort(_sorted.begin(), _sorted.end(), [](const Item& a, const Item& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (a.key != b.key) return a.key < b.key;
        return a.order < b.order;
    });
    for (const Item& item : _sorted) {
        const uint32_t first = static_cast<uint32_t>(_vertices.size());
        const auto from = drawing.staged.begin() + item.firstVertex;
        _vertices.insert(_vertices.end(), from, from + item.quadCount * 4);
        if (!_batches.empty() && _batches.back().key == item.key) {
            _batches.back().quadCount += item.quadCount;
        } else {
            _batches.push_back({item.key, first, item.quadCount});
        }
    }
}

void UiRenderer::ForgetFrame() {
    _vertices.clear();
    _batches.clear();
    _keys.clear();
    _frameTogether = false;
    NoteFrameVertices();
}

void UiRenderer::DrawOverlay(IRenderDevice& device) {
    _lastDrawCalls = 0;
    _lastBuiltCanvases = 0;
    const TargetSize target = device.ScreenSize();
    _uiScreen = _ui.Screen().size;
    if (_uiScreen.x <= 0.0f || _uiScreen.y <= 0.0f || target.width <= 0 || target.height <= 0) {
        ForgetFrame();
        return;
    }
    _toTarget = {static_cast<float>(target.width) / _uiScreen.x, static_cast<float>(target.height) / _uiScreen.y};

    CollectCanvases();
    bool changed = FindCanvasDrawings();
    for (size_t i = 0; i < _canvasOrder.size(); ++i) {
        const Canvas& canvas = *_canvasOrder[i];
        CanvasDrawing& drawing = _drawings[_drawingOrder[i]];
        if (!RecordCanvasInputs(canvas, _uiScreen, _toTarget, drawing.inputs)) continue;
        BuildCanvas(canvas, drawing);
        ++_lastBuiltCanvases;
        changed = true;
    }
    if (changed) PutFrameTogether();
    if (_batches.empty()) return;

    UploadAtlasPages(device);
    const size_t quads = _vertices.size() / 4;
    EnsureIndices(quads);
    const std::span<const uint32_t> frameIndices = std::span<const uint32_t>(_indices).first(quads * 6);
    const DeviceGeometryId kept = _kept.On(device, _vertices, frameIndices);

    const Matrix4 projection = Matrix4::Orthographic(0.0f, _uiScreen.x, 0.0f, _uiScreen.y);
    const Shader* unlit = DefaultMaterial().GetShader().get();
    for (const Batch& batch : _batches) {
        const BatchKey& key = _keys[batch.key];
        DrawCall call;
        call.program = key.material->ProgramOn(device);
        call.material = key.material;
        call.mainTexture = key.texture;
        // The batch's quads: the same indices counted from the batch's first vertex, or, kept,
        // from the frame's.
        call.vertices = std::span<const Vertex>(_vertices).subspan(batch.firstVertex, batch.quadCount * size_t{4});
        call.indices = frameIndices.first(batch.quadCount * size_t{6});
        call.geometry = kept;
        call.firstIndex = batch.firstVertex / 4 * 6;
        call.indexCount = batch.quadCount * 6;
        call.modelViewProjection = projection;
        call.blend = BlendFor(*key.material, key.texture, unlit, call.vertices);
        call.scissor = key.scissor;
        device.Draw(call);
        ++_lastDrawCalls;
    }
}

}  // namespace Engine::UI
