#pragma once
// The popup that sends the player to the place where the app's notifications are switched on
// (the app's page in the system settings on a phone). Init takes the promo that shows it and
// asks the promo manager to show that promo; OpenNativeAppSettings opens the page and, once it
// opened, remembers that under "NotificationPermission".

#include "core/contracts/IPromoManager.h"
#include "ui/popups/Popup.h"

namespace Tintora::Notifications {

class PermissionView final : public UI::Popup {
public:
    static constexpr const char* OpenedPreferenceKey = "NotificationPermission";

    void Init(const Ads::PromoConfig& promoConfig);
    void OpenNativeAppSettings();

    const Ads::PromoConfig& Promo() const { return _promoConfig; }

private:
    Ads::PromoConfig _promoConfig;
};

}  // namespace Tintora::Notifications
