/*
 * Decides whether the button for the last development log is visible, and hands that log's path to
 * the share sheet on a press. Awake starts a routine that looks for the handler frame by frame; a
 * press looks it up anew instead of relying on what the routine found.
 */
#include "services/support/logs/LastLogShareButton.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "platform/ShareSheet.h"
#include "services/support/logs/IDebugLogHandler.h"

namespace Tintora::Support {

void LastLogShareButton::Awake() {
    if (!Engine::Log::IsDebugBuild() && !Engine::Log::IsEditorRun()) {
        GameObject().SetActive(false);
        return;
    }
    // A routine, because the handler may not be bound yet when this object awakes.
    StartRoutine(ShowWhenLogAvailable());
}

Engine::Routine LastLogShareButton::ShowWhenLogAvailable() {
    IDevDebugLogHandler* handler = nullptr;
    while (!(handler = Core::ServiceLocator::Get<IDevDebugLogHandler>(true))) co_await Engine::WaitForNextFrame{};
    // Asked once, when the handler is first found; the visibility is not updated here afterwards.
    GameObject().SetActive(handler->IsLastLogAvailable());
}

void LastLogShareButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    // Asked for at each press, so a handler that went is never used.
    const IDevDebugLogHandler* logHandler = Core::ServiceLocator::Get<IDevDebugLogHandler>(true);
    if (!logHandler) {
        Engine::Log::Error("_logHandler is null", this);
        return;
    }
    const std::string path = logHandler->LastLogPathCombined();
    if (path.empty()) {
        Engine::Log::Error("Can't get file path for log!", this);
        return;
    }
    Core::Platform::CurrentShareSheet().ShareFile(path, "");
}

}  // namespace Tintora::Support
