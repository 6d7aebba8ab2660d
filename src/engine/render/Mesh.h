#pragma once
// Triangles for a MeshRenderer: positions, and optionally texture coordinates and colours (one
// per position), with triangle indices into them. Arrays that do not agree (a UV or colour count
// other than the position count, an index past the last position, an index count that is not a
// multiple of three) make the mesh draw nothing, logged once per change. A mesh drawn on a GPU is
// kept there, and sent again only after it changes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/render/KeptGeometry.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class Mesh final {
public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetVertices(std::vector<Vector3> vertices);
    void SetUVs(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<uint32_t> triangles);
    void Clear();

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector2>& UVs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<uint32_t>& Triangles() const { return _triangles; }

    // Interleaved for the device (rebuilt after a change); empty when the arrays do not agree.
    std::span<const Vertex> DrawVertices() const;
    std::span<const uint32_t> DrawIndices() const;
    // The same kept on the device that draws it, sent again only after a change.
    const KeptGeometry& Kept() const { return _kept; }

private:
    void Changed() {
        _dirty = true;
        _kept.Changed();
    }
    void Rebuild() const;
    bool Validate() const;

    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<Color> _colors;
    std::vector<uint32_t> _triangles;
    mutable std::vector<Vertex> _interleaved;
    mutable bool _dirty = false;
    mutable bool _valid = true;
    KeptGeometry _kept;
};

}  // namespace Engine
