#pragma once
// An ad mediation SDK for tests and the desktop: every call is written to a call log; each ad
// unit is ready or not as the script says; a load or show takes the next scripted outcome of its
// unit; and every notice is sent from a worker thread of its own, in order, as a real SDK does.
// WaitDelivered blocks until the notices sent so far have reached the listener. Keys and unit
// ids are written to the call log (it is the test's, not the game's log).

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/IAdsSdk.h"

namespace Tintora::Core::Platform {

class ScriptedAdsSdk final : public IAdsSdk {
public:
    // What a load of a unit does.
    enum class LoadOutcome { Loads, Fails, Pending };
    // What a show of a ready unit does: the notices the SDK then sends.
    enum class ShowOutcome { Watched, Closed, DisplayFails };

    ScriptedAdsSdk();
    ~ScriptedAdsSdk() override;
    ScriptedAdsSdk(const ScriptedAdsSdk&) = delete;
    ScriptedAdsSdk& operator=(const ScriptedAdsSdk&) = delete;

    // InitializeSdk sends Initialized when a key was given (default on).
    void SetInitializesWithKey(bool initializes);
    // Outcomes are taken in order; a unit without one loads and is watched to the end.
    void QueueLoad(const std::string& unit, LoadOutcome outcome);
    void QueueShow(const std::string& unit, ShowOutcome outcome);
    void SetReady(const std::string& unit, bool ready);
    void SetAdaptiveBannerHeight(float points);
    // Sends one notice from the worker thread, as the SDK would.
    void Send(AdsSdkNotice notice);
    // Blocks until every notice sent so far was handed to the listener.
    void WaitDelivered();
    std::vector<std::string> Calls() const;

    void SetListener(Listener listener) override;
    void SetHasUserConsent(bool consent) override;
    void SetSdkKey(const std::string& key) override;
    void SetUserId(const std::string& userId) override;
    void InitializeSdk() override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void CreateBanner(const std::string& unit, bool atTop) override;
    void SetBannerBackgroundColor(const std::string& unit, Engine::Color color) override;
    void SetBannerPlacement(const std::string& unit, const std::string& placement) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float AdaptiveBannerHeight() const override;
    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit, const std::string& placement) override;
    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override;
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override;
    void ShowMediationDebugger() override;

private:
    void Call(std::string line);
    void Load(const std::string& unit, AdsSdkNoticeKind loaded, AdsSdkNoticeKind failed);
    void Show(const std::string& unit, const std::string& placement, bool rewarded);
    LoadOutcome TakeLoad(const std::string& unit);
    ShowOutcome TakeShow(const std::string& unit);
    void Deliver();

    mutable std::mutex _lock;
    std::condition_variable _changed;
    std::vector<std::string> _calls;
    std::map<std::string, std::deque<LoadOutcome>> _loads;
    std::map<std::string, std::deque<ShowOutcome>> _shows;
    std::set<std::string> _ready;
    std::deque<AdsSdkNotice> _outbox;
    Listener _listener;
    std::string _key;
    float _bannerHeight = 50.0f;
    bool _initializesWithKey = true;
    bool _delivering = false;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Tintora::Core::Platform
