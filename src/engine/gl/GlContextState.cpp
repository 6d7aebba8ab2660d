/*
 * Remembers the GL state last set and skips calls that would set it again. Each setter compares,
 * sends, then records, so the record is right only while GL has really received the same values.
 * The deletion methods send nothing: they bring the record in line with what deleting an object
 * does to the bindings.
 */
#include "engine/gl/GlContextState.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {

void GlContextState::Forget() {
    _program = _vertexArray = _arrayBuffer = _activeUnit = Unknown;
    _textures.fill(Unknown);
    _blend.reset();
    // The rectangle needs no reset, as it is compared only while the scissor is known to be on.
    _scissor = Scissor::Unknown;
}

void GlContextState::UseProgram(uint32_t program) {
    if (_program == program) return;
    glUseProgram(program);
    _program = program;
}

void GlContextState::BindVertexArray(uint32_t vertexArray) {
    if (_vertexArray == vertexArray) return;
    glBindVertexArray(vertexArray);
    _vertexArray = vertexArray;
}

void GlContextState::BindArrayBuffer(uint32_t buffer) {
    if (_arrayBuffer == buffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    _arrayBuffer = buffer;
}

void GlContextState::ActivateUnit(uint32_t unit) {
    if (_activeUnit == unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    _activeUnit = unit;
}

void GlContextState::BindTexture(uint32_t unit, uint32_t texture) {
    if (unit >= MaxUnits || _textures[unit] == texture) return;
    // glBindTexture acts on the active unit, so the unit has to be switched first.
    ActivateUnit(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    _textures[unit] = texture;
}

void GlContextState::BindTextureToChange(uint32_t texture) {
    // BindTexture returns early when unit 0 already holds the texture, even if unit 3 is active,
    // so the unit is activated here regardless.
    ActivateUnit(0);
    BindTexture(0, texture);
}

void GlContextState::SetBlend(BlendMode blend) {
    if (_blend == blend) return;
    switch (blend) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where
            // the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    _blend = blend;
}

void GlContextState::SetScissor(const std::optional<RectInt>& scissor) {
    if (!scissor) {
        if (_scissor != Scissor::Off) glDisable(GL_SCISSOR_TEST);
        _scissor = Scissor::Off;
        return;
    }
    // glScissor rejects negative sizes and would keep the old rectangle; a size of 0 lets nothing
    // through.
    const RectInt rect{scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0)};
    if (_scissor != Scissor::On) glEnable(GL_SCISSOR_TEST);
    if (_scissor != Scissor::On || _scissorRect != rect) glScissor(rect.x, rect.y, rect.width, rect.height);
    _scissor = Scissor::On;
    _scissorRect = rect;
}

void GlContextState::TextureDeleted(uint32_t texture) {
    // GL may hand the freed name to a new texture, which would then wrongly pass for already
    // bound.
    std::replace(_textures.begin(), _textures.end(), texture, 0u);
}

void GlContextState::UnbindTexture(uint32_t texture) {
    for (uint32_t unit = 0; unit < MaxUnits; ++unit) {
        if (_textures[unit] == texture || _textures[unit] == Unknown) BindTexture(unit, 0);
    }
}

void GlContextState::ProgramDeleted(uint32_t program) {
    // Unknown rather than 0, so that a new program given the same name is still sent to GL.
    if (_program == program) _program = Unknown;
}

void GlContextState::VertexArrayDeleted(uint32_t vertexArray) {
    if (_vertexArray == vertexArray) _vertexArray = 0;
}

void GlContextState::BufferDeleted(uint32_t buffer) {
    if (_arrayBuffer == buffer) _arrayBuffer = 0;
}

}  // namespace Engine
