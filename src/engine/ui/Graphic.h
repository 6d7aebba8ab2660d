#pragma once
// Graphic: the base of every UI element that draws (Image, RawImage and Text derive from it)
// and of every raycast target. It holds what drawing needs: a colour, a material slot and a
// tint (set by widgets for their transition states); the drawing itself plugs in through
// RebuildGeometry, called once per frame before drawing for graphics marked dirty.
//
// A Graphic by itself draws nothing; it is a usable invisible raycast target.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace Engine::UI {

class Canvas;

// The material of a graphic, opaque to the UI logic; null draws with the default UI material.
using MaterialHandle = const void*;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    MaterialHandle Material() const { return _material; }
    void SetMaterial(MaterialHandle material);

    // Multiplies the colour when drawn (a selectable's state colour, a toggle's check alpha).
    Color TintColor() const { return _tint; }
    void SetTintColor(Color tint);
    // colour * tint, with the alpha of the canvas groups above.
    Color DrawColor() const;

    // The nearest canvas; null outside one.
    Canvas* GetCanvas() const;
    // The screen rectangle drawing is clipped to (masks above, intersected); false when none.
    bool ClipRect(Rect& clip) const;

    // Whether a point inside the rect hits (an image's alpha test, a text's glyph boxes).
    virtual bool RaycastFilter(Vector2 /*screenPoint*/) const { return true; }

    // Marks the geometry (or material) to be rebuilt before the next drawing.
    void SetVerticesDirty();
    void SetMaterialDirty();
    bool IsGeometryDirty() const { return _geometryDirty; }
    bool IsMaterialDirty() const { return _materialDirty; }
    // Called by the UiSystem for a dirty graphic: regenerate geometry (and material state).
    void Rebuild();

    void OnEnable() override;

protected:
    // The drawing phase fills this in: build the mesh of the graphic from its rect and colour.
    virtual void RebuildGeometry() {}
    // The drawing phase fills this in: apply a material change.
    virtual void RebuildMaterial() {}

private:
    void QueueRebuild();

    Color _color = Color::White();
    Color _tint = Color::White();
    MaterialHandle _material = nullptr;
    bool _raycastTarget = true;
    bool _geometryDirty = false;
    bool _materialDirty = false;
    bool _queued = false;
};

}  // namespace Engine::UI
