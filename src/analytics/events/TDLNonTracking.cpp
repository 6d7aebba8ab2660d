/*
 * Carries out the privacy requests and still opens a session at the start. What was already done
 * is read from the stored privacy keys, so it holds across restarts.
 */
#include "analytics/events/TDLNonTracking.h"

#include <utility>

#include "analytics/events/PrivacyKeys.h"
#include "engine/io/Preferences.h"

namespace Tintora::TintoraDL {
TDLNonTracking::TDLNonTracking(INonTrackingHost& host, std::shared_ptr<ForgetMeRequest> forgetMe,
                               std::shared_ptr<IEventLibraryLog> log)
    : _host(host), _forgetMe(std::move(forgetMe)), _log(std::move(log)) {}

void TDLNonTracking::StartSDK(bool /*newPlayer*/) {
    _started = true;
    _host.NewSession();
    // A forget-me that was asked for but not yet marked as done is requested again at each start.
    if (PrivacyKeys::IsSet(PrivacyKeys::ForgetMe) && !PrivacyKeys::IsSet(PrivacyKeys::Forgotten)) ForgetMe();
}

void TDLNonTracking::ForgetMe() { _forgetMe->ForgetMe(_host.ForgetMeFieldsNow()); }

void TDLNonTracking::StopTrackingMe() {
    const std::string userId = _host.ForgetMeFieldsNow().userID;
    // Forgotten outranks stop-tracking: for a forgotten player the stop key is left unwritten.
    if (PrivacyKeys::IsSet(PrivacyKeys::Forgotten)) {
        _log->LogDebug("Already forgotten user " + userId);
        return;
    }
    if (PrivacyKeys::IsSet(PrivacyKeys::StopTrackingMe)) {
        _log->LogDebug("Already stopped tracking user " + userId);
        return;
    }
    _log->LogDebug(" Stopped Tracking " + userId);
    Engine::Preferences::SetInt(PrivacyKeys::StopTrackingMe, PrivacyKeys::Set);
}

}  // namespace Tintora::TintoraDL
