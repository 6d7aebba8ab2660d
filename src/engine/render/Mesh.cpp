/*
 * Holds the source arrays of a mesh and turns them, on demand, into the interleaved vertices a
 * device draws. A setter only replaces its array and marks the mesh changed. The first
 * DrawVertices or DrawIndices after that calls Rebuild, which validates and interleaves, so arrays
 * may disagree for a while between two setters.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    _vertices = std::move(vertices);
    Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uvs) {
    _uvs = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Changed();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    _triangles = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _triangles.clear();
    Changed();
}

bool Mesh::Validate() const {
    const size_t count = _vertices.size();
    std::string problem;
    if (!_uvs.empty() && _uvs.size() != count) {
        problem = Format("{0} UVs for {1} vertices", _uvs.size(), count);
    } else if (!_colors.empty() && _colors.size() != count) {
        problem = Format("{0} colours for {1} vertices", _colors.size(), count);
    } else if (_triangles.size() % 3 != 0) {
        problem = Format("{0} triangle indices, not a multiple of 3", _triangles.size());
    } else if (!_triangles.empty() && *std::max_element(_triangles.begin(), _triangles.end()) >= count) {
        // With 4 vertices, index 3 passes and index 4 ends here. The empty test must come first,
        // because max_element of an empty range gives an end iterator that can't be read.
        problem = Format("a triangle index past the last of {0} vertices", count);
    }
    if (problem.empty()) return true;
    Log::Error("Mesh '" + _name + "' is not drawn: " + problem);
    return false;
}

void Mesh::Rebuild() const {
    // Cleared before validating, so a mesh that fails is not checked and logged again at the next
    // draw.
    _dirty = false;
    _interleaved.clear();
    _valid = Validate();
    if (!_valid) return;
    _interleaved.resize(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        Vertex& vertex = _interleaved[i];
        vertex.position = _vertices[i];
        if (!_uvs.empty()) vertex.uv = _uvs[i];
        if (!_colors.empty()) vertex.color = _colors[i].ToColor32();
    }
}

std::span<const Vertex> Mesh::DrawVertices() const {
    if (_dirty) Rebuild();
    return _interleaved;
}

std::span<const uint32_t> Mesh::DrawIndices() const {
    if (_dirty) Rebuild();
    // The span points into _triangles itself, so it holds only until the triangles are next set or
    // cleared.
    return _valid ? std::span<const uint32_t>(_triangles) : std::span<const uint32_t>();
}

}  // namespace Engine
