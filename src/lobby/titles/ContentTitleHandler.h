#pragma once
// A title image (the banner art of an album or a story), loaded by title ID through the content
// load service: from the device's titles folder when a copy is there, otherwise from the content
// CDN (cache group "titlepreview"). The image keeps a 2:1 aspect, is placed inside its parent by
// an anchor factor, and fades in once loaded; a texture that arrives for an ID the handler no
// longer shows is destroyed. Setting the same TitleID again does nothing. A title ID that can't
// name a file is refused with an error log and leaves the image empty.

#include <memory>
#include <string>

#include "content/IContentLoadService.h"
#include "core/screen/ScreenChangeSubscription.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine::UI {
class RawImage;
}

namespace Tintora::Lobby {

class ContentTitleHandler : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentTitleHandler, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService))
public:
    // The fade's speed (per second of unscaled time) and where it snaps to fully shown.
    static constexpr float FadeSpeed = 4.0f;
    static constexpr float FadeSnapAlpha = 0.95f;

    Engine::Ref<Engine::SceneObject> _loadingObject;
    Engine::Ref<Engine::UI::RawImage> _titleImage;
    bool _isResize = true;
    std::string _fileType = ".jpg";

    const std::string& TitleID() const { return _titleID; }
    // A new ID (ordinal comparison) reloads the title; the same one does nothing.
    void SetTitleID(const std::string& titleID);
    float TitleAnchor() const { return _positionAnchor; }
    // Used by the next layout; neither reloads nor lays out.
    void SetTitleAnchor(float anchor) { _positionAnchor = anchor; }

    // Height half the width; anchored y = -(height - parent height) x anchor.
    void ResizeImageHeight();
    void Clear();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { ResizeImageHeight(); }
    void OnDestroy() override;

private:
    Engine::Task<void> ReloadTitleTexture();
    Engine::Routine FadeIn();

    Engine::Ref<ContentApp::IContentLoadService> _contentLoadService;
    std::shared_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
    std::string _titleID;
    float _positionAnchor = 0.0f;
    Engine::RoutineHandle _fade;
    Core::ScreenChangeSubscription _screenChange;
};

}  // namespace Tintora::Lobby
