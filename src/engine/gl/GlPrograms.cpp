// The GL device's programs and draws: compiling and linking shaders, reading their uniforms, and
// sending a draw call's material to them.

#include <GLES3/gl3.h>

#include <cstring>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/gl/GlCheck.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

// ReflectUniforms gives the uniforms of these two names a role of their own: they are filled from
// the draw call, the texture falling back to the material when the call has none.
constexpr const char* ModelViewProjectionName = "_MatrixMVP";
constexpr const char* MainTextureName = "_MainTex";
// The position in this list is the attribute's location, and it has to agree with
// DescribeVertices.
constexpr const char* AttributeNames[] = {"a_Position", "a_TexCoord", "a_Color"};
// What a uniform the material does not set receives (numbers get 0, samplers white).
constexpr Vector4 UnsetVector{1.0f, 1.0f, 1.0f, 1.0f};

// The length GL reports counts the closing null, and drivers often end with a newline, so the tail
// is trimmed: "bad\n" comes back as 5 characters and leaves as 3.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        if (isProgram) {
            glGetProgramInfoLog(object, length, nullptr, log.data());
        } else {
            glGetShaderInfoLog(object, length, nullptr, log.data());
        }
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log.empty() ? "no message from the driver" : log;
}

void DeleteShader(GLuint shader, GlObjectCounts& live) {
    glDeleteShader(shader);
    --live.shaders;
}

// Returns 0 on failure with the shader already deleted and uncounted, so the caller has only its
// other objects to release.
GLuint CompileStage(std::string_view name, GLenum stage, std::string_view source, GlObjectCounts& live) {
    const GLuint shader = glCreateShader(stage);
    ++live.shaders;
    const char* text = source.data();
    // The length is passed along because a string_view need not end in a null.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    Log::Error("Shader: can't compile '" + std::string(name) + "' (" +
               (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + "): " + InfoLog(shader, false));
    DeleteShader(shader, live);
    return 0;
}

}  // namespace

// Compiles both stages, links them, reads the uniforms and stores the result in the first free
// slot, returning slot plus one, or 0 on failure. Each early return releases what was made up to
// then, which keeps _liveObjects matching the objects that exist.
ProgramId GlRenderDevice::CreateProgram(std::string_view name, std::string_view vertexSource,
                                        std::string_view fragmentSource) {
    if (!_live) return 0;
    const GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, vertexSource, _liveObjects);
    if (vertex == 0) return 0;
    const GLuint fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentSource, _liveObjects);
    if (fragment == 0) {
        DeleteShader(vertex, _liveObjects);
        return 0;
    }
    Program program;
    program.program = glCreateProgram();
    ++_liveObjects.programs;
    glAttachShader(program.program, vertex);
    glAttachShader(program.program, fragment);
    // Attribute locations only take effect at the next link, so they are bound before
    // glLinkProgram.
    for (GLuint location = 0; location < std::size(AttributeNames); ++location) {
        glBindAttribLocation(program.program, location, AttributeNames[location]);
    }
    glLinkProgram(program.program);
    // A linked program no longer needs its shaders. GL puts off freeing a deleted shader while it
    // is attached, hence the detach first; doing this before the link status is read covers the
    // failed link as well.
    glDetachShader(program.program, vertex);
    glDetachShader(program.program, fragment);
    DeleteShader(vertex, _liveObjects);
    DeleteShader(fragment, _liveObjects);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        Log::Error("Shader: can't link '" + std::string(name) + "': " + InfoLog(program.program, true));
        DeleteProgramObject(program.program);
        return 0;
    }
    // Fills program.uniforms, whose size the two arrays below copy: index i means the same uniform
    // in all three.
    ReflectUniforms(program);
    program.sentValues.assign(program.uniforms.size(), {});
    program.valueSent.assign(program.uniforms.size(), false);
    // Comes after ReflectUniforms so that errors raised there also reject the program.
    if (!Gl::Check("linking shader '" + std::string(name) + "'")) {
        DeleteProgramObject(program.program);
        return 0;
    }
    size_t slot = 0;
    while (slot < _programs.size() && _programs[slot].program != 0) ++slot;
    if (slot == _programs.size()) _programs.emplace_back();
    _programs[slot] = std::move(program);
    return static_cast<ProgramId>(slot + 1);
}

