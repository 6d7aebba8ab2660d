/*
 * Sends the player from the support button either to a web form or to a prepared mail. Start
 * launches a routine that waits for the project settings, and TakeSettings then fills the address
 * and subject and sets Inited, which a press checks first. The mail body is put together at the
 * press, so it carries the log as it is at that moment. The send event is reported on both ways.
 */
#include "services/support/mail/SupportEmailButton.h"

#include "core/constants/StoreConstants.h"
#include "core/links/UrlUtils.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "services/support/DeviceDescription.h"
#include "services/support/ProjectConfig.h"
#include "services/support/logs/IDebugLogHandler.h"
#include "services/support/mail/EmailUtil.h"
#include "platform/DeviceIdentity.h"

namespace Tintora::Support {
namespace {

// Treats settings that are bound but not loaded like missing ones, so callers have a single null
// test.
ProjectConfig* LoadedProjectConfig() {
    ProjectConfig* project = Core::ServiceLocator::Get<ProjectConfig>(true);
    return project && project->IsLoaded() ? project : nullptr;
}

// UTF-8 bytes after a character's first have the top bits 10. In "é" (C3 A9), A9 & C0 gives 80 and
// matches; C3 & C0 gives C0 and does not.
constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void SupportEmailButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    ButtonClickListener::Start();
    StartRoutine(Initialise());
}

Engine::Routine SupportEmailButton::Initialise() {
    while (!LoadedProjectConfig()) co_await Engine::WaitForRealSeconds{LookUpIntervalSeconds};
    TakeSettings();
}

void SupportEmailButton::TakeSettings() {
    // Dereferenced without a test: Initialise calls this right after its loop saw loaded settings,
    // with no wait in between. Another caller would have to ensure the same.
    const ProjectConfig& project = *LoadedProjectConfig();
    // An empty address in the settings keeps the value the field already has.
    if (std::string email = project.SupportEmail(); !email.empty()) SupportEmail = std::move(email);
    if (!project.ProjectCode().empty()) {
        // A project code replaces even a subject that is already set; the product name below is
        // used when both are empty.
        MailTheme = "Support " + project.ProjectCode();
    } else if (MailTheme.empty()) {
        MailTheme = Core::Platform::CurrentDeviceIdentity().ProductName();
    }
    Inited = true;
}

bool SupportEmailButton::UsesSupportForm(STORE store, std::string_view supportForm) {
    // Both conditions are needed: a desktop store without a form address falls back to the mail.
    return (store == STORE::WindowsStore || store == STORE::MacStore) && !supportForm.empty();
}

std::string SupportEmailButton::LastCharacters(std::string_view text, int maxChars) {
    if (maxChars <= 0) return {};
    size_t start = text.size();
    int taken = 0;
    // Walks back from the end, one whole character a turn, so the cut never splits well-formed
    // UTF-8. For "aé" (61 C3 A9) and maxChars 1, start goes from 3 to 2, skips the continuation
    // byte to 1, and the result is "é".
    while (start > 0 && taken < maxChars) {
        --start;
        while (start > 0 && IsContinuationByte(text[start])) --start;
        ++taken;
    }
    return std::string(text.substr(start));
}

std::string SupportEmailButton::GetDefaultDeviceInfo() const {
    const DeviceDescription device = DeviceDescription::Current();
    return Engine::Format(DeviceBlockFormat, device.productName, device.deviceModel, device.operatingSystem,
                          device.appVersion, device.deviceUniqueIdentifier);
}

std::string SupportEmailButton::MailBody() const {
    std::string body = GetDefaultDeviceInfo();
    const ProjectConfig* project = LoadedProjectConfig();
    const auto* logs = Core::ServiceLocator::Get<IDebugLogHandler>(true);
    if (project && project->IncludeLogs() && logs) {
        // The limit applies to the log alone; the device block before it stays whole. The tail is
        // kept, so the newest lines survive the cut.
        body += LastCharacters(logs->GetLogAsString(project->LogInfo(), project->LogWarnings(), project->LogError(),
                                                    project->LogException()),
                               _maxCharsInLog);
    }
    return body;
}

void SupportEmailButton::OnButtonClick() {
    if (!Inited) {
        Engine::Log::Warning("SupportEmailButton not inited yet", this);
        return;
    }
    const ProjectConfig* project = LoadedProjectConfig();
    // Settings that are gone by now give an empty form, which leads to the mail with the address
    // taken earlier.
    const std::string form = project ? project->SupportForm() : std::string();
    if (UsesSupportForm(StoreConstants::GetCurrentStore(), form)) {
        Core::UrlUtils::OpenURL(form);
    } else {
        EmailUtil::SendEmail(SupportEmail, MailTheme, MailBody());
    }
    // Looked up again at each press, since the manager may not have been there at Start.
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) analytics->CustomEvent(SendEvent, 0, {});
}

}  // namespace Tintora::Support
