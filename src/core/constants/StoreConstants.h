#pragma once
// The store this build is made for, and the address of the app's page in it.

#include <string>
#include <string_view>

#include "core/constants/Constants.h"

namespace Tintora {

class StoreConstants final {
public:
    StoreConstants() = delete;

    // The build's store: Google Play.
    static constexpr STORE CurrentStore = STORE::GooglePlay;
    // The start of an app page's address in that store; the app id follows.
    static constexpr std::string_view StoreAppPagePrefix = "https://play.google.com/store/apps/details?id=";

    static STORE GetCurrentStore() { return CurrentStore; }
    static std::string GetCurrentStoreAppLink(std::string_view appID) {
        return std::string(StoreAppPagePrefix) + std::string(appID);
    }
    // Reviews are written on the app's page.
    static std::string GetCurrentReviewAppLink(std::string_view appID) { return GetCurrentStoreAppLink(appID); }
};

}  // namespace Tintora
