#pragma once
// An ads service whose full-screen ad and banner are shown and hidden by hand, for tests. Every
// ShowBanner, ShowInterstitial and ShowRewarded call is kept in order; an interstitial closes at
// once or when the test closes it, and is ready only where the test says so; a rewarded ad is
// ready only where the test
// says so, and it ends when the test finishes it.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/contracts/IAdsManager.h"
#include "core/services/Service.h"

namespace Tintora::Ads {

class FakeAdsManager final : public Core::Service, public IAdsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Ads::FakeAdsManager)
    TINTORA_SERVICE_BIND(IAdsManager)
public:
    bool IsAdsShowedNow() const override { return _adShowing; }
    void SetAdShowing(bool showing) { _adShowing = showing; }

    bool IsBannerShowed() const override { return _bannerShowing; }
    PLACE GetCurrentBannerAdsPlace() const override { return _bannerPlace; }
    // A banner is always ready here: it shows at once.
    void ShowBanner(PLACE adsPlaceName) override {
        _showBannerCalls.push_back(adsPlaceName);
        _bannerShowing = true;
        _bannerPlace = adsPlaceName;
    }
    // Sets the banner state without logging a call.
    void SetBanner(bool showing, PLACE place) {
        _bannerShowing = showing;
        _bannerPlace = place;
    }
    const std::vector<PLACE>& ShowBannerCalls() const { return _showBannerCalls; }

    std::optional<BannerOffsets> GetBannerOffsets() const override { return _bannerOffsets; }
    // Sets the offsets and raises RectChanged, as a banner shown or hidden does.
    void SetBannerOffsets(std::optional<BannerOffsets> offsets) {
        _bannerOffsets = std::move(offsets);
        RectChanged().Raise();
    }

    // Closes at once, unless interstitials are held: then it stays up until CloseInterstitial.
    void ShowInterstitial(PLACE place, std::function<void()>, std::function<void()> onClosed) override {
        _showInterstitialCalls.push_back(place);
        if (holdInterstitials) {
            _heldInterstitialClose = std::move(onClosed);
            _adShowing = true;
        } else if (onClosed) {
            onClosed();
        }
    }
    const std::vector<PLACE>& ShowInterstitialCalls() const { return _showInterstitialCalls; }
    void CloseInterstitial() {
        std::function<void()> close = std::move(_heldInterstitialClose);
        _heldInterstitialClose = nullptr;
        _adShowing = false;
        if (close) close();
    }
    bool IsAnyInterstitialReady(PLACE place, bool) override { return _interstitialReady.contains(place); }
    void SetInterstitialReady(PLACE place, bool ready) {
        if (ready) {
            _interstitialReady.insert(place);
        } else {
            _interstitialReady.erase(place);
        }
    }
    bool holdInterstitials = false;

    bool IsAnyRewardedReady(PLACE place) const override { return _rewardedReady.contains(place); }
    void SetRewardedReady(PLACE place, bool ready) {
        if (ready) {
            _rewardedReady.insert(place);
        } else {
            _rewardedReady.erase(place);
        }
    }
    // A ready place keeps the success callback until FinishRewarded; else onFailure runs.
    void ShowRewarded(PLACE place, const std::string&, std::function<void()> onSuccess,
                      std::function<void()> onFailure) override {
        _showRewardedCalls.push_back(place);
        if (IsAnyRewardedReady(place)) {
            _pendingReward = std::move(onSuccess);
        } else if (onFailure) {
            onFailure();
        }
    }
    // Ends the shown rewarded ad: with the reward earned its success callback runs.
    void FinishRewarded(bool earned) {
        std::function<void()> reward = std::move(_pendingReward);
        _pendingReward = nullptr;
        if (earned && reward) reward();
    }
    const std::vector<PLACE>& ShowRewardedCalls() const { return _showRewardedCalls; }

    std::vector<Economy::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE place) const override {
        const auto found = _placeRewards.find(place);
        return found == _placeRewards.end() ? std::vector<Economy::CurrencyReward>{} : found->second;
    }
    void SetPlaceRewards(PLACE place, std::vector<Economy::CurrencyReward> rewards) {
        _placeRewards[place] = std::move(rewards);
    }

private:
    std::vector<PLACE> _showBannerCalls;
    std::vector<PLACE> _showRewardedCalls;
    std::vector<PLACE> _showInterstitialCalls;
    std::set<PLACE> _rewardedReady;
    std::set<PLACE> _interstitialReady;
    std::function<void()> _heldInterstitialClose;
    std::map<PLACE, std::vector<Economy::CurrencyReward>> _placeRewards;
    std::function<void()> _pendingReward;
    std::optional<BannerOffsets> _bannerOffsets;
    PLACE _bannerPlace{};
    bool _adShowing = false;
    bool _bannerShowing = false;
};

}  // namespace Tintora::Ads
