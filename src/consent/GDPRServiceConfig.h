#pragma once
// The terms gate's configuration: the terms version the player must have accepted and the age
// toggle of the terms popup (1 means yes).

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Consent {

struct GDPRServiceConfig : Core::ServiceConfig {
    int versionTos = 0;
    int eighteenToggleActive = 0;
    int eighteenToggleChecked = 0;
    TINTORA_RECORD(GDPRServiceConfig, RemoteVarID, versionTos, eighteenToggleActive, eighteenToggleChecked)
};

}  // namespace Tintora::Consent
