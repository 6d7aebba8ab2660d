/*
 * Passes the popup's promo to the promo manager and opens the notification settings, logging
 * failures instead of returning them to the caller.
 */
#include "notifications/PermissionView.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "platform/notifications/RunNotificationSdks.h"

namespace Tintora::Notifications {

void PermissionView::Init(const Ads::PromoConfig& promoConfig) {
    _promoConfig = promoConfig;
    Engine::Log::Warning("<color=olive> new promo config " + promoConfig.PromoID + " </color>", this);
    // The manager is optional; without one the config is still kept for Promo().
    if (Ads::IPromoManager* promos = Core::ServiceLocator::Get<Ads::IPromoManager>(true)) promos->ShowPromo(promoConfig);
}

void PermissionView::OpenNativeAppSettings() {
    const Engine::OperationResult opened = Core::Platform::RunNotificationSettings()->Open();
    if (!opened) {
        Engine::Log::Warning("PermissionView: the notification settings did not open: " + opened.error, this);
        return;
    }
    // Written only after a successful open, so a failed attempt leaves the preference unchanged.
    // If Save then fails, that is just logged, as the page is already open.
    Engine::Preferences::SetInt(OpenedPreferenceKey, 1);
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved.ok) {
        Engine::Log::Warning("PermissionView: preferences not saved: " + saved.error, this);
    }
}

}  // namespace Tintora::Notifications
