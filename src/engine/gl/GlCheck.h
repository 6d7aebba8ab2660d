#pragma once
// GL error reporting for the GL device: one log line per failed step.

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gl {

// Drains glGetError; logs "GlRenderDevice: <step> failed: GL error 0x0502" and returns false when
// there was one.
bool Check(std::string_view step);

// Drains glGetError: the first error, or GL_NO_ERROR.
GLenum TakeError();
// Logs the line of Check for an error.
void ReportError(std::string_view step, GLenum error);

// Check for a step named with figures: its text is made only when there was an error, so a step
// that runs often (making and uploading textures) allocates nothing.
template <class MakeStepText>
bool CheckDeferred(const MakeStepText& makeStepText) {
    const GLenum error = TakeError();
    if (error == GL_NO_ERROR) return true;
    ReportError(makeStepText(), error);
    return false;
}

}  // namespace Engine::Gl
