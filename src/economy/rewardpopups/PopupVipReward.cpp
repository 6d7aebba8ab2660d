/*
 * Lists what a VIP chest gives when the popup is shown and hands out its currency lines when the
 * chest is opened. Show picks the chest, OpenChest uses it without applying, and the resulting
 * data goes to the base popup's ShowReward. The open button then grants from _currentReward, so
 * showing has to come before granting. A preference key decides between the start chest and the
 * daily one, and is deleted with the grant.
 */
#include "economy/rewardpopups/PopupVipReward.h"

#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IRewardGrant.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "economy/items/IItemsService.h"
#include "economy/items/MainItemsConfig.h"
#include "economy/vip/VipDayRewardPromoBehavior.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace Tintora::Economy {
namespace {

// Without a currency ledger the player counts as not a VIP, so the popup closes instead of
// failing.
bool IsVip() {
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    return ledger && ledger->GetCurrency(CURRENCY::Vip) > 0;
}

}  // namespace

void PopupVipReward::Show(const std::any& data) {
    UI::Popup::Show(data);
    if (!IsVip()) {
        Engine::Log::Info("VipRewardPopup: the player is not a VIP; nothing to show", this);
        Close();
        return;
    }
    // The choice is made before the open button deletes the preference key; afterwards the same
    // test would pick the daily chest.
    const std::string itemId = StartRewardPending() ? _itemStartId : _itemId;
    const std::optional<OpenRewardPopupData> shown = OpenChest(itemId);
    if (!shown) {
        Close();
        return;
    }
    ShowReward(*shown);
}

// Only the key's presence counts, its stored value is not read; a template without a start reward
// ignores the key.
bool PopupVipReward::StartRewardPending() const {
    return _hasStartReward && Engine::Preferences::HasKey(START_REWARD_SAVE_KEY);
}

std::optional<OpenRewardPopupData> PopupVipReward::OpenChest(const std::string& itemId) {
    auto* items = Core::ServiceLocator::Get<IItemsService>(true);
    ItemModel* chest = items ? items->GetItem(itemId, MainItemsConfig::ChestGroup) : nullptr;
    if (!chest) {
        Engine::Log::Error("VipRewardPopup:Can't find item: " + itemId, this);
        return std::nullopt;
    }
    // One more chest, used without applying: it lists what it gives and its count is back. The
    // save sees only the count it ends with.
    const Core::SaveWriteHold hold(Core::ServiceLocator::Get<Core::ISaveService>(true));
    // With 0 owned the count goes to 1 and a successful use brings it back to 0; if the use fails
    // it stays at 1, differs from owned and is set back to 0.
    const int owned = chest->Count();
    chest->SetCount(owned + 1);
    OpenRewardPopupData data;
    data.RewardsData = items->UseItem(*chest, false);
    // A chest that could not open keeps the one added: take it back.
    if (chest->Count() != owned) chest->SetCount(owned);
    if (data.RewardsData.CurrencyRewards.empty() && data.RewardsData.ItemRewards.empty()) {
        Engine::Log::Error("VipRewardPopup: the chest " + itemId + " gave nothing to show", this);
        return std::nullopt;
    }
    data.IconPath = chest->GetIconAddress(true);
    data.AdsMultiplier = 0;
    // Collecting only flies the icons, because the open button has already granted the currency
    // lines by then.
    data.CanCollectReward = true;
    data.ShowInterstitialOnClose = false;
    data.SpawnType = OpenRewardPopupData::SpawnTypes::Default;
    data.TitleLocKey = TitleKey;
    return data;
}

void PopupVipReward::OnOpenBtnClick() {
    // The flag is set before the grants and not reset in this class, so further taps on the same
    // popup reach only the base handler and grant nothing more.
    if (!_granted) {
        _granted = true;
        GrantCurrencyLines();
        if (StartRewardPending()) EndStartReward();
        VipDayRewardPromoBehavior::OnGiveReward();
    }
    OpenRewardPopup::OnOpenBtnClick();
}

void PopupVipReward::GrantCurrencyLines() {
    auto* grants = Core::ServiceLocator::Get<IRewardGrant>(true);
    if (!grants) {
        Engine::Log::Error("VipRewardPopup: no reward grant; the VIP reward is not given", this);
        return;
    }
    // Every line of the chest reaches the save in one write.
    const Core::SaveWriteHold hold(Core::ServiceLocator::Get<Core::ISaveService>(true));
    for (const CurrencyReward& line : _currentReward.CurrencyRewards) {
        // One request goes out per line, each carrying that line's own currency id.
        grants->Grant(RewardGrantRequest({line}, REASON::Vip, PLACE::VipDayReward, line.currencyId));
    }
}

void PopupVipReward::EndStartReward() const {
    Engine::Preferences::DeleteKey(START_REWARD_SAVE_KEY);
    // A failed write is only logged; the chest still opens.
    if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved) {
        Engine::Log::Error("VipRewardPopup: the end of the start reward was not saved: " + saved.error, this);
    }
}

}  // namespace Tintora::Economy