// Builds the list that later draws walk, in GL's order of active uniforms, and settles each
// sampler's texture unit once, so that draws only have to bind textures.
void GlRenderDevice::ReflectUniforms(Program& program) {
    GLint count = 0, longest = 0;
    glGetProgramiv(program.program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program.program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    // The longest length includes the closing null; at least one character is kept so that GL has
    // somewhere to write it.
    std::string name(static_cast<size_t>(longest > 0 ? longest : 1), '\0');
    int nextUnit = 0;
    // glUniform1i below writes to the program in use, so this one has to be it.
    _context.UseProgram(program.program);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program.program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size,
                           &type, name.data());
        Uniform uniform;
        uniform.name.assign(name.data(), static_cast<size_t>(length));
        // GL reports an array as "name[0]"; cutting at the bracket leaves the name a material
        // would use, and GL gives the first element's location for it.
        if (const size_t bracket = uniform.name.find('['); bracket != std::string::npos) uniform.name.resize(bracket);
        uniform.location = glGetUniformLocation(program.program, uniform.name.c_str());
        uniform.type = type;
        if (uniform.name == ModelViewProjectionName) uniform.role = UniformRole::ModelViewProjection;
        if (type == GL_SAMPLER_2D) {
            // Samplers past the limit are left out of the list, which keeps each stored unit a
            // valid index into SamplerTextures.
            if (nextUnit >= static_cast<int>(MaxSamplers)) continue;
            uniform.unit = nextUnit++;
            glUniform1i(uniform.location, uniform.unit);
            if (uniform.name == MainTextureName) uniform.role = UniformRole::MainTexture;
        }
        // Uniforms inside a uniform block have location -1 and can't be set one by one, so they
        // are left out.
        if (uniform.location >= 0) program.uniforms.push_back(std::move(uniform));
    }
}

// Null for 0, for an id past the end and for a slot that was emptied. The pointer leads into
// _programs, so don't hold it across CreateProgram, which may grow that list.
const GlRenderDevice::Program* GlRenderDevice::FindProgram(ProgramId program) const {
    return program >= 1 && program <= _programs.size() && _programs[program - 1].program != 0
               ? &_programs[program - 1]
               : nullptr;
}

GlRenderDevice::Program* GlRenderDevice::FindProgram(ProgramId program) {
    // The cast only takes off the const that std::as_const put on.
    return const_cast<Program*>(std::as_const(*this).FindProgram(program));
}

void GlRenderDevice::DestroyProgram(ProgramId program) {
    if (!_live || !FindProgram(program)) return;
    FlushKeptFrame();
    DeleteProgramObject(_programs[program - 1].program);
    // Resetting the slot marks it free for CreateProgram and drops the remembered uniform values,
    // which must not carry over to the next program there.
    _programs[program - 1] = {};
}

void GlRenderDevice::DeleteProgramObject(uint32_t program) {
    glDeleteProgram(program);
    _context.ProgramDeleted(program);
    --_liveObjects.programs;
}

// The call's main texture comes first, for the main sampler only, then the material's texture of
// the uniform's name, then white. White also stands in when the chosen texture has no device
// texture, so the result is 0 only if _whiteTexture is.
uint32_t GlRenderDevice::SamplerTexture(const Uniform& uniform, const DrawCall& call) {
    const Texture* texture = nullptr;
    if (uniform.role == UniformRole::MainTexture && call.mainTexture) {
        texture = call.mainTexture;
    } else if (call.material) {
        const MaterialProperty* property = call.material->FindProperty(uniform.name);
        if (property && property->type == MaterialPropertyType::Texture) texture = property->texture.get();
    }
    // Making the texture may bind others, so this runs before any sampler is bound.
    const uint32_t id = texture ? texture->DeviceTexture(*this) : 0;
    return id != 0 ? id : _whiteTexture;
}

GlRenderDevice::SamplerTextures GlRenderDevice::ResolveSamplers(const Program& program, const DrawCall& call) {
    SamplerTextures samplers{};
    for (const Uniform& uniform : program.uniforms) {
        // A unit of 0 or more marks a sampler; units without one keep their initial value.
        if (uniform.unit >= 0) samplers[static_cast<size_t>(uniform.unit)] = SamplerTexture(uniform, call);
    }
    return samplers;
}

// Returns the value in three forms, number, integer and vector, and SendUniform picks the one that
// suits the uniform's type. A texture property counts as unset here.
GlRenderDevice::UniformValue GlRenderDevice::ValueOf(const Uniform& uniform, const DrawCall& call) {
    const MaterialProperty* property = call.material ? call.material->FindProperty(uniform.name) : nullptr;
    if (property && property->type == MaterialPropertyType::Texture) property = nullptr;
    if (!property) return {0.0f, 0, UnsetVector};
    // A property that isn't an Int gives its x cut toward zero: 2.7 becomes 2.
    const int integer =
        property->type == MaterialPropertyType::Int ? property->intValue : static_cast<int>(property->vector.x);
    return {property->FloatValue(), integer, property->vector};
}

