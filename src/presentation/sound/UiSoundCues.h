#pragma once
// The effects of the game's interface, beside the sound service: a tap for every button click,
// a sound when a popup opens and when the last one closes (with the mixer's triggers that duck the
// music while a popup is open, and bring it back), and coins when flying icons arrive.
// It listens to the UI system, the popups manager and the flying icons from its start.

#include "core/contracts/ISoundService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Presentation {

class UiSoundCues final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(UiSoundCues, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_sound),
                            TINTORA_INJECT_PRIVATE(_popups), TINTORA_INJECT_PRIVATE(_iconsFly))
public:
    void Start() override;
    void OnDestroy() override;

private:
    ISoundService* LoadedSound() const;
    void Play(const char* id) const;

    Engine::Ref<ISoundService> _sound;
    Engine::Ref<UI::IPopupsManager> _popups;
    Engine::Ref<UI::IIconsFlyService> _iconsFly;
    Engine::SubscriptionId _clicks = 0;
    Engine::SubscriptionId _opened = 0;
    Engine::SubscriptionId _closed = 0;
    Engine::SubscriptionId _flown = 0;
};

}  // namespace Tintora::Presentation
