#pragma once
// The offer-wall adapters as a build without their provider's library has them: each logs that
// the library is missing when it is started or asked to open its wall, and does nothing else. Neither
// has offers (a wall that can't open reports none), neither raises a notice or calls a window
// callback. The provider settings are the template's data, kept for a build with the library;
// nothing here reads them.

#include <string>

#include "ads/offers/IOfferPlatform.h"
#include "engine/Component.h"

namespace Tintora::Ads {

class OfferPlatformStub : public Engine::Component, public IOfferPlatform {
public:
    bool IsOfferAvailable() const override { return false; }
    void Init(bool useBackendRewards) override;
    void ShowOffersWindow(Callback showCallback, Callback closeCallback, Callback errorCallback) override;

protected:
    explicit OfferPlatformStub(const char* missingLibraryWarning) : _missingLibraryWarning(missingLibraryWarning) {}

private:
    const char* _missingLibraryWarning;
};

class OfferPlatformFyber final : public OfferPlatformStub {
public:
    static constexpr const char* MissingLibraryWarning =
        "OfferPlatformFyber : add SDK_FYBER_OFFER symbol to project settings defines";

    OfferPlatformFyber() : OfferPlatformStub(MissingLibraryWarning) {}

    std::string _appID;
    std::string _securityToken;
    bool _notifyUserOnReward = true;
};

class OfferPlatformMistplay final : public OfferPlatformStub {
public:
    static constexpr const char* MissingLibraryWarning =
        "OfferPlatformMistplay : add SDK_MISTPLAY_OFFER symbol to project settings defines";

    OfferPlatformMistplay() : OfferPlatformStub(MissingLibraryWarning) {}

    std::string _developerKey;
    // The currency a Mistplay reward is paid in.
    std::string _currencyRewardLocal;
};

}  // namespace Tintora::Ads
