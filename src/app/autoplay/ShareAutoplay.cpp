/*
 * Shares the finished picture by tapping through the completion popup, first as an image and then
 * as a video if one is offered. Step counts the frames and StepKind does the work of the current
 * stage: tap the share button, choose the kind if there is a panel, then watch the outbox. A share
 * counts as arrived when the number of files with its extension rises. Next then restarts the
 * stages for the video or ends the run.
 */
#include "app/autoplay/ShareAutoplay.h"

#include <filesystem>
#include <system_error>

#include "app/autoplay/ScreenReach.h"
#include "coloring/complete/PopupContentComplete.h"
#include "coloring/share/ContentShareView.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/io/PersistentFolder.h"
#include "engine/ui/Button.h"

namespace Tintora::App {
namespace {

// The files of the outbox with the extension.
int OutboxFiles(const char* extension) {
    const auto folder = Engine::PersistentFolder::Resolve("Outbox");
    std::error_code error;
    // A folder that does not exist yet counts as zero files, so the first one to appear still
    // raises the count.
    if (!folder || !std::filesystem::is_directory(*folder, error)) return 0;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (entry.path().extension() == extension) ++count;
    }
    return count;
}

}  // namespace

bool ShareAutoplay::Step(Engine::Loop& loop, const Coloring::PopupContentComplete& popup) {
    if (_step == Stage::Done) return false;
    // Open, Choose and Wait of one kind share this count, and Next resets it, so the video gets a
    // full allowance of its own. The 3001st call of a kind gives up.
    ++_frames;
    if (_frames > MaxWaitFrames) {
        GiveUp("not shared within " + std::to_string(MaxWaitFrames) + " frames");
        return false;
    }
    return StepKind(loop, popup);
}

bool ShareAutoplay::StepKind(Engine::Loop& loop, const Coloring::PopupContentComplete& popup) {
    const Coloring::ContentShareHandler* handler = popup._contentShareHandler.Get();
    const Coloring::ContentShareView* view = handler ? handler->GetComponent<Coloring::ContentShareView>() : nullptr;
    if (!view) {
        GiveUp("the popup has no share button");
        return false;
    }
    const char* extension = _kind == Kind::Image ? ImageExtension : VideoExtension;
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    switch (_step) {
        case Stage::Open:
            // Retaken on each try until the tap succeeds, so files from earlier runs are in the
            // baseline. With 2 images there before, the wait ends at 3.
            _outboxBefore = OutboxFiles(extension);
            if (TapShownButton(_input, events, view->_shareBtn.Get())) {
                Engine::Log::Info(std::string("Autoplay: sharing the finished picture's ") +
                                  (_kind == Kind::Image ? "image" : "video"));
                // With one kind only, the share button shares it at once.
                _step = view->_sharePanel ? Stage::Choose : Stage::Wait;
            }
            return true;
        case Stage::Choose: {
            const Engine::UI::Button* choice = _kind == Kind::Image ? view->_shareImageBtn.Get() : view->_shareVideoBtn.Get();
            // A choice that cannot be pressed yet leaves the stage as it is, and the next call
            // tries again.
            if (TapShownButton(_input, events, choice)) _step = Stage::Wait;
            return true;
        }
        case Stage::Wait:
            if (OutboxFiles(extension) > _outboxBefore) Next(view->_shareVideo);
            return true;
        case Stage::Done: return false;
    }
    return false;
}

void ShareAutoplay::Next(bool videoOffered) {
    _frames = 0;
    if (_kind == Kind::Image) {
        _shared = "image";
        if (!videoOffered) {
            _step = Stage::Done;
            Engine::Log::Info("Autoplay: the finished picture's image is in the outbox (the popup offers no video)");
            return;
        }
        _kind = Kind::Video;
        // Going back to Open also takes a new baseline, now for the video's extension.
        _step = Stage::Open;
        return;
    }
    _shared = "image and video";
    _step = Stage::Done;
    Engine::Log::Info("Autoplay: the finished picture's image and video are in the outbox");
}

// Leaves _shared alone: if the video is given up after the image arrived, Shared() still says
// "image".
void ShareAutoplay::GiveUp(const std::string& why) {
    Engine::Log::Warning("Autoplay: sharing the finished picture given up: " + why);
    _step = Stage::Done;
}

}  // namespace Tintora::App
