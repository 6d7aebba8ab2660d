/*
 * Change tracking and mesh building for drawn elements. The setters only raise a dirty flag, and
 * QueueRebuild then enters the graphic once in the UiSystem's queue, whose later Rebuild call
 * clears the flags and does the work. PrepareMesh is the second way in: it runs at drawing time
 * and catches rect changes, which no setter here reports. Both ways end in RebuildGeometry, which
 * moves _drawVersion on so that a kept drawing is seen to be stale.
 */
#include "engine/ui/Graphic.h"

#include "engine/LoopServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

void Graphic::SetColor(Color color) {
    if (ChangeField(_color, color)) SetVerticesDirty();
}

void GraphicMesh::AddQuad(Rect position, Rect uv, Color32 color, const Texture* texture, int atlasPage) {
    // Only the last run is ever extended, so the quads keep their drawing order: textures A, A, B,
    // A give three runs, not two.
    if (runs.empty() || runs.back().texture != texture || runs.back().atlasPage != atlasPage) {
        // The run is opened before its vertices are added because firstQuad comes from the vertex
        // count: with 8 vertices present it is 2.
        runs.push_back({texture, atlasPage, static_cast<uint32_t>(QuadCount()), 0});
    }
    ++runs.back().quadCount;
    const float x0 = position.x, y0 = position.y, x1 = position.x + position.width, y1 = position.y + position.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    vertices.push_back({{x0, y0, 0}, {u0, v0}, color});
    vertices.push_back({{x0, y1, 0}, {u0, v1}, color});
    vertices.push_back({{x1, y1, 0}, {u1, v1}, color});
    vertices.push_back({{x1, y0, 0}, {u1, v0}, color});
}

void GraphicMesh::AddQuad(const Vector2 (&positions)[4], const Vector2 (&uvs)[4], Color32 color,
                          const Texture* texture) {
    if (runs.empty() || runs.back().texture != texture || runs.back().atlasPage != -1) {
        runs.push_back({texture, -1, static_cast<uint32_t>(QuadCount()), 0});
    }
    ++runs.back().quadCount;
    for (int i = 0; i < 4; ++i) vertices.push_back({{positions[i].x, positions[i].y, 0}, uvs[i], color});
}

const Engine::Material* Graphic::Material() const {
    return _material ? _material.get() : &OwnerLoop().UiRendering().DefaultMaterial();
}

void Graphic::SetMaterial(std::shared_ptr<Engine::Material> material) {
    if (!ChangeField(_material, std::move(material))) return;
    ++_drawVersion;
    SetMaterialDirty();
}

void Graphic::SetTintColor(Color tint) {
    // DrawColor is not baked into the mesh, but the rebuild is what raises _drawVersion for a new
    // tint.
    if (ChangeField(_tint, tint)) SetVerticesDirty();
}

Color Graphic::DrawColor() const {
    Color color = _color * _tint;
    color.a *= CanvasGroup::CombinedState(GameObject()).alpha;
    return color;
}

Canvas* Graphic::GetCanvas() const { return CanvasOf(GameObject()); }

bool Graphic::ClipRect(Rect& clip) const { return ClipRectFor(GameObject(), clip); }

void Graphic::SetVerticesDirty() {
    _geometryDirty = true;
    QueueRebuild();
}

void Graphic::SetMaterialDirty() {
    _materialDirty = true;
    QueueRebuild();
}

void Graphic::OnEnable() {
    _geometryDirty = true;
    _materialDirty = true;
    QueueRebuild();
}

void Graphic::QueueRebuild() {
    if (_queued || !IsActiveAndEnabled()) return;
    _queued = true;
    OwnerLoop().Ui().QueueGraphicRebuild(*this);
}

void Graphic::Rebuild() {
    // Cleared before the rebuild, so a change made while rebuilding can queue the graphic again.
    _queued = false;
    // A graphic disabled while queued keeps its flags and queues again when enabled.
    if (!IsActiveAndEnabled()) return;
    if (_geometryDirty) {
        _geometryDirty = false;
        RebuildGeometry();
    }
    if (_materialDirty) {
        _materialDirty = false;
        ++_drawVersion;
        RebuildMaterial();
    }
}

void Graphic::RebuildGeometry() {
    ++_drawVersion;
    _meshRect = LocalRect(GameObject());
    _mesh.Clear();
    FillMesh(_mesh);
}

void Graphic::PrepareMesh() {
    // The mesh is in the local space of the rect (origin at the pivot): a new size or a new
    // pivot moves its quads.
    const Rect rect = LocalRect(GameObject());
    // The initial _meshRect has a width of -1, so a rect of ordinary size differs from it the
    // first time.
    if (rect.width != _meshRect.width || rect.height != _meshRect.height) {
        OnRectSizeChanged();
        _geometryDirty = true;
    } else if (rect.x != _meshRect.x || rect.y != _meshRect.y) {
        _geometryDirty = true;
    }
    if (_geometryDirty) {
        // If the graphic is still queued, the later Rebuild finds this flag clear and does not
        // fill the mesh twice.
        _geometryDirty = false;
        RebuildGeometry();
    }
}

}  // namespace Engine::UI
