#pragma once
// The terms gate: until the player has accepted the configured terms version (kept in the
// preference "VERSION_TOS", 0 when absent), its load shows the terms popup and waits for the
// accept press, which stores the version; then it raises GDPRAcceptedEvent and ends its loading.
// A terms popup that can't be shown is logged and ends the gate without storing an acceptance,
// so start-up goes on and the next start asks again.

#include "consent/GDPRServiceConfig.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Consent {

class GDPRService final : public Core::ServiceWithConfig<GDPRServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Consent::GDPRService)
    TINTORA_SERVICE_BIND(Tintora::Consent::GDPRService)
    TINTORA_INJECT_SERVICES(GDPRService, Core::ServiceWithConfig<GDPRServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_popupsManager))
public:
    static constexpr const char* VersionTosKey = "VERSION_TOS";

    static Engine::EventSource<>& GDPRAcceptedEvent();
    static Engine::EventSource<>& UserForgetedEvent();
    // The same erasure as the consent gate's, raising this gate's own event.
    static Engine::Task<void> ForgetMe();

    void Load() override;
    bool TermsAccepted() const;

private:
    void ShowTerms();
    void AcceptTerms();
    void Complete();

    Engine::Ref<UI::IPopupsManager> _popupsManager;
    bool _completed = false;
};

}  // namespace Tintora::Consent
