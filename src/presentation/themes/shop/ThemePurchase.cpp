/*
 * Carries a theme purchase from the price check to the saved unlock. CanAfford only reads the
 * balance, while PayAndUnlock goes by the result of the spend itself and so does not rely on an
 * earlier CanAfford. Activate is a separate, later step. The ledger and the save service are
 * looked up at each call, and either may be absent.
 */
#include "presentation/themes/shop/ThemePurchase.h"

#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "presentation/themes/engine/SkinsManager.h"

namespace Tintora::Themes::ThemePurchase {

std::optional<CURRENCY> PriceCurrency(const SkinsShopElementConfig& entry) { return entry.CurrencyPrice.CurrencyType(); }

int Balance(const SkinsShopElementConfig& entry) {
    const auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    const std::optional<CURRENCY> currency = PriceCurrency(entry);
    return ledger && currency ? ledger->GetCurrency(currency) : Economy::ICurrencyManager::UnknownBalance;
}

bool CanAfford(const SkinsShopElementConfig& entry) {
    const int balance = Balance(entry);
    // An unknown balance of -1 fails the first test whatever the price. With a balance of 50, a
    // price of 50 passes and 51 does not.
    return balance >= 0 && balance >= entry.CurrencyPrice.count;
}

bool PayAndUnlock(const Theme& theme, int groupId, const SkinsShopElementConfig& entry,
                  const std::function<void()>& bought) {
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    auto* saveService = Core::ServiceLocator::Get<Core::ISaveService>(true);
    const std::optional<CURRENCY> currency = PriceCurrency(entry);
    {
        const Core::SaveWriteHold hold(saveService);
        if (!ledger || !currency ||
            !ledger->RemoveCurrency(currency, entry.CurrencyPrice.count, SpendReason, entry.SkinID, SpendPlace)) {
            Engine::Log::Warning("ThemePurchase: the spend for " + theme.name + " was refused; nothing is given");
            return false;
        }
        // The callback runs after the spend has gone through but before the unlock below, so it
        // must not count on the theme being unlocked yet.
        if (bought) bought();
        SkinsManager::UnlockSkin(theme, groupId);
    }
    // Stands outside the block so that the hold has ended before the write is requested.
    if (saveService) saveService->SaveNow();
    return true;
}

void Activate(const std::string& themeName, int groupId) {
    SkinsManager::SetActiveSkin(themeName, groupId);
    if (auto* saveService = Core::ServiceLocator::Get<Core::ISaveService>(true)) saveService->Save(false);
}

}  // namespace Tintora::Themes::ThemePurchase
