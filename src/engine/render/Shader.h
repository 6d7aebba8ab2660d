#pragma once
// A GLSL ES 3.00 shader: a vertex and a fragment source, compiled and linked on each device that
// draws with it (on first use there). Sources live in the assets folder: Find("Shaders/Unlit")
// reads Shaders/Unlit.vert and Shaders/Unlit.frag. Vertex inputs are a_Position (vec3),
// a_TexCoord (vec2) and a_Color (vec4); `uniform mat4 _MatrixMVP` receives the transform and
// other uniforms come by name from the material.
//
// A shader that does not compile or link is logged once per device with its name and the
// device's message, and draws with the error shader (solid magenta) instead.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/RenderDevice.h"

namespace Engine {

class Shader final {
public:
    static constexpr std::string_view ErrorShaderName = "Error";

    // One shared instance per path; null (logged) when a source file is missing.
    static std::shared_ptr<Shader> Find(std::string_view path);
    static std::shared_ptr<Shader> FromSource(std::string name, std::string vertexSource, std::string fragmentSource);
    // Solid magenta: what a failed shader draws with.
    static const std::shared_ptr<Shader>& ErrorShader();

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return _name; }
    int PassCount() const { return 1; }

    // The program to draw with on this device: its own, or the error shader's when it failed.
    ProgramId ProgramOn(IRenderDevice& device) const;
    bool IsSupportedOn(IRenderDevice& device) const { return OwnProgramOn(device) != 0; }

private:
    ProgramId OwnProgramOn(IRenderDevice& device) const;
    // Compiles on the current device now, so that errors show when the shader is loaded.
    void CompileOnCurrentDevice() const;

    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
    // id 0 with a live device: it failed there.
    mutable DeviceResource _program;
};

}  // namespace Engine
