#pragma once
// What the framework asks of the ads service. Callers look it up under this interface and cope
// with its absence; the ads subsystem implements it.

#include "core/ServiceType.h"

namespace Tintora::Ads {

class IAdsManager {
    TINTORA_BINDABLE(Tintora::Ads::IAdsManager)
public:
    virtual ~IAdsManager() = default;
    // True while a full-screen ad is showing; a flag, read without side effects.
    virtual bool IsAdsShowedNow() const = 0;
};

}  // namespace Tintora::Ads
