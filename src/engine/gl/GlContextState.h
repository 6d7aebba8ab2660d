#pragma once
// What the GL device last set in its context: the program, the vertex array and array buffer,
// the active texture unit and the texture of each unit, blending and the scissor. A draw then
// sends only what differs from the draw before, as a frame of many draws of a few materials
// mostly repeats itself. Every call of the device that changes one of these goes through here;
// what may have changed behind it is forgotten, and sent again by the next call that needs it.
// GL keeps each program's uniform values with the program, so the device caches those with its
// programs instead.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Rect.h"
#include "engine/render/RenderTypes.h"

namespace Engine {

class GlContextState {
public:
    static constexpr size_t MaxUnits = 8;

    // Everything unknown: the next call of each kind is sent.
    void Forget();

    void UseProgram(uint32_t program);
    void BindVertexArray(uint32_t vertexArray);
    void BindArrayBuffer(uint32_t buffer);
    // For sampling: the texture on the unit (the active unit may change).
    void BindTexture(uint32_t unit, uint32_t texture);
    // For calls that act on the bound texture (making, uploading, sampling parameters): the
    // texture on unit 0, which is made the active unit.
    void BindTextureToChange(uint32_t texture);
    void SetBlend(BlendMode blend);
    // Nothing turns the scissor test off; negative sizes scissor everything.
    void SetScissor(const std::optional<RectInt>& scissor);

    // GL unbinds a deleted texture from every unit; a deleted program stays in use until another
    // is, and may be followed by a new one of the same name.
    void TextureDeleted(uint32_t texture);
    // Binds no texture on the units that may hold this one (it, or not known), before another
    // context deletes it: GL keeps a texture alive while any context has it bound.
    void UnbindTexture(uint32_t texture);
    void ProgramDeleted(uint32_t program);
    // GL unbinds a deleted vertex array or buffer.
    void VertexArrayDeleted(uint32_t vertexArray);
    void BufferDeleted(uint32_t buffer);

private:
    static constexpr uint32_t Unknown = UINT32_MAX;
    enum class Scissor : uint8_t { Unknown, Off, On };

    void ActivateUnit(uint32_t unit);

    uint32_t _program = Unknown;
    uint32_t _vertexArray = Unknown;
    uint32_t _arrayBuffer = Unknown;
    uint32_t _activeUnit = Unknown;
    std::array<uint32_t, MaxUnits> _textures{};
    std::optional<BlendMode> _blend;
    Scissor _scissor = Scissor::Unknown;
    RectInt _scissorRect;
};

}  // namespace Engine
