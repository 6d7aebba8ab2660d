#include "engine/ui/Graphic.h"

#include "engine/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"

namespace Engine::UI {

void Graphic::SetColor(Color color) {
    if (_color == color) return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(MaterialHandle material) {
    if (_material == material) return;
    _material = material;
    SetMaterialDirty();
}

void Graphic::SetTintColor(Color tint) {
    if (_tint == tint) return;
    _tint = tint;
    SetVerticesDirty();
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
    _queued = false;
    // A graphic disabled while queued keeps its flags and queues again when enabled.
    if (!IsActiveAndEnabled()) return;
    if (_geometryDirty) {
        _geometryDirty = false;
        RebuildGeometry();
    }
    if (_materialDirty) {
        _materialDirty = false;
        RebuildMaterial();
    }
}

}  // namespace Engine::UI
