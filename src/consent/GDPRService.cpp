/*
 * Compares the stored terms version with the configured one at load, and shows the popup when it
 * is too low. An earlier acceptance, a new one and a popup that can't be shown all meet in
 * Complete, which raises the accepted event before it ends the loading.
 */
#include "consent/GDPRService.h"

#include "consent/ForgetMe.h"
#include "consent/GDPRPopup.h"
#include "consent/GateEvents.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/io/Preferences.h"

namespace Tintora::Consent {

Engine::EventSource<>& GDPRService::GDPRAcceptedEvent() { return RunGateEvents().gdprAccepted; }

Engine::EventSource<>& GDPRService::UserForgetedEvent() { return RunGateEvents().gdprForgeted; }

Engine::Task<void> GDPRService::ForgetMe() { return ForgetPlayer(UserForgetedEvent()); }

void GDPRService::Load() {
    Engine::Log::Info("GDPRService Load");
    LoadServiceConfig();
    if (TermsAccepted()) {
        Complete();
        return;
    }
    ShowTerms();
}

// With 3 configured, a stored 2 asks again while a stored 3 or 4 passes. A configured 0 passes
// even for a new player, whose missing preference reads as 0.
bool GDPRService::TermsAccepted() const { return Engine::Preferences::GetInt(VersionTosKey, 0) >= Config().versionTos; }

void GDPRService::ShowTerms() {
    UI::IPopupsManager* popups = _popupsManager.Get();
    GDPRPopup* popup = popups ? popups->ShowPopup<GDPRPopup>(POPUP::GDPR, UI::PopupShow::STACK) : nullptr;
    if (!popup) {
        Engine::Log::Error("GDPRService: the terms popup can't be shown; the terms are asked again at the next start", this);
        Complete();
        return;
    }
    // The popup keeps the callback and may outlive the service, so it holds a Ref and does nothing
    // once the service is gone.
    const Engine::Ref<GDPRService> self = this;
    popup->Init(
        [self] {
            if (GDPRService* service = self.Get()) service->AcceptTerms();
        },
        Config().eighteenToggleActive, Config().eighteenToggleChecked);
}

void GDPRService::AcceptTerms() {
    Engine::Preferences::SetInt(VersionTosKey, Config().versionTos);
    // A failed write is logged but doesn't hold the player back: the gate still completes.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("GDPRService: the accepted terms version can't be written: " + saved.error, this);
    }
    Complete();
}

void GDPRService::Complete() {
    if (_completed) return;
    // Set before the event, so a listener that leads back here can't raise it again or end the
    // loading twice.
    _completed = true;
    GDPRAcceptedEvent().Raise();
    ServiceLoadingComplete();
}

}  // namespace Tintora::Consent
