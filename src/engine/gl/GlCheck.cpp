/*
 * Empties GL's error state after a step and logs the first error under the step's name.
 */
#include "engine/gl/GlCheck.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace Engine::Gl {

GLenum TakeError() {
    GLenum first = GL_NO_ERROR;
    // GL may hold several error flags and returns one per call; any left behind would be blamed on
    // a later step.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (first == GL_NO_ERROR) first = error;
    }
    return first;
}

void ReportError(std::string_view step, GLenum error) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(error));
    Log::Error("GlRenderDevice: " + std::string(step) + " failed: GL error " + code);
}

bool Check(std::string_view step) {
    const GLenum error = TakeError();
    if (error == GL_NO_ERROR) return true;
    ReportError(step, error);
    return false;
}

}  // namespace Engine::Gl
