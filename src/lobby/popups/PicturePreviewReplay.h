#pragma once
// The replay of a picture in the picture popups until the colouring core's replay takes its
// place: it shows the picture as it stands on the device (its preview), and a timed replay
// reports its start, its progress and its end over the given seconds (a video recording follows
// those).

#include <memory>

#include "content/IContentLoadService.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "lobby/contracts/PicturePopupServices.h"

namespace Engine::UI {
class RawImage;
}

namespace Tintora::Lobby {

class PicturePreviewReplay : public Engine::Component, public IPictureReplay {
public:
    Engine::Ref<Engine::UI::RawImage> _view;

    void Init(const ContentApp::ContentPtr& picture, ReplayCallbacks callbacks = {}) override;
    void StartAnimation(float seconds) override;
    void ForceEndAnimation() override;
    void StopAnimation() override;
    void OnDestroy() override;

    bool IsPlaying() const { return _playing; }

private:
    Engine::Task<void> ShowPreview(std::string contentID);
    Engine::Routine Play(float seconds);
    void End();

    ReplayCallbacks _callbacks;
    std::string _shownID;
    Engine::RoutineHandle _play;
    bool _playing = false;
};

}  // namespace Tintora::Lobby
