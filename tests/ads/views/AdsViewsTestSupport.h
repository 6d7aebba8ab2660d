/*
 * Replaces the ads service with a recorder and adds the common fixture on top of the economy
 * tests. Launch loads the ledger and creates ScriptedAds; the test then edits its public sets and
 * maps, the views query them through IAdsManager, and their requests end up in calls. Changing
 * those sets raises no events, so a test raises them itself when a view has to be told.
 */
#pragma once
// Shared by the ad view tests: a run with the ledger and an ads service whose readiness,
// cool-downs, rewards and banners the test sets, and which keeps every show request it gets.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/constants/EnumNames.h"
#include "core/contracts/IAdsManager.h"
#include "core/services/Service.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/SceneObject.h"
#include "engine/time/DateTime.h"

namespace Tintora::AdsTests {

class ScriptedAds final : public Core::Service, public Ads::IAdsManager {
    TINTORA_LOCATOR_CLASS(Tintora::AdsTests::ScriptedAds)
    TINTORA_SERVICE_BIND(Tintora::Ads::IAdsManager)
public:
    bool IsAdsShowedNow() const override { return false; }
    bool IsBannerShowed() const override { return _bannerShowing; }
    PLACE GetCurrentBannerAdsPlace() const override { return _bannerPlace; }
    void ShowBanner(PLACE place) override {
        calls.push_back("ShowBanner " + EnumToString(place));
        _bannerShowing = true;
        _bannerPlace = place;
    }
    // The last place is kept after hiding, so GetCurrentBannerAdsPlace means something only while
    // IsBannerShowed is true.
    void HideBanners() override {
        calls.push_back("HideBanners");
        _bannerShowing = false;
    }

    bool IsAnyInterstitialReady(PLACE place, bool) override {
        // Questions are counted as well as answered, so tests can prove that a view asked once,
        // or, by an empty map, not at all.
        ++interstitialQuestions[place];
        return interstitialReady.contains(place);
    }
    // Both callbacks are dropped: an interstitial is recorded but never reports its end.
    void ShowInterstitial(PLACE place, std::function<void()>, std::function<void()>) override {
        calls.push_back("ShowInterstitial " + EnumToString(place));
    }

    bool IsAnyRewardedReady(PLACE place) const override { return rewardedReady.contains(place); }
    void ShowRewarded(PLACE place, const std::string&, std::function<void()> onSuccess, std::function<void()>) override {
        // Records the request without checking readiness, so a view that skips its own check is
        // noticed. Only the newest success callback is kept, and the last callback is ignored.
        calls.push_back("ShowRewarded " + EnumToString(place));
        _pendingReward = std::move(onSuccess);
    }
    // The shown rewarded ad earns its reward.
    void CompleteRewarded(PLACE place) {
        // The reward runs before the completion event. The callback is cleared explicitly because
        // a moved-from std::function has no specified content; a second call then raises only the
        // event.
        if (auto reward = std::move(_pendingReward)) reward();
        _pendingReward = nullptr;
        RewardCompleted().Raise(place, "");
    }

    Engine::TimeSpan GetTimeForRewardedReady(PLACE place) const override {
        // A place without an entry has no cool-down and reads as zero. Otherwise the remainder
        // shrinks with the clock and turns negative once the end has passed.
        const auto found = cooldownEnds.find(place);
        return found == cooldownEnds.end() ? Engine::TimeSpan(0) : found->second - Engine::DateTime::UtcNow();
    }
    std::string GetAdsPlaceRewardString(PLACE place) const override {
        const auto found = rewardStrings.find(place);
        return found == rewardStrings.end() ? std::string() : found->second;
    }
    std::vector<Economy::CurrencyReward> GetAdsPlaceRewardCurrency(PLACE place) const override {
        const auto found = rewards.find(place);
        return found == rewards.end() ? std::vector<Economy::CurrencyReward>{} : found->second;
    }

    // Sets the banner state as a starting condition, leaving calls untouched.
    void SetBanner(bool showing, PLACE place) {
        _bannerShowing = showing;
        _bannerPlace = place;
    }

    std::set<PLACE> rewardedReady;
    std::set<PLACE> interstitialReady;
    std::map<PLACE, int> interstitialQuestions;
    std::map<PLACE, Engine::DateTime> cooldownEnds;
    std::map<PLACE, std::string> rewardStrings;
    std::map<PLACE, std::vector<Economy::CurrencyReward>> rewards;
    // Requests in the order received, as method and place, such as "ShowRewarded Album".
    std::vector<std::string> calls;

private:
    // Empty until a rewarded ad is requested, and again after CompleteRewarded.
    std::function<void()> _pendingReward;
    PLACE _bannerPlace{};
    bool _bannerShowing = false;
};

class AdsViewsTest : public EconomyTests::EconomyTest {
protected:
    // Only Coins has a bonus prefix, which is why reward labels read "+50" for Coins but "3" for
    // Hint.
    static constexpr const char* DefaultLedger = R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"FreeWatch","DefaultValue":0},
        {"UniqueID":"UnlimitedBoost","DefaultValue":0}]})";

    void Launch(const std::string& ledgerConfig = DefaultLedger, bool withAds = true) {
        // The configuration has to be written before the service that reads it is loaded. With
        // withAds false, ads is left as it was and must not be used.
        WriteConfig("CurrencyService", ledgerConfig);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        if (withAds) ads = &CreateService<ScriptedAds>("Ads");
        // Starting from an empty journal lets a test compare the whole of it.
        journal.clear();  // the ledger's opening balances
    }
    // An inactive object, so that its components are set before their first enable.
    Engine::SceneObject& InactiveObject(const std::string& name) {
        Engine::SceneObject& object = CreateObject(name);
        object.SetActive(false);
        return object;
    }
    int Balance(CURRENCY currency) const { return ledger->GetCurrency(currency); }
    // Goes through the ledger service instead of around it, so views that follow a balance are
    // updated.
    void SetBalance(CURRENCY currency, int value) { ledger->SetCurrencyBalance(currency, value, REASON::Cheat, "", PLACE{}); }

    // Both pointers are set by Launch and do not own their services, so a test calls Launch before
    // using them.
    Economy::CurrencyService* ledger = nullptr;
    ScriptedAds* ads = nullptr;
};

}  // namespace Tintora::AdsTests
