/*
 * Compares the running version with two versions from the project settings and holds start-up
 * loading until the outcome is dealt with. Load gets a verdict from Judge and either completes at
 * once or starts the popup task. The soft popup completes loading through the callback given to
 * Init, while the hard one drops that callback, so loading stays open. Paths that can't show a
 * popup end in Complete.
 */
#include "services/support/version/AuditClientVersionService.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "platform/AppVersion.h"
#include "services/support/ProjectConfig.h"
#include "services/support/version/ClientVersion.h"
#include "services/support/version/UpdateClientVersionPopup.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Support {
namespace {

// The second argument names the text in the error, so the log tells which of the three inputs was
// wrong.
std::optional<ClientVersion> ParseOrLog(const std::string& text, const char* what) {
    std::optional<ClientVersion> version = ClientVersion::TryParse(text);
    if (!version) {
        Engine::Log::Error(std::string(AuditClientVersionService::LogPrefix) + what + " '" + text +
                           "' is not a version; the audit is skipped");
    }
    return version;
}

}  // namespace

VersionVerdict AuditClientVersionService::Judge(const std::string& appVersion, const std::string& minimum,
                                                const std::string& released) {
    // All three are parsed before the test below, so each bad text gets its own error, not just
    // the first.
    const auto app = ParseOrLog(appVersion, "the app version");
    const auto lowest = ParseOrLog(minimum, "the minimum version");
    const auto newest = ParseOrLog(released, "the released version");
    if (!app || !lowest || !newest) return VersionVerdict::Unknown;
    // The minimum is tested first, as a version below both must give the hard update. With minimum
    // 1.3 and released 1.5, app 1.2 is a hard update, 1.4 a soft one and 1.5 is up to date.
    if (*app < *lowest) return VersionVerdict::HardUpdate;
    if (*app < *newest) return VersionVerdict::SoftUpdate;
    return VersionVerdict::UpToDate;
}

void AuditClientVersionService::Load() {
    Engine::Log::Info("AuditClientVersionService Load", this);
    const ProjectConfig* project = Core::ServiceLocator::Get<ProjectConfig>();
    if (!project) {
        Engine::Log::Error(std::string(LogPrefix) + "no project settings; the audit is skipped", this);
        Complete();
        return;
    }
    switch (Judge(Core::Platform::CurrentAppVersion(), project->VersionMinimum(), project->VersionReleased())) {
        // Load returns without waiting for the popup; the task itself sees to completing the
        // service.
        case VersionVerdict::HardUpdate: ShowUpdatePopup(true).Forget(); break;
        case VersionVerdict::SoftUpdate: ShowUpdatePopup(false).Forget(); break;
        case VersionVerdict::UpToDate:
        case VersionVerdict::Unknown: Complete(); break;
    }
}

Engine::Task<void> AuditClientVersionService::ShowUpdatePopup(bool isHardUpdate) {
    UI::IPopupsManager* popups = Core::ServiceLocator::Get<UI::IPopupsManager>();
    if (!popups) {
        Engine::Log::Error(std::string(LogPrefix) + "no popups manager to show the update popup", this);
        Complete();
        co_return;
    }
    // The service may be destroyed while the popup call is awaited. The reference is tested before
    // members are touched after the wait and in the callbacks.
    const Engine::Ref<AuditClientVersionService> self(*this);
    bool faulted = false;
    try {
        co_await popups->ShowPopupAsync<UpdateClientVersionPopup>(
            POPUP::Update, UI::PopupShow::STACK, [self, isHardUpdate](UpdateClientVersionPopup& popup) {
                // Set by the popup's set-up callback, so it stays false when the call ends without
                // ever handing over a popup.
                if (self) self->_popupShown = true;
                popup.Init(isHardUpdate, [self] {
                    if (self) self->Complete();
                });
            });
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        faulted = true;
    }
    // The order matters: self comes first because _popupShown is read from the service, which may
    // be gone.
    if (self && (faulted || !_popupShown)) {
        Engine::Log::Error(std::string(LogPrefix) + "the update popup could not be shown", this);
        Complete();
    }
}

void AuditClientVersionService::Complete() { ServiceLoadingComplete(); }

}  // namespace Tintora::Support
