/*
 * Shows one title texture at a time: SetTitleID starts a reload that is not awaited, and the
 * reload ends by starting the fade. Since reloads can overlap, each one that reaches the loading
 * stage cancels the source of the one before, and an arriving texture must also match the current
 * ID. Layout runs independently of loading, on Start and on screen changes while the component is
 * enabled.
 */
#include "lobby/titles/ContentTitleHandler.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/io/SafePath.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Lobby {

void ContentTitleHandler::SetTitleID(const std::string& titleID) {
    if (titleID == _titleID) return;
    // Stored before the reload starts, because the reload reads the ID from this member.
    _titleID = titleID;
    ReloadTitleTexture().Forget();
}

void ContentTitleHandler::OnEnable() {
    _screenChange.Subscribe([this] { ResizeImageHeight(); });
}

void ContentTitleHandler::OnDisable() { _screenChange.Unsubscribe(); }

void ContentTitleHandler::OnDestroy() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    Clear();
}

void ContentTitleHandler::ResizeImageHeight() {
    Engine::UI::RawImage* image = _titleImage.Get();
    if (!_isResize || !image) return;
    Engine::SceneObject& rect = image->GameObject();
    const float height = Engine::UI::RectSize(rect).x / 2.0f;
    Engine::UI::SetSizeWithCurrentAnchors(rect, Engine::UI::Axis::Vertical, height);
    const Engine::SceneObject* parent = rect.Parent();
    const float parentHeight = parent ? Engine::UI::RectSize(*parent).y : 0.0f;
    // With a width of 800, a parent height of 300 and an anchor of 0.5, the height is 400 and y is
    // -(400 - 300) x 0.5 = -50. Without a parent, its height counts as 0.
    rect.GetRectTransform().anchoredPosition = {0.0f, -(height - parentHeight) * _positionAnchor};
}

void ContentTitleHandler::Clear() {
    Engine::UI::RawImage* image = _titleImage.Get();
    if (image && image->GetTexture()) image->SetTexture(nullptr);
}

Engine::Task<void> ContentTitleHandler::ReloadTitleTexture() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ContentApp::IContentLoadService* service = _contentLoadService.Get();
    if (!service || !_titleImage) co_return;
    Clear();
    if (_titleID.empty()) co_return;
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    // The local pointer keeps this load's own source after a newer reload has replaced the member,
    // so the check after the wait asks about this load and not the latest one.
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    _cancellationTokenSource = source;
    if (Engine::SceneObject* loading = _loadingObject.Get()) loading->SetActive(true);
    _titleImage->GameObject().SetActive(false);

    const std::string requested = _titleID;
    ContentApp::TexturePtr texture;
    if (Engine::SafePath::IsSafeName(requested + _fileType)) {
        // The component may be destroyed during the wait, so no member may be touched until this
        // reference has been checked.
        const Engine::Ref<ContentTitleHandler> self = this;
        Engine::Task<ContentApp::TexturePtr> load = service->LoadContentPreviewTitle(requested, source, _fileType);
        texture = co_await load;
        if (!self) co_return;
    } else {
        Engine::Log::Error("ContentTitleHandler : refused the title '" + Engine::SafePath::Printable(requested) +
                               "': it can't name a file",
                           this);
    }
    // Leaves the loading object alone: when a newer reload did the cancelling, that object now
    // belongs to its wait.
    if (source->IsCancellationRequested()) co_return;
    Engine::UI::RawImage* image = _titleImage.Get();
    if (texture && image && texture->Name() == _titleID) {
        image->SetTexture(std::move(texture));
    } else {
        texture.reset();
    }
    if (Engine::SceneObject* loading = _loadingObject.Get()) loading->SetActive(false);
    if (!image) co_return;
    // Two fades running together would both write the image's colour.
    StopRoutine(_fade);
    _fade = StartRoutine(FadeIn());
}

// Each frame covers a fraction of the remaining distance, so the fade slows down and needs the
// snap to finish. At 60 frames per second the step is 4 / 60, about 0.067, and alpha goes 0,
// 0.067, 0.129 and so on. A frame longer than a quarter second makes the step exceed 1, and the
// snap brings the overshoot back to 1.
Engine::Routine ContentTitleHandler::FadeIn() {
    Engine::UI::RawImage* image = _titleImage.Get();
    if (!image) co_return;
    image->GameObject().SetActive(true);
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    while (true) {
        co_await Engine::WaitForNextFrame{};
        Engine::UI::RawImage* live = _titleImage.Get();
        if (!live) co_return;
        Engine::Color color = live->GetColor();
        if (color.a >= 1.0f) co_return;
        const float step = FadeSpeed * static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
        color = {color.r + (1.0f - color.r) * step, color.g + (1.0f - color.g) * step,
                 color.b + (1.0f - color.b) * step, color.a + (1.0f - color.a) * step};
        if (color.a >= FadeSnapAlpha) color.a = 1.0f;
        live->SetColor(color);
    }
}

}  // namespace Tintora::Lobby
