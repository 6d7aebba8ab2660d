#pragma once
// The consent gate's configuration: nothing the gate consults beyond the remote variable name.

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Consent {

struct UsercentricsConsentServiceConfig : Core::ServiceConfig {
    TINTORA_RECORD(UsercentricsConsentServiceConfig, RemoteVarID)
};

}  // namespace Tintora::Consent
