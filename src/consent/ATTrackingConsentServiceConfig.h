#pragma once
// The tracking gate's configuration: whether its load runs the tracking check (iPhone only) and
// the POPUP member name of its help popup.

#include <string>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Consent {

struct ATTrackingConsentServiceConfig : Core::ServiceConfig {
    bool AskConfirmOnServiceLoad = false;
    std::string ConfirmPopupName;
    TINTORA_RECORD(ATTrackingConsentServiceConfig, RemoteVarID, AskConfirmOnServiceLoad, ConfirmPopupName)
};

}  // namespace Tintora::Consent
