#pragma once
// The daily-bonus week (POPUP::DailyBonusPopup, and POPUP::VipDailyBonusPopup for the VIP
// line): seven day cells of the line it names, the claim button and, when the configuration
// offers it, the doubled claim for a rewarded ad. A claim grants today's rewards through the
// reward-grant path (their icons fly from the cell to the counters), records the day and closes
// the popup once the icons have landed. A failed ad still grants the single claim.

#include <string>
#include <vector>

#include "economy/dailybonus/DailyBonusServiceConfig.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/promo/PromoPopup.h"

namespace Tintora::Economy {

class DailyRewardView;
class IDailyBonusService;

class DailyBonusPopup : public UI::PromoPopup {
public:
    static constexpr int DoubledClaim = 2;
    static constexpr const char* ClaimItemId = "HourlyBonus";
    // Seconds after the icons landed (or after a claim that flew none) before the popup closes.
    static constexpr double CloseAfterClaimSeconds = 0.5;

    // Scene settings.
    std::vector<Engine::Ref<DailyRewardView>> _days;
    std::string _configID;
    Engine::Ref<Engine::UI::Button> _claimButton;
    Engine::Ref<Engine::UI::Button> _doubleButtonClaim;
    Engine::Ref<Engine::UI::Button> _doubleButton;

    void Show(const std::any& data) override;
    void Close() override;
    void Claim() { ClaimWithMultiplier(1); }
    void ClaimWithAds();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::vector<MultiplyCurrencyBonusInfoModel>& Models() const { return _model; }
    // The model whose rewards a claim grants; null before the week was built.
    const MultiplyCurrencyBonusInfoModel* CurrentModel() const { return _hasCurrentModel ? &_currentModel : nullptr; }

private:
    bool BuildWeek();
    void FillCells();
    void ChooseCurrentModel();
    void ShowClaimButtons();
    void HideClaimButtons();
    void ClaimWithMultiplier(int multiplier);
    // Answers whether any icon flies.
    bool GrantRewards(int multiplier, const DailyRewardView* cell);
    void CloseSoon();
    void CloseAfterFlights();
    void StopWaitingForFlights();

    IDailyBonusService* _dailyBonusService = nullptr;
    std::vector<MultiplyCurrencyBonusInfoModel> _model;
    MultiplyCurrencyBonusInfoModel _currentModel;
    bool _hasCurrentModel = false;
    bool _closed = false;
    Engine::SubscriptionId _flightsSubscription = 0;
    Engine::UI::ListenerId _claimListener = 0;
    Engine::UI::ListenerId _doubleClaimListener = 0;
    Engine::UI::ListenerId _doubleListener = 0;
};

}  // namespace Tintora::Economy
