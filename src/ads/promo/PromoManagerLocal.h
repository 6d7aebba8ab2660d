#pragma once
// The promo scheduler. A placement check collects every promo configured for the place whose
// show conditions hold (PromoShowConditions), sorts them by priority and shows them one at a time:
// the first at once, each next one when the popups manager reports all popups closed, at most
// MaxPromoShowCount per check. The promo id ShowAdsPromoID stands for an interstitial ad of the
// place, shown through the ads service in its turn. What the manager remembers per promo (first
// show, completions) is in the save object "promo" and feeds back into the conditions.
//
// The manager checks PLACE::NewLoading on the first run and PLACE::Loading on later ones as it
// loads, and PLACE::Expand when the app returns after a long pause. Promos with a custom condition
// get it from the template their config names, made once the manager has loaded.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/promo/PromoManagerLocalConfig.h"
#include "ads/promo/PromoSaveVO.h"
#include "ads/promo/PromoShowConditions.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IPromoManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {

class PromoManagerLocal final : public Core::ServiceWithConfig<PromoManagerLocalConfig>, public IPromoManager {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::PromoManagerLocal)
    TINTORA_SERVICE_BIND(Tintora::Ads::IPromoManager)
    TINTORA_INJECT_SERVICES(PromoManagerLocal, Core::ServiceWithConfig<PromoManagerLocalConfig>,
                            TINTORA_INJECT_PRIVATE(_popupsManager), TINTORA_INJECT_PRIVATE(_saveService),
                            TINTORA_INJECT_PRIVATE(_analyticsManager), TINTORA_INJECT_PRIVATE(_adsManager),
                            TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    PromoManagerLocal();

    void Load() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    Engine::DateTime InstallDate() override;
    void CheckPromoPlacement(PLACE placement) override;
    void CompletePromo(const PromoConfig& config) override;
    std::vector<PromoConfig> GetAllPromoMainBanners() const override;
    std::vector<PromoConfig> GetAllPromoShopBanners() const override;
    std::optional<PromoConfig> GetPromoConfigByID(const std::string& promoID) const override;
    Engine::DateTime GetPromoEndDate(const PromoConfig& config) const override;
    bool IsPromoCanBeShowed(const PromoConfig& config) const override;
    void ResetCompleteCounterByID(const std::string& promoID) override;
    void ShowPromo(const std::string& promoID) override;
    void ShowPromo(const PromoConfig& config) override;

    // Shows the next promo of the current check's queue whose conditions still hold.
    void NextPromoInQueue();
    // The first failing show condition's text; empty when the promo may show.
    std::string IsPromoCanBeShowedReason(const PromoConfig& config) const;

    const PromoSaveVO& SaveVO() const { return _saveVO; }
    // The ids waiting in the current check's queue, the next one last.
    std::vector<std::string> QueuedIds() const;
    const std::vector<std::string>& ShowedInThisSession() const { return _showedInThisSession; }
    // A promo's popup was asked for and is not shown, discarded or failed yet.
    bool IsPromoPopupLoading() const { return _promoPopupShow.IsValid() && !_promoPopupShow.IsCompleted(); }

private:
    void ReadSave();
    void OnAllPopupsClosed() { NextPromoInQueue(); }
    // Queue of a check: the promos of the place that may show, in config order.
    void FillQueue(PLACE placement);
    bool IsQueuedAt(const PromoConfig& config, PLACE placement);
    void ShowInterstitialPromo(const PromoConfig& config);
    void ShowPopupPromo(const PromoConfig& config);
    void OnPromoPopupMade(const PromoConfig& config, UI::Popup& popup);
    void ResetCompleteCounters();
    void InitCustomPromoBehaviors();
    void MakeCustomBehavior(const PromoConfig& config);
    PromoFacts FactsFor(const PromoConfig& config) const;
    // The last config of the id; null when there is none.
    const PromoConfig* FindConfig(std::string_view promoID) const;
    // The install moment, read from the save on first use and kept for the run.
    Engine::DateTime ReadInstallDate() const;
    static bool IsReadableInstallDate(std::string_view text);
    void SendPromoEvent(const char* eventName, const PromoConfig& config);
    std::vector<PromoConfig> BannerList(std::string PromoConfig::*banner) const;

    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<IAdsManager> _adsManager;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;

    mutable std::optional<Engine::DateTime> _installDate;
    std::vector<std::string> _showedInThisSession;
    std::vector<PromoConfig> _promosShowQueue;
    // Testing the conditions may end a promo's start date (its repeat interval passed).
    mutable PromoSaveVO _saveVO;
    int _promoShowCount = 0;
    PLACE _promoShowPlacement{};
    Engine::DateTime _expandTimeOut;
    std::optional<std::string> _lastShownPromo;
    std::map<std::string, Engine::Ref<IPromoCustomBehavior>> _customBehaviors;
    Engine::SubscriptionId _allClosedSubscription = 0;
    Engine::Task<void> _promoPopupShow;
};

}  // namespace Tintora::Ads
