#pragma once
// What the game asks of the sound-effects service. The presentation subsystem implements it;
// callers look it up under this interface and cope with its absence.

#include <string>

#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Engine {
class AudioSource;
}

namespace Tintora::Presentation {

// The ids of the effects the game plays (the sound service's configuration maps them to clips).
namespace SoundIds {
inline constexpr const char* Tap = "tap";
inline constexpr const char* Fill = "fill";
inline constexpr const char* ColorDone = "color_done";
inline constexpr const char* PictureDone = "picture_done";
inline constexpr const char* PopupOpen = "popup_open";
inline constexpr const char* PopupClose = "popup_close";
inline constexpr const char* Coins = "coins";
}  // namespace SoundIds

// The mixer triggers the interface fires (the sound service's table maps them to snapshots); the
// effects played through PlaySound fire the trigger of their id too.
namespace SnapshotTriggers {
inline constexpr const char* PopupOpened = "popup_opened";
inline constexpr const char* PopupsClosed = "popups_closed";
}  // namespace SnapshotTriggers

// The settings popup's switch for effects, a prefab by address.
inline constexpr const char* SettingsSoundToggleAddress = "Buttons/SoundToggle";

class ISoundService : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::Presentation::ISoundService)
public:
    virtual Engine::EventSource<>& OnSoundsPreloadComplete() = 0;
    // The last preload ended and was not unloaded since.
    virtual bool AllSoundsPreloadComplete() const = 0;
    virtual void UnloadLoadedSounds() = 0;
    virtual void PreloadSounds() = 0;
    virtual std::string SaveId() const = 0;
    virtual bool IsSoundToogle() const = 0;
    // The source the effect plays on, or null (too many playing, effects off, unknown id).
    virtual Engine::AudioSource* Play(const std::string& id) = 0;
    virtual Engine::AudioSource* Play(const std::string& id, bool loop, float playDelay) = 0;
    // Plays the configured clip once on the shared one-shot source, uncounted.
    virtual void PlayOneShot(const std::string& id) = 0;
    // Stops every playing and looping sound of the id.
    virtual void Stop(const std::string& id) = 0;
    virtual void SetSoundToogle(bool enable) = 0;
    virtual void MuteSound(const std::string& id, bool mute) = 0;
    // constId + "_" + the next number of a random draw of min..min+max-1 kept per constId.
    virtual std::string GetSoundIdWithRandomCount(const std::string& constId, int min, int max) = 0;
    // constId + "_" + the next number of a looping counter min..max kept per constId.
    virtual std::string GetSoundIdWithSequentialCount(const std::string& constId, int min, int max, bool reset) = 0;
    virtual void TriggerSnapshot(const std::string& triggerEvent) = 0;
    virtual void RevertTriggerSnapshot(const std::string& revertTriggerEvent) = 0;
};

// Plays the effect when a sound service is bound and loaded, and fires the mixer trigger of the
// same name (none configured: nothing); nothing without a loaded service.
void PlaySound(const char* id);

}  // namespace Tintora::Presentation
