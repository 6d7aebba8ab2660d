#pragma once
// GL error reporting for the GL device: one log line per failed step.

#include <GLES3/gl3.h>

#include <string_view>

namespace Engine::Gl {

// Drains glGetError; logs "GlRenderDevice: <step> failed: GL error 0x0502" and returns false when
// there was one.
bool Check(std::string_view step);

}  // namespace Engine::Gl
