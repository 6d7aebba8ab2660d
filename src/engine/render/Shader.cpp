/*
 * Loads shader sources, caches them for the run and compiles them per device. Find and FromSource
 * compile at once when the current device has a GPU; otherwise the first ProgramOn does it. Both
 * go through OwnProgramOn, which keeps one program for one device at a time, and ProgramOn swaps
 * in the error shader's program when the own one failed.
 */
#include "engine/render/Shader.h"

#include <unordered_map>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderService.h"

namespace Engine {
namespace {

constexpr const char* ErrorVertexSource = R"(#version 300 es
in vec3 a_Position;
uniform mat4 _MatrixMVP;
void main() { gl_Position = _MatrixMVP * vec4(a_Position, 1.0); }
)";

constexpr const char* ErrorFragmentSource = R"(#version 300 es
precision highp float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// Shaders loaded from the assets folder, by full path, and the error shader: the render layer's
// state of the run.
struct ShaderCache {
    // The cache shares ownership, so a found shader stays alive even when no material uses it.
    std::unordered_map<std::string, std::shared_ptr<Shader>> byPath;
    std::shared_ptr<Shader> error;
};

ShaderCache& Shaders() { return RunContext::Current().State<ShaderCache>(); }

// The part after the last slash: "Shaders/Unlit" gives "Unlit", and a path without a slash is kept
// whole.
std::string NameOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)), _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
    _program.Reset([](IRenderDevice& device, uint32_t id) { device.DestroyProgram(id); });
}

std::shared_ptr<Shader> Shader::Find(std::string_view path) {
    const std::string key = (Resources::Root() / path).string();
    ShaderCache& cache = Shaders();
    if (auto found = cache.byPath.find(key); found != cache.byPath.end()) return found->second;

    const std::string base(path);
    const auto vertex = Resources::LoadText(base + ".vert");
    const auto fragment = Resources::LoadText(base + ".frag");
    // Nothing is cached on this path, so a later Find of the same path reads the files again.
    if (!vertex || !fragment) {
        Log::Error("Shader: can't find '" + base + "': " + base + (vertex ? ".frag" : ".vert") +
                   " is not in the assets folder");
        return nullptr;
    }
    auto shader = std::make_shared<Shader>(NameOfPath(path), *vertex, *fragment);
    cache.byPath.emplace(key, shader);
    shader->CompileOnCurrentDevice();
    return shader;
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string vertexSource, std::string fragmentSource) {
    auto shader = std::make_shared<Shader>(std::move(name), std::move(vertexSource), std::move(fragmentSource));
    shader->CompileOnCurrentDevice();
    return shader;
}

// Made on first use and not compiled here; ProgramOn compiles it when a failed shader first needs
// it on a device.
const std::shared_ptr<Shader>& Shader::ErrorShader() {
    ShaderCache& cache = Shaders();
    if (!cache.error) {
        cache.error = std::make_shared<Shader>(std::string(ErrorShaderName), ErrorVertexSource, ErrorFragmentSource);
    }
    return cache.error;
}

void Shader::CompileOnCurrentDevice() const {
    if (RenderService* render = CurrentRenderService(); render && render->Device().HasGpu()) {
        OwnProgramOn(render->Device());
    }
}

ProgramId Shader::OwnProgramOn(IRenderDevice& device) const {
    if (!_program.IsOn(device)) {
        // The old program must be destroyed through the device that made it, before the binding
        // moves to the new one.
        _program.Reset([](IRenderDevice& old, uint32_t id) { old.DestroyProgram(id); });
        // A failed program is bound as id 0 as well, so later draws on this device find it bound
        // and don't compile and log again.
        _program.Bind(device, device.CreateProgram(_name, _vertexSource, _fragmentSource));
    }
    return _program.id;
}

ProgramId Shader::ProgramOn(IRenderDevice& device) const {
    const ProgramId own = OwnProgramOn(device);
    // If the error shader itself fails there is nothing left to fall back to, and the caller gets
    // 0.
    if (own != 0 || this == ErrorShader().get()) return own;
    return ErrorShader()->OwnProgramOn(device);
}

}  // namespace Engine