// Appends one entry for every uniform, blank for samplers and the matrix, so that values[i]
// belongs to uniforms[i]. It doesn't clear the list first; that is up to the caller.
void GlRenderDevice::ResolveValues(const Program& program, const DrawCall& call, std::vector<UniformValue>& values) {
    for (const Uniform& uniform : program.uniforms) {
        const bool property = uniform.unit < 0 && uniform.role == UniformRole::Property;
        values.push_back(property ? ValueOf(uniform, call) : UniformValue{});
    }
}

// GL keeps uniform values in the program object, so a value sent once holds until another replaces
// it, and a repeat can be skipped. valueSent makes sure the first one goes out even if it equals
// the initial contents of sentValues. The program must already be in use.
void GlRenderDevice::SendUniform(Program& program, size_t index, const UniformValue& value) {
    // Compared bit for bit: a value equal in another way (0 and -0) is still sent.
    if (program.valueSent[index] && std::memcmp(&program.sentValues[index], &value, sizeof value) == 0) return;
    program.sentValues[index] = value;
    program.valueSent[index] = true;
    const Uniform& uniform = program.uniforms[index];
    const Vector4& vector = value.vector;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.number); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(uniform.location, value.integer); break;
        case GL_FLOAT_VEC2: glUniform2f(uniform.location, vector.x, vector.y); break;
        case GL_FLOAT_VEC3: glUniform3f(uniform.location, vector.x, vector.y, vector.z); break;
        case GL_FLOAT_VEC4: glUniform4f(uniform.location, vector.x, vector.y, vector.z, vector.w); break;
        default: break;
    }
}

// One remembered matrix per program is enough, as only the uniform named ModelViewProjectionName
// gets here.
void GlRenderDevice::SendMatrix(Program& program, const Uniform& uniform, const Matrix4& matrix) {
    if (program.matrixSent && std::memcmp(program.sentMatrix.m.data(), matrix.m.data(), sizeof matrix.m) == 0) return;
    program.sentMatrix = matrix;
    program.matrixSent = true;
    // GL_FALSE means no transpose: m is passed as GL's column-major order.
    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, matrix.m.data());
}

// Refills the device's one shared vertex array, set up in Initialise, for draws without kept
// geometry. Each call replaces the contents, so the draw has to be issued before the next upload.
void GlRenderDevice::UploadGeometry(const DrawCall& call) {
    _context.BindVertexArray(_vertexArray);
    _context.BindArrayBuffer(_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.vertices.size_bytes()), call.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(call.indices.size_bytes()), call.indices.data(),
                 GL_STREAM_DRAW);
}

// Inside a kept frame the draw is handed to KeepDraw; otherwise it goes to GL at once. Empty draws
// and unknown programs are dropped before any texture is made for them.
void GlRenderDevice::Draw(const DrawCall& call) {
    if (!_live) return;
    CheckDrawnGeometry(call);
    if (IsEmptyDraw(call)) return;
    Program* program = FindProgram(call.program);
    if (!program) return;
    // Resolved before the draw is kept, because making a texture can upload pixels, and
    // UploadTexture flushes the kept frame.
    const SamplerTextures samplers = ResolveSamplers(*program, call);
    if (_keepingFrame) {
        KeepDraw(*program, call, samplers);
        return;
    }
    _redrawNeeded = true;  // drawn into a target outside a frame: a frame may show it
    // ResolveValues appends, so the scratch list has to start empty.
    _drawValues.clear();
    ResolveValues(*program, call, _drawValues);
    SubmitDraw(*program, call, samplers, _drawValues.data());
}

// Expects values to hold one entry per uniform of the program, in the order ResolveValues writes
// them. UseProgram comes first since the uniform calls act on the program in use.
void GlRenderDevice::SubmitDraw(Program& program, const DrawCall& call, const SamplerTextures& samplers,
                                const UniformValue* values) {
    _context.UseProgram(program.program);
    for (size_t i = 0; i < program.uniforms.size(); ++i) {
        const Uniform& uniform = program.uniforms[i];
        if (uniform.unit >= 0) {
            const auto unit = static_cast<uint32_t>(uniform.unit);
            _context.BindTexture(unit, samplers[unit]);
        } else if (uniform.role == UniformRole::ModelViewProjection) {
            SendMatrix(program, uniform, call.modelViewProjection);
        } else {
            SendUniform(program, i, values[i]);
        }
    }
    _context.SetBlend(call.blend);
    _context.SetScissor(call.scissor);
    if (const Geometry* kept = DrawnGeometry(call)) {
        _context.BindVertexArray(kept->vertexArray);
        // With an index buffer bound, the pointer argument is a byte offset into it: firstIndex 6
        // gives 6 * 4 = 24.
        const auto offset = static_cast<uintptr_t>(call.firstIndex) * sizeof(uint32_t);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
    } else {
        UploadGeometry(call);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    ++_drawCount;
}

}  // namespace Engine
