// The GL device's frames: keeping a frame's binds, clears and draws with their record, sending
// them when the frame differs from the last presented one, and presenting the screen.

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/gl/GlCheck.h"
#include "engine/gl/GlRenderDevice.h"
#include "engine/input/ScreenMapping.h"

namespace Engine {
namespace {

// How long the end of a frame that is not presented waits for the frame before it.
constexpr GLuint64 FrameFenceTimeoutNanoseconds = 2'000'000'000;

}  // namespace

void GlRenderDevice::BeginFrame() {
    if (!_live) return;
    FlushKeptFrame();  // a frame begun and never presented goes out as it stands
    _keepingFrame = true;
    _frameCommands.clear();
    _frameValues.clear();
    _frameRecord.Begin();
    KeepBind(_bound);  // what the frame starts on
}

void GlRenderDevice::KeepBind(RenderTargetId target) {
    _frameRecord.AddWord(static_cast<uint32_t>(FrameCommand::Kind::Bind));
    _frameRecord.AddWord(target);
    FrameCommand& command = _frameCommands.emplace_back();
    command.kind = FrameCommand::Kind::Bind;
    command.target = target;
}

void GlRenderDevice::KeepClear(Color color) {
    _frameRecord.AddWord(static_cast<uint32_t>(FrameCommand::Kind::Clear));
    _frameRecord.AddFloat(color.r);
    _frameRecord.AddFloat(color.g);
    _frameRecord.AddFloat(color.b);
    _frameRecord.AddFloat(color.a);
    FrameCommand& command = _frameCommands.emplace_back();
    command.kind = FrameCommand::Kind::Clear;
    command.color = color;
}

void GlRenderDevice::KeepDraw(const Program& program, const DrawCall& call, const SamplerTextures& samplers) {
    const auto firstValue = static_cast<uint32_t>(_frameValues.size());
    ResolveValues(program, call, _frameValues);
    _frameRecord.AddWord(static_cast<uint32_t>(FrameCommand::Kind::Draw));
    _frameRecord.AddWord(call.program);
    RecordUniforms(program, call, samplers, _frameValues.data() + firstValue);
    _frameRecord.AddWord(static_cast<uint32_t>(call.blend));
    _frameRecord.AddWord(call.scissor ? 1u : 0u);
    if (call.scissor) {
        _frameRecord.AddInt(call.scissor->x);
        _frameRecord.AddInt(call.scissor->y);
        _frameRecord.AddInt(call.scissor->width);
        _frameRecord.AddInt(call.scissor->height);
    }
    // Kept geometry by its id and range: what it holds changes only by an update, which draws
    // the frame whatever the record says.
    if (DrawnGeometry(call)) {
        _frameRecord.AddWord(1);
        _frameRecord.AddWord(call.geometry);
        _frameRecord.AddWord(call.firstIndex);
        _frameRecord.AddWord(call.indexCount);
    } else {
        _frameRecord.AddWord(0);
        _frameRecord.AddBlock(call.vertices);
        _frameRecord.AddBlock(call.indices);
    }
    FrameCommand& command = _frameCommands.emplace_back();
    command.kind = FrameCommand::Kind::Draw;
    command.call = call;
    command.samplers = samplers;
    command.firstValue = firstValue;
}

// What SubmitDraw sends each uniform.
void GlRenderDevice::RecordUniforms(const Program& program, const DrawCall& call, const SamplerTextures& samplers,
                                    const UniformValue* values) {
    for (size_t i = 0; i < program.uniforms.size(); ++i) {
        const Uniform& uniform = program.uniforms[i];
        if (uniform.unit >= 0) {
            _frameRecord.AddWord(samplers[static_cast<size_t>(uniform.unit)]);
        } else if (uniform.role == UniformRole::ModelViewProjection) {
            _frameRecord.AddBlock(std::span<const float>(call.modelViewProjection.m));
        } else {
            const UniformValue& value = values[i];
            _frameRecord.AddFloat(value.number);
            _frameRecord.AddInt(value.integer);
            _frameRecord.AddFloat(value.vector.x);
            _frameRecord.AddFloat(value.vector.y);
            _frameRecord.AddFloat(value.vector.z);
            _frameRecord.AddFloat(value.vector.w);
        }
    }
}

void GlRenderDevice::SubmitKeptCommands() {
    for (const FrameCommand& command : _frameCommands) {
        switch (command.kind) {
            case FrameCommand::Kind::Bind: ApplyBind(command.target); break;
            case FrameCommand::Kind::Clear: ClearNow(command.color); break;
            case FrameCommand::Kind::Draw:
                if (Program* program = FindProgram(command.call.program)) {
                    SubmitDraw(*program, command.call, command.samplers, _frameValues.data() + command.firstValue);
                }
                break;
        }
    }
    _frameCommands.clear();
}

void GlRenderDevice::FlushKeptFrame() {
    if (!_keepingFrame || _frameCommands.empty()) return;
    SubmitKeptCommands();
    _redrawNeeded = true;  // part of the frame is drawn: the rest must follow, and be shown
}

void GlRenderDevice::Present() {
    if (!_live) return;
    if (_keepingFrame) {
        _keepingFrame = false;
        const bool changed = _frameRecord.Finish();
        if (!changed && !_redrawNeeded) {
            _frameCommands.clear();
            ++_skippedFrames;
            return;
        }
        SubmitKeptCommands();
    }
    PresentScreen();
    _redrawNeeded = false;
    ++_presentedFrames;
}

void GlRenderDevice::PresentScreen() {
    if (!_surface || _surface->IsHeadless()) {
        EndUnpresentedFrame();
        return;
    }
    const Target& screen = _targets[ScreenTarget];
    const ScreenMapping mapping = ScreenMapping::Letterbox(_surface->DrawableWidth(), _surface->DrawableHeight(),
                                                           screen.size.width, screen.size.height);
    const GLint left = static_cast<GLint>(std::lround(mapping.offsetX));
    const GLint bottom = static_cast<GLint>(std::lround(mapping.offsetY));  // the bars are even
    const GLint width = static_cast<GLint>(std::lround(static_cast<float>(screen.size.width) * mapping.scale));
    const GLint height = static_cast<GLint>(std::lround(static_cast<float>(screen.size.height) * mapping.scale));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, mapping.windowWidth, mapping.windowHeight);
    _context.SetScissor(std::nullopt);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.framebuffer);
    glBlitFramebuffer(0, 0, screen.size.width, screen.size.height, left, bottom, left + width, bottom + height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    Gl::Check("presenting the screen");
    _surface->SwapBuffers();
    ApplyBind(_bound);
}

