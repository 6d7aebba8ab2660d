/*
 * Turns place events and player input into progress through one tutorial. Entering a picture
 * subscribes to colour clicks, zoom and progress changes, and each handler passes its own step tag
 * to Done, which completes that step only when it is current. Leaving the picture, disabling the
 * component or completing the last step drops these subscriptions. The tutorial is looked up again
 * for each event rather than stored, because the service removes it on completion.
 */
#include "progression/tutorial/firstpicture/FirstPictureTutorial.h"

#include "coloring/ICameraController.h"
#include "coloring/IColoringGameFieldController.h"
#include "core/contracts/PlaceEvents.h"
#include "core/events/EventsManager.h"
#include "core/services/ServiceLocator.h"
#include "progression/tutorial/TutorialContentObject.h"
#include "progression/tutorial/TutorialContentService.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialNames.h"

namespace Tintora::Progression {

namespace Names = FirstPictureTutorialNames;

void FirstPictureTutorial::OnEnable() {
    Core::EventsManager::Instance().Subscribe<PLACE>(PlaceEvents::Reached, *this, &FirstPictureTutorial::OnPlaceReached);
}

void FirstPictureTutorial::OnDisable() {
    Core::EventsManager::Instance().UnSubscribe<PLACE>(PlaceEvents::Reached, *this, &FirstPictureTutorial::OnPlaceReached);
    // The component can be disabled in the middle of a picture, so the subscriptions made by
    // WatchPlayer must end here too.
    StopWatching();
}

TutorialContentService* FirstPictureTutorial::Service() const { return GetComponent<TutorialContentService>(); }

TutorialContentObject* FirstPictureTutorial::Tutorial() const {
    const TutorialContentService* service = Service();
    TutorialContentObject* tutorial = service ? service->FindTutorial(Names::TutorialId) : nullptr;
    // A tutorial that is not active counts as none, so callers need one null check for every case.
    return tutorial && tutorial->TutorialActive() ? tutorial : nullptr;
}

void FirstPictureTutorial::OnPlaceReached(PLACE place) {
    switch (place) {
        case PLACE::EnterContent: StartOnPicture(); break;
        case PLACE::Lobby:
        case PLACE::PatternCompleted: LeavePicture(); break;
        default: break;
    }
}

void FirstPictureTutorial::StartOnPicture() {
    const TutorialContentObject* tutorial = Tutorial();
    if (!tutorial) return;
    WatchPlayer();
    // Passing the current tag resumes where the player stopped instead of at the first step.
    // Service() is not null here, since Tutorial() found its result through it.
    Service()->ShowTutorial(Names::TutorialId, tutorial->CurretnStepTeg());
}

void FirstPictureTutorial::LeavePicture() {
    // Runs before the lookup, because the subscriptions must go even when the tutorial can no
    // longer be found.
    StopWatching();
    if (TutorialContentObject* tutorial = Tutorial()) tutorial->HideCurrentTutorialView(true, true);
}

void FirstPictureTutorial::WatchPlayer() {
    // Entering again without leaving would otherwise subscribe twice and overwrite the ids needed
    // to unsubscribe.
    StopWatching();
    if (auto* field = Core::ServiceLocator::Get<Coloring::IColoringGameFieldController>(true)) {
        _field = field;
        _colorSubscription = field->OnClickColorView().Subscribe([this](int) { Done(Names::PickColorStep); });
    }
    if (auto* camera = Core::ServiceLocator::Get<Coloring::ICameraController>(true)) {
        _camera = camera;
        _zoomSubscription = camera->ZoomEvent().Subscribe([this](float) { Done(Names::ZoomStep); });
    }
    Core::EventsManager::Instance().Subscribe<float>(ProgressEvents::ProgressChanged, *this,
                                                     &FirstPictureTutorial::OnProgressChanged);
    _watchingProgress = true;
}

void FirstPictureTutorial::StopWatching() {
    if (Coloring::IColoringGameFieldController* field = _field.Get()) field->OnClickColorView().Unsubscribe(_colorSubscription);
    if (Coloring::ICameraController* camera = _camera.Get()) camera->ZoomEvent().Unsubscribe(_zoomSubscription);
    // With the references and the flag reset, a repeated call finds nothing to undo, so every exit
    // path may call this.
    _field.Reset();
    _camera.Reset();
    if (_watchingProgress) {
        Core::EventsManager::Instance().UnSubscribe<float>(ProgressEvents::ProgressChanged, *this,
                                                           &FirstPictureTutorial::OnProgressChanged);
        _watchingProgress = false;
    }
}

// The amount is ignored; any progress change counts as a filled segment.
void FirstPictureTutorial::OnProgressChanged(float /*progress*/) { Done(Names::FillSegmentStep); }

void FirstPictureTutorial::Done(const char* stepTeg) {
    const TutorialContentObject* tutorial = Tutorial();
    // Input for another step is dropped, not remembered: a zoom while "PickColor" is current does
    // nothing, and the player must zoom again once "Zoom" is current.
    if (!tutorial || tutorial->CurretnStepTeg() != stepTeg) return;
    // Read before completing, because completing the last step removes the tutorial and the
    // pointer must not be used afterwards.
    const bool last = tutorial->CurrentStepId() == tutorial->LastStepId();
    Service()->CompleteTutorial(Names::TutorialId, stepTeg);
    if (last) StopWatching();
}

}  // namespace Tintora::Progression
