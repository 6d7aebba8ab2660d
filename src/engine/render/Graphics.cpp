/*
 * Forwards each draw to the render service of the current loop, looked up anew on every call.
 * Without one, the call logs an error naming the source texture and draws nothing.
 */
#include "engine/render/Graphics.h"

#include "engine/Log.h"
#include "engine/render/RenderService.h"

namespace Engine::Graphics {
namespace {

// Shared by both Blit overloads. A null material marks the plain copy, which also passes -1 as its
// pass and no scissor.
void BlitWith(const Texture& source, const std::shared_ptr<RenderTexture>& destination, const Material* material,
              int pass, const std::optional<RectInt>& scissor) {
    RenderService* render = CurrentRenderService();
    if (!render) {
        Log::Error("Graphics: can't blit '" + source.Name() + "' without a running loop");
        return;
    }
    render->Blit(source, destination, material, pass, scissor);
}

}  // namespace

void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination) {
    BlitWith(source, destination, nullptr, -1, std::nullopt);
}

void Blit(const Texture& source, const std::shared_ptr<RenderTexture>& destination, const Material& material, int pass,
          const std::optional<RectInt>& scissor) {
    // The material travels as a pointer only so that the plain copy can pass null; from here it is
    // never null.
    BlitWith(source, destination, &material, pass, scissor);
}

void BlitRect(const Texture& source, RectInt from, const std::shared_ptr<RenderTexture>& destination, RectInt to,
              const Material& material) {
    // The same check as in BlitWith, made before anything is drawn, so destination stays as it was
    // when no loop runs.
    RenderService* render = CurrentRenderService();
    if (!render) {
        Log::Error("Graphics: can't blit '" + source.Name() + "' without a running loop");
        return;
    }
    render->BlitRect(source, from, destination, to, material);
}

}  // namespace Engine::Graphics
