/*
 * Erases the player's data in one coroutine that waits only for the save deletion. Services that
 * aren't bound are skipped, and a failed preference write or save deletion is logged, so neither
 * keeps the quit from being reached.
 */
#include "consent/ForgetMe.h"

#include <exception>

#include "analytics/events/TDLInstance.h"
#include "consent/ConsentAnalytics.h"
#include "consent/UsercentricsConsentService.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "platform/ApplicationQuit.h"
#include "platform/analytics/RunAppsFlyerSdk.h"

namespace Tintora::Consent {
namespace {

void WithdrawAdsConsent() {
    if (auto* gate = Core::ServiceLocator::Get<UsercentricsConsentService>(true)) gate->WithdrawConsent();
}

void ForgetInEventLibrary() {
    if (const auto library = TintoraDL::TDLInstance()) library->ForgetMe();
}

void DeletePreferences() {
    Engine::Preferences::DeleteAll();
    // Written at once, because the application quits at the end of the erasure.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("ForgetMe: the emptied preferences can't be written: " + saved.error);
    }
}

// A deletion that fails is logged; the rest of the erasure and the quit still follow.
Engine::Task<void> DeleteSave() {
    auto* save = Core::ServiceLocator::Get<Core::ISaveService>(true);
    if (!save) co_return;
    try {
        // Both the call and the wait stand inside the try, so an exception from either is logged.
        const Engine::Task<void> deletion = save->DeleteSaveData();
        co_await deletion;
    } catch (const std::exception& exception) {
        Engine::Log::Error("ForgetMe: the save data could not be deleted");
        Engine::Log::Exception(exception);
    }
}

}  // namespace

Engine::Task<void> ForgetPlayer(Engine::EventSource<>& forgotten) {
    // Sent first, while the player's answer still stands: the next step turns it into a refusal,
    // which analytics follows.
    SendConsentEvent(ForgetedEvent);
    WithdrawAdsConsent();
    ForgetInEventLibrary();
    Core::Platform::RunAppsFlyerSdk()->StopSDK(true);
    DeletePreferences();
    const Engine::Task<void> deletion = DeleteSave();
    co_await deletion;
    // Listeners run before the quit is requested. The event is held by reference across the wait
    // above, so it has to outlive this coroutine.
    forgotten.Raise();
    Core::Platform::RunApplicationQuit()->Quit();
}

}  // namespace Tintora::Consent
