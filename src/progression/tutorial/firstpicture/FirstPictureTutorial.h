#pragma once
// Runs the first picture's tutorial beside the tutorial service: when a picture opens while the
// tutorial is not done, its current step shows over the colouring screen, and each step completes
// when the player does what it shows: a colour picked on the palette, a segment filled, the
// picture zoomed. Back in the lobby (or once the picture is finished) the step's view goes, to
// show again with the next picture. Completing the last step, or the skip button, records the
// tutorial done.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Coloring {
class ICameraController;
class IColoringGameFieldController;
}  // namespace Tintora::Coloring

namespace Tintora::Progression {

class TutorialContentObject;
class TutorialContentService;

class FirstPictureTutorial final : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlaceReached(PLACE place);
    void OnProgressChanged(float progress);
    void StartOnPicture();
    void LeavePicture();
    // Completes the step when it is the current one.
    void Done(const char* stepTeg);
    TutorialContentService* Service() const;
    TutorialContentObject* Tutorial() const;
    void WatchPlayer();
    void StopWatching();

    Engine::Ref<Coloring::IColoringGameFieldController> _field;
    Engine::Ref<Coloring::ICameraController> _camera;
    Engine::SubscriptionId _colorSubscription = 0;
    Engine::SubscriptionId _zoomSubscription = 0;
    bool _watchingProgress = false;
};

}  // namespace Tintora::Progression