// A frame that is not swapped into a window (headless, or no surface) still needs an end: a
// swap is what hands the driver's queued commands to the GPU and keeps the CPU at most a frame or
// two ahead. Without one, Mesa's llvmpipe keeps binning every frame's draws (their vertices and
// triangle setups) into one scene that it frees only once that scene is rasterised, which nothing
// but a read-back would ask for: the heap would grow by a frame's draws on every frame. A flush
// alone still lets frames queue up (megabytes in flight). So the frame's commands are flushed
// behind a fence and the previous frame's fence is waited for: at most one frame is in flight,
// and what the driver holds for a frame is freed when the next one ends.
void GlRenderDevice::EndUnpresentedFrame() {
    GLsync frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (frameFence) ++_liveObjects.syncs;
    glFlush();
    if (_previousFrameFence) {
        const GLenum waited =
            glClientWaitSync(static_cast<GLsync>(_previousFrameFence), 0, FrameFenceTimeoutNanoseconds);
        if (waited == GL_TIMEOUT_EXPIRED || waited == GL_WAIT_FAILED) {
            Log::Error("GlRenderDevice: the previous frame did not finish in time");
        }
        DeleteFence(_previousFrameFence);
    }
    _previousFrameFence = frameFence;
}

void GlRenderDevice::DeleteFence(void* fence) {
    glDeleteSync(static_cast<GLsync>(fence));
    --_liveObjects.syncs;
}

}  // namespace Engine
