#include "engine/gl/GlCheck.h"

#include <cstdio>
#include <string>

#include "engine/Log.h"

namespace Engine::Gl {

bool Check(std::string_view step) {
    GLenum first = GL_NO_ERROR;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (first == GL_NO_ERROR) first = error;
    }
    if (first == GL_NO_ERROR) return true;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(first));
    Log::Error("GlRenderDevice: " + std::string(step) + " failed: GL error " + code);
    return false;
}

}  // namespace Engine::Gl
