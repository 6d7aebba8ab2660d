/*
 * Logs the warning given at construction whenever the provider is started or its wall requested,
 * and drops the callbacks uncalled.
 */
#include "ads/offers/OfferPlatformStubs.h"

#include "engine/Log.h"

namespace Tintora::Ads {

void OfferPlatformStub::Init(bool /*useBackendRewards*/) { Engine::Log::Warning(_missingLibraryWarning, this); }

void OfferPlatformStub::ShowOffersWindow(Callback /*showCallback*/, Callback /*closeCallback*/,
                                         Callback /*errorCallback*/) {
    Engine::Log::Warning(_missingLibraryWarning, this);
}

}  // namespace Tintora::Ads
