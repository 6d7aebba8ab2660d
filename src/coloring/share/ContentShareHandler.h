#pragma once
// Makes the shareable file of a finished picture and hands it to the platform's share sheet: a
// screenshot of the finished preview (stickers included) written as "screenshot.jpg" in the
// persistent folder, or a video of one pass of the replay. It also makes the screenshot from
// which the completion popup rewrites the picture's preview. Each share is reported to analytics.

#include <functional>
#include <memory>
#include <string>

#include "coloring/complete/PatternViewAnimation.h"
#include "coloring/share/ShareParts.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Task.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Coloring {

class ContentShareHandler : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentShareHandler, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_analyticsService))
public:
    static constexpr int DefaultScreenshotResolution = 2048;
    static constexpr int ScreenshotJpegQuality = 100;
    static constexpr const char* ScreenshotFileName = "screenshot.jpg";
    static constexpr const char* PhotoType = "photo";
    static constexpr const char* VideoType = "video";

    // ---- scene values ----
    int _screenshotResolution = DefaultScreenshotResolution;
    Engine::Ref<PatternViewAnimation> _patternAnimation;
    Engine::Ref<IPreviewShotCamera> _quadCamera;
    Engine::Ref<IVideoMaker> _videoMaker;
    // Hidden when the handler is created and when a recording ends.
    Engine::Ref<Engine::SceneObject> _createVideoLoaderImage;

    // A square screenshot of the finished preview; null when it could not be taken.
    Engine::Task<std::shared_ptr<Engine::Texture2D>> GetScreenShootTexture(int resolution);
    Engine::Task<void> ShareImageAsync();
    // onShareEndAction runs once the recording is done, shared or not.
    void ShareVideo(std::function<void()> onShareEndAction);

    void Awake() override;

private:
    void OnEndRecord();
    void OnCreateVideoComplete(const std::string& path);
    void Share(const std::string& path, const std::string& shareType);

    Engine::Ref<Analytics::IAnalyticsManager> _analyticsService;
    std::function<void()> _onShareEndAction;
    Engine::SubscriptionId _endRecordSubscription = 0;
};

}  // namespace Tintora::Coloring
