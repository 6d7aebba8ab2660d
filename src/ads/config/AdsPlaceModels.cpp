/*
 * Tells whether a rewarded, interstitial or banner record belongs to a PLACE, through one shared
 * helper.
 */
#include "ads/config/AdsPlaceModels.h"

#include "core/constants/ConstantsConvert.h"

namespace Tintora::Ads {
namespace {

bool NameMatches(const std::string& name, std::optional<PLACE>& cached, PLACE place) {
    // Converted on the first call only; a Name changed afterwards still answers for the earlier
    // PLACE.
    if (!cached) cached = ConstantsConvert::StringToPlace(name);
    return *cached == place;
}

}  // namespace

bool AdsPlaceRewardedModel::Matches(PLACE place) const { return NameMatches(Name, _place, place); }

bool AdsPlaceInterstitialModel::Matches(PLACE place) const { return NameMatches(Name, _place, place); }

bool AdsPlaceBannerModel::Matches(PLACE place) const { return NameMatches(Name, _place, place); }

}  // namespace Tintora::Ads
