/*
 * Turns interface events into effect ids and mixer triggers for the sound service. Start resolves
 * the services and subscribes; a popups manager or flying icons service that is not there is
 * skipped. The callbacks capture this object, so OnDestroy has to take them back. The sound
 * service is checked again at each event, so a cue raised before it has loaded is dropped, not
 * played later.
 */
#include "presentation/sound/UiSoundCues.h"

#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/ui/UiSystem.h"

namespace Tintora::Presentation {

void UiSoundCues::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    _clicks = OwnerLoop().Ui().ButtonClicked().Subscribe([this](Engine::UI::Button&) { Play(SoundIds::Tap); });
    if (UI::IPopupsManager* popups = _popups.Get()) {
        _opened = popups->PopupOpenedEvent().Subscribe([this] {
            Play(SoundIds::PopupOpen);
            if (ISoundService* sound = LoadedSound()) sound->TriggerSnapshot(SnapshotTriggers::PopupOpened);
        });
        _closed = popups->PopupsAllClosedEvent().Subscribe([this] {
            Play(SoundIds::PopupClose);
            if (ISoundService* sound = LoadedSound()) sound->RevertTriggerSnapshot(SnapshotTriggers::PopupsClosed);
        });
    }
    if (UI::IIconsFlyService* flights = _iconsFly.Get()) {
        _flown = flights->IconsFinishedFlyingEvent().Subscribe([this] { Play(SoundIds::Coins); });
    }
}

void UiSoundCues::OnDestroy() {
    OwnerLoop().Ui().ButtonClicked().Unsubscribe(_clicks);
    if (UI::IPopupsManager* popups = _popups.Get()) {
        popups->PopupOpenedEvent().Unsubscribe(_opened);
        popups->PopupsAllClosedEvent().Unsubscribe(_closed);
    }
    if (UI::IIconsFlyService* flights = _iconsFly.Get()) flights->IconsFinishedFlyingEvent().Unsubscribe(_flown);
}

// Null both when no service is bound and while the bound one is still loading, so callers need a
// single check.
ISoundService* UiSoundCues::LoadedSound() const {
    ISoundService* sound = _sound.Get();
    return sound && sound->IsLoaded() ? sound : nullptr;
}

void UiSoundCues::Play(const char* id) const {
    if (ISoundService* sound = LoadedSound()) sound->Play(id);
}

}  // namespace Tintora::Presentation
