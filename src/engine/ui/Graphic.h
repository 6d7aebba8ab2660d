#pragma once
// Graphic: the base of every UI element that draws (Image, RawImage and Text derive from it)
// and of every raycast target. It holds what drawing needs: a colour, a material, a tint (set
// by widgets for their transition states) and its mesh: quads in the element's local space
// (origin at the pivot), in runs that share one texture. RebuildGeometry fills the mesh; it runs
// for graphics marked dirty before drawing, and again whenever the rect's size or pivot changed.
// The UI renderer places the quads on the screen and multiplies their colours by DrawColor, so
// moving an element or fading a canvas group rebuilds no mesh.
//
// A Graphic by itself draws nothing; it is a usable invisible raycast target.

#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/render/RenderTypes.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

// One texture's part of a graphic's mesh: quadCount quads (4 vertices each) from firstQuad.
// A run either names its texture (null: plain white) or an atlas page of the loop's glyphs.
struct MeshRun {
    const Texture* texture = nullptr;
    int atlasPage = -1;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

struct GraphicMesh {
    std::vector<Vertex> vertices;  // local positions, uv, colour before DrawColor
    std::vector<MeshRun> runs;

    void Clear() {
        vertices.clear();
        runs.clear();
    }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(Rect position, Rect uv, Color32 color, const Texture* texture, int atlasPage = -1);
    // Four free corners (a degenerate quad draws a triangle), same order as above.
    void AddQuad(const Vector2 (&positions)[4], const Vector2 (&uvs)[4], Color32 color, const Texture* texture);
    size_t QuadCount() const { return vertices.size() / 4; }
};

class Graphic : public Component {
public:
    Graphic() { MarkKind(ComponentKind::UiGraphic); }

    Color GetColor() const { return _color; }
    void SetColor(Color color);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The material drawn with: the override, else the loop's default UI material.
    const Engine::Material* Material() const;
    const std::shared_ptr<Engine::Material>& MaterialOverride() const { return _material; }
    // Null goes back to the default UI material.
    void SetMaterial(std::shared_ptr<Engine::Material> material);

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
    // Before drawing: rebuilds the mesh when it is dirty or the rect's size changed.
    void PrepareMesh();
    const GraphicMesh& Mesh() const { return _mesh; }
    // Changes whenever the mesh is rebuilt or the material is set or rebuilt: the UI renderer
    // keeps a canvas's drawing while the versions of its graphics (and all else it reads) stay.
    uint32_t DrawVersion() const { return _drawVersion; }

    void OnEnable() override;

protected:
    // Sets a field; true when the value changed (then the caller marks what it affects dirty).
    template <class Value>
    static bool ChangeField(Value& field, Value value) {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }

    // Fills the mesh from the rect (the mesh is cleared before the call).
    virtual void FillMesh(GraphicMesh& /*mesh*/) {}
    // A material change was made.
    virtual void RebuildMaterial() {}
    // The rect's size changed (called before the mesh is rebuilt).
    virtual void OnRectSizeChanged() {}

private:
    void QueueRebuild();
    void RebuildGeometry();

    Color _color = Color::White();
    Color _tint = Color::White();
    std::shared_ptr<Engine::Material> _material;
    GraphicMesh _mesh;
    Rect _meshRect{0.0f, 0.0f, -1.0f, -1.0f};  // the local rect the mesh was made for
    uint32_t _drawVersion = 0;
    bool _raycastTarget = true;
    bool _geometryDirty = false;
    bool _materialDirty = false;
    bool _queued = false;
};

}  // namespace Engine::UI
