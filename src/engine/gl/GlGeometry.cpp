// The GL device's kept geometry: vertex arrays with their own buffers, made, refilled and
// deleted for the geometry that callers keep on the device (meshes, the UI's vertices).

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/Log.h"
#include "engine/gl/GlCheck.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/text/Format.h"

namespace Engine {

// Works on whatever vertex array and array buffer are bound: glVertexAttribPointer stores the
// current array buffer in the current vertex array, so callers bind both first. Locations 0, 1 and
// 2 follow the order of AttributeNames, which CreateProgram binds before linking; change one and
// the other must change too.
void GlRenderDevice::DescribeVertices() {
    static_assert(sizeof(Vertex) == 24, "Vertex is three floats, two floats and four bytes");
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// An id is its slot plus one, which leaves 0 for failure and for draws that bring their own
// vertices. Free slots are reused first: with slots 0 and 2 taken and 1 free, the new geometry
// gets id 2.
DeviceGeometryId GlRenderDevice::CreateGeometry(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    if (!_live) return 0;
    Geometry geometry;
    glGenVertexArrays(1, &geometry.vertexArray);
    glGenBuffers(1, &geometry.vertexBuffer);
    glGenBuffers(1, &geometry.indexBuffer);
    _liveObjects.vertexArrays += 1;
    _liveObjects.buffers += 2;
    _context.BindVertexArray(geometry.vertexArray);
    _context.BindArrayBuffer(geometry.vertexBuffer);
    // The bound vertex array records this binding, so it has to come after BindVertexArray.
    // FillGeometry reaches the index buffer through that record and never binds it itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indexBuffer);
    DescribeVertices();
    FillGeometry(geometry, vertices, indices, false);
    if (!Gl::Check(Engine::Format("making geometry of {0} vertices", vertices.size()))) {
        DeleteGeometryObjects(geometry);
        return 0;
    }
    geometry.indexCount = static_cast<uint32_t>(indices.size());
    _redrawNeeded = true;
    size_t slot = 0;
    while (slot < _geometries.size() && _geometries[slot].vertexArray != 0) ++slot;
    if (slot == _geometries.size()) _geometries.emplace_back();
    _geometries[slot] = geometry;
    return static_cast<DeviceGeometryId>(slot + 1);
}

void GlRenderDevice::FillGeometry(const Geometry& geometry, std::span<const Vertex> vertices,
                                  std::span<const uint32_t> indices, bool changing) {
    // Made once and drawn many times; geometry that has changed once may change again.
    const GLenum usage = changing ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    _context.BindVertexArray(geometry.vertexArray);
    _context.BindArrayBuffer(geometry.vertexBuffer);
    // glBufferData replaces the whole storage, so a refill may be larger or smaller than what was
    // there.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GlRenderDevice::UpdateGeometry(DeviceGeometryId id, std::span<const Vertex> vertices,
                                    std::span<const uint32_t> indices) {
    if (!_live || id == 0 || id > _geometries.size() || _geometries[id - 1].vertexArray == 0) return;
    FlushKeptFrame();  // draws kept so far use what it holds now
    _redrawNeeded = true;
    Geometry& geometry = _geometries[id - 1];
    FillGeometry(geometry, vertices, indices, true);
    // After a failed refill the count is 0, so DrawnGeometry turns down a draw that asks for any
    // index of it.
    geometry.indexCount = Gl::Check("refilling geometry") ? static_cast<uint32_t>(indices.size()) : 0;
}

void GlRenderDevice::DestroyGeometry(DeviceGeometryId id) {
    if (!_live || id == 0 || id > _geometries.size() || _geometries[id - 1].vertexArray == 0) return;
    // Draws kept so far may still name this geometry, so they go out before its objects do.
    FlushKeptFrame();
    DeleteGeometryObjects(_geometries[id - 1]);
    _geometries[id - 1] = {};
}

// Leaves the slot as it is: DestroyGeometry resets it, Shutdown clears the list, and
// CreateGeometry has not stored it yet.
void GlRenderDevice::DeleteGeometryObjects(const Geometry& geometry) {
    const GLuint buffers[] = {geometry.vertexBuffer, geometry.indexBuffer};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &geometry.vertexArray);
    // GL may hand a deleted name out again, so the context is told of each one.
    _context.BufferDeleted(geometry.vertexBuffer);
    _context.BufferDeleted(geometry.indexBuffer);
    _context.VertexArrayDeleted(geometry.vertexArray);
    _liveObjects.buffers -= 2;
    _liveObjects.vertexArrays -= 1;
}

const GlRenderDevice::Geometry* GlRenderDevice::DrawnGeometry(const DrawCall& call) const {
    if (call.geometry == 0 || call.geometry > _geometries.size()) return nullptr;
    const Geometry& geometry = _geometries[call.geometry - 1];
    // With 36 indices held, 6 from index 30 fit (36 <= 36) and 12 from 30 do not (42). The sum is
    // taken in 64 bits so that a huge first index can't wrap round to a small one.
    const bool inside = geometry.vertexArray != 0 && uint64_t{call.firstIndex} + call.indexCount <= geometry.indexCount;
    return inside ? &geometry : nullptr;
}

void GlRenderDevice::CheckDrawnGeometry(const DrawCall& call) const {
    if (call.geometry == 0 || DrawnGeometry(call)) return;
    Log::Error(Engine::Format("GlRenderDevice: a draw names {0} indices from {1} of geometry {2}, which does not hold "
                              "them; its vertices are sent instead",
                              call.indexCount, call.firstIndex, call.geometry));
}

bool GlRenderDevice::IsEmptyDraw(const DrawCall& call) const {
    // Kept geometry is judged by the call's index count alone; a draw that falls back to its own
    // data needs both vertices and indices.
    if (DrawnGeometry(call)) return call.indexCount == 0;
    return call.vertices.empty() || call.indices.empty();
}

}  // namespace Engine
