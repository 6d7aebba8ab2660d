#pragma once
// The version audit of start-up: the running app's version against the store's minimum and
// released versions of the project settings. Lower than the minimum, the hard update popup
// shows and the service never reports loaded, so start-up stops at the next wait marker; lower
// than the released version, the soft popup shows and loading ends when it is answered;
// otherwise loading ends at once. A version text that is no version, missing project settings
// or a popup that can't be shown end loading with an error log: start-up never hangs on them.

#include <string>

#include "core/services/Service.h"
#include "engine/tasks/Task.h"

namespace Tintora::Support {

enum class VersionVerdict { UpToDate, SoftUpdate, HardUpdate, Unknown };

class AuditClientVersionService final : public Core::Service {
    TINTORA_LOCATOR_CLASS(Tintora::Support::AuditClientVersionService)
    TINTORA_SERVICE_BIND(Tintora::Support::AuditClientVersionService)
public:
    static constexpr const char* LogPrefix = "AuditClientVersionService: ";

    // Unknown (with an error log naming the text) when any of the three is no version.
    static VersionVerdict Judge(const std::string& appVersion, const std::string& minimum, const std::string& released);

    void Load() override;

    bool PopupShown() const { return _popupShown; }

private:
    Engine::Task<void> ShowUpdatePopup(bool isHardUpdate);
    void Complete();

    bool _popupShown = false;
};

}  // namespace Tintora::Support
