/*
 * Weeds unusable entries out of the ad place lists and answers the currency gates of the app-open
 * settings. One template does the erasing and logging, while a checker per place kind returns the
 * fault as text, or null for a good entry.
 */
#include "ads/config/AdsServiceConfig.h"

#include <algorithm>

#include "core/contracts/ICurrencyManager.h"
#include "engine/Log.h"

namespace Tintora::Ads {
namespace {

template <class TPlace, class Problem>
int DropPlaces(std::vector<TPlace>& places, const std::string& owner, const char* kind, Problem problem) {
    // The error is written before the entry is erased, while its name can still be read. Places
    // that stay keep their order.
    const auto dropped = std::erase_if(places, [&](const TPlace& place) {
        const char* fault = problem(place);
        if (!fault) return false;
        Engine::Log::Error(owner + ": the " + kind + " place \"" + place.Name + "\" is skipped: " + fault);
        return true;
    });
    return static_cast<int>(dropped);
}

const char* RewardedProblem(const AdsPlaceRewardedModel& place) {
    if (place.Name.empty()) return "it has no name";
    if (place.MinutesInterval < 0) return "MinutesInterval is negative";
    return nullptr;
}

const char* InterstitialProblem(const AdsPlaceInterstitialModel& place) {
    if (place.Name.empty()) return "it has no name";
    if (place.ClicksNeedToShow < 0 || place.ClicksNeedToShowFirstSession < 0) return "a click count is negative";
    // Negated so that NaN, which fails the >= test, is caught as well; 0 is accepted.
    if (!(place.IntervalSeconds >= 0.0f)) return "IntervalSeconds is negative or not a number";
    return nullptr;
}

const char* BannerProblem(const AdsPlaceBannerModel& place) { return place.Name.empty() ? "it has no name" : nullptr; }

bool AllBalances(const std::vector<Economy::CurrencyReward>& lines, const Economy::ICurrencyManager& currencies,
                 bool atLeast) {
    // An empty list gives true, so a gate without lines holds nothing back.
    return std::ranges::all_of(lines, [&](const Economy::CurrencyReward& line) {
        const int balance = currencies.GetCurrency(line.CurrencyType());
        return atLeast ? balance >= line.count : balance <= line.count;
    });
}

}  // namespace

int AdsServiceConfig::DropInvalidPlaces(const std::string& owner) {
    return DropPlaces(_adsPlacesRewarded, owner, "rewarded", RewardedProblem) +
           DropPlaces(_adsPlacesInterstitial, owner, "interstitial", InterstitialProblem) +
           DropPlaces(_adsPlacesBanner, owner, "banner", BannerProblem);
}

bool AdsServiceConfig::AppOpenSettings::Passes(const Economy::ICurrencyManager& currencies) const {
    // Both bounds are inclusive: with a minimum of 100 and a maximum of 500 on one currency, 100
    // and 500 pass, 99 and 501 don't.
    return AllBalances(MinCurrency, currencies, true) && AllBalances(MaxCurrency, currencies, false);
}

bool AppOpenGatePasses(const std::optional<AdsServiceConfig::AppOpenSettings>& settings,
                       const Economy::ICurrencyManager& currencies) {
    return !settings || settings->Passes(currencies);
}

}  // namespace Tintora::Ads
