/*
 * Plays an effect and fires its mixer trigger through a sound service looked up anew on each call.
 */
#include "core/contracts/ISoundService.h"

#include "core/services/ServiceLocator.h"

namespace Tintora::Presentation {

void PlaySound(const char* id) {
    ISoundService* sound = Core::ServiceLocator::Get<ISoundService>(true);
    if (!sound || !sound->IsLoaded()) return;
    sound->Play(id);
    sound->TriggerSnapshot(id);
}

}  // namespace Tintora::Presentation
