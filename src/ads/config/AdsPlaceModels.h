#pragma once
// The placements of the ads service, one record each. Every field defaults to empty, zero or
// off, so a place answers no request until its Enabled is set. An entry answers the requests of
// the PLACE its Name reads as (any letter case; a name that is no PLACE reads as PLACE::Loading,
// with the converter's warning).

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/contracts/CurrencyReward.h"
#include "core/contracts/IAdsManager.h"
#include "engine/records/Record.h"

namespace Tintora::Ads {

enum class BANNER_TYPE { BANNER = 0, SMART = 1, RECTANGLE = 2, NONE = 3 };

struct AdsPlaceRewardedModel {
    std::string Name;
    // Granted when the ad completes.
    std::vector<Economy::CurrencyReward> RewardCurrency;
    // A free value that buttons show; also read as an integer.
    std::string Reward;
    // Cool-down between two shows at this place, in wall-clock minutes; 0 = none.
    int MinutesInterval = 0;
    std::string CustomData;
    bool Enabled = false;
    TINTORA_RECORD(AdsPlaceRewardedModel, Name, RewardCurrency, Reward, MinutesInterval, CustomData, Enabled)

    bool Matches(PLACE place) const;

private:
    // The PLACE the name reads as, read on first use (the converter warns once).
    mutable std::optional<PLACE> _place;
};

struct AdsPlaceInterstitialModel {
    std::string Name;
    std::string CustomData;
    int ClicksNeedToShow = 0;
    int ClicksNeedToShowFirstSession = 0;
    bool Enabled = false;
    // The place's own rest after its interstitial closed, in unscaled seconds.
    float IntervalSeconds = 0.0f;
    bool ShowPermissionPopup = false;
    TINTORA_RECORD(AdsPlaceInterstitialModel, Name, CustomData, ClicksNeedToShow, ClicksNeedToShowFirstSession, Enabled,
                   IntervalSeconds, ShowPermissionPopup)

    bool Matches(PLACE place) const;
    // Starts the place's rest at the unscaled time given.
    void UpdateNextIntervalDelayTime(double unscaledNow) { _intervalEndTime = unscaledNow + IntervalSeconds; }
    // True once the rest has ended; always before the first start.
    bool CheckIntervalDelay(double unscaledNow) const { return unscaledNow >= _intervalEndTime; }

private:
    // Unscaled seconds since the app started at which the rest ends; a run-time value.
    double _intervalEndTime = 0.0;
    mutable std::optional<PLACE> _place;
};

struct AdsPlaceBannerModel {
    std::string Name;
    BANNER_TYPE BannerType = BANNER_TYPE::BANNER;
    BANNER_POS Position = BANNER_POS::TOP;
    bool Enabled = false;
    bool DisabledOnFirstSession = false;
    TINTORA_RECORD(AdsPlaceBannerModel, Name, BannerType, Position, Enabled, DisabledOnFirstSession)

    bool Matches(PLACE place) const;

private:
    // The PLACE the name reads as, read on first use (the converter warns once).
    mutable std::optional<PLACE> _place;
};

}  // namespace Tintora::Ads
