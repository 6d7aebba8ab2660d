/*
 * Plays a scripted SDK: calls made on the test's thread are logged and turned into notices, which
 * a worker thread hands to the listener one by one. Load and Show take the next outcome from the
 * unit's queue, and Send puts the resulting notices in _outbox, from which Deliver takes them. One
 * mutex guards all state shared by the two sides, and one condition variable serves both the
 * worker waiting for notices and WaitDelivered waiting for them to be done. The mutex is not
 * recursive, so a method must release it before calling another that locks.
 */
#include "platform/ads/ScriptedAdsSdk.h"

#include <utility>

namespace Tintora::Core::Platform {

// The thread starts running Deliver at once. _worker is the last member declared, so the lock,
// queues and flags it uses are already constructed.
ScriptedAdsSdk::ScriptedAdsSdk() : _worker([this] { Deliver(); }) {}

// Notices still in the outbox are dropped; call WaitDelivered first if they matter. The listener
// must not destroy this object, since it runs on the worker and a thread can't join itself.
ScriptedAdsSdk::~ScriptedAdsSdk() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    // Joined with the lock released, because the worker needs it to wake up and see _stopping.
    _worker.join();
}

void ScriptedAdsSdk::SetInitializesWithKey(bool initializes) {
    std::lock_guard guard(_lock);
    _initializesWithKey = initializes;
}

void ScriptedAdsSdk::QueueLoad(const std::string& unit, LoadOutcome outcome) {
    std::lock_guard guard(_lock);
    _loads[unit].push_back(outcome);
}

void ScriptedAdsSdk::QueueShow(const std::string& unit, ShowOutcome outcome) {
    std::lock_guard guard(_lock);
    _shows[unit].push_back(outcome);
}

// Changes only what the readiness queries answer; no notice is sent.
void ScriptedAdsSdk::SetReady(const std::string& unit, bool ready) {
    std::lock_guard guard(_lock);
    if (ready) {
        _ready.insert(unit);
    } else {
        _ready.erase(unit);
    }
}

void ScriptedAdsSdk::SetAdaptiveBannerHeight(float points) {
    std::lock_guard guard(_lock);
    _bannerHeight = points;
}

void ScriptedAdsSdk::Send(AdsSdkNotice notice) {
    {
        std::lock_guard guard(_lock);
        _outbox.push_back(std::move(notice));
    }
    // Wakes all waiters because the worker and WaitDelivered share the variable; waking just one
    // could pick the wrong one.
    _changed.notify_all();
}

void ScriptedAdsSdk::WaitDelivered() {
    std::unique_lock guard(_lock);
    // An empty outbox is not enough: the last notice is taken out before the listener gets it, and
    // _delivering covers that gap. Calling this from the listener would wait forever, as the flag
    // stays set until the listener returns.
    _changed.wait(guard, [this] { return _outbox.empty() && !_delivering; });
}

std::vector<std::string> ScriptedAdsSdk::Calls() const {
    std::lock_guard guard(_lock);
    return _calls;
}

void ScriptedAdsSdk::SetListener(Listener listener) {
    std::lock_guard guard(_lock);
    // The worker calls a copy of the listener, so the previous one may still be busy with a notice
    // after this returns.
    _listener = std::move(listener);
}

void ScriptedAdsSdk::SetHasUserConsent(bool consent) { Call(std::string("SetHasUserConsent ") + (consent ? "true" : "false")); }

void ScriptedAdsSdk::SetSdkKey(const std::string& key) {
    // Call takes the lock itself, so it has to finish before the guard below is made.
    Call("SetSdkKey " + key);
    std::lock_guard guard(_lock);
    _key = key;
}

void ScriptedAdsSdk::SetUserId(const std::string& userId) { Call("SetUserId " + userId); }

void ScriptedAdsSdk::ShowMediationDebugger() { Call("ShowMediationDebugger"); }

void ScriptedAdsSdk::InitializeSdk() {
    Call("InitializeSdk");
    bool initializes = false;
    {
        std::lock_guard guard(_lock);
        // The answer is copied to a local so that Send can take the lock again. With an empty key
        // or the switch off, the call is logged but no notice follows.
        initializes = _initializesWithKey && !_key.empty();
    }
    if (initializes) Send({AdsSdkNoticeKind::Initialized, {}, {}});
}

void ScriptedAdsSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    Call("SetExtraParameter " + key + " " + value);
}

void ScriptedAdsSdk::CreateBanner(const std::string& unit, bool atTop) {
    Call("CreateBanner " + unit + (atTop ? " top" : " bottom"));
}

void ScriptedAdsSdk::SetBannerBackgroundColor(const std::string& unit, Engine::Color) {
    // The colour itself does not appear in the call log.
    Call("SetBannerBackgroundColor " + unit);
}

void ScriptedAdsSdk::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    Call("SetBannerPlacement " + unit + " " + placement);
}

void ScriptedAdsSdk::ShowBanner(const std::string& unit) { Call("ShowBanner " + unit); }

void ScriptedAdsSdk::HideBanner(const std::string& unit) { Call("HideBanner " + unit); }

float ScriptedAdsSdk::AdaptiveBannerHeight() const {
    std::lock_guard guard(_lock);
    return _bannerHeight;
}

void ScriptedAdsSdk::LoadInterstitial(const std::string& unit) {
    Call("LoadInterstitial " + unit);
    Load(unit, AdsSdkNoticeKind::InterstitialLoaded, AdsSdkNoticeKind::InterstitialLoadFailed);
}

bool ScriptedAdsSdk::IsInterstitialReady(const std::string& unit) const {
    std::lock_guard guard(_lock);
    return _ready.contains(unit);
}

void ScriptedAdsSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    Call("ShowInterstitial " + unit + " " + placement);
    Show(unit, placement, false);
}

void ScriptedAdsSdk::LoadRewardedAd(const std::string& unit) {
    Call("LoadRewardedAd " + unit);
    Load(unit, AdsSdkNoticeKind::RewardedLoaded, AdsSdkNoticeKind::RewardedLoadFailed);
}

// Both ad kinds share one set of ready units, so the unit id alone decides.
bool ScriptedAdsSdk::IsRewardedAdReady(const std::string& unit) const { return IsInterstitialReady(unit); }

void ScriptedAdsSdk::ShowRewardedAd(const std::string& unit, const std::string& placement) {
    Call("ShowRewardedAd " + unit + " " + placement);
    Show(unit, placement, true);
}

void ScriptedAdsSdk::Call(std::string line) {
    std::lock_guard guard(_lock);
    _calls.push_back(std::move(line));
}

void ScriptedAdsSdk::Load(const std::string& unit, AdsSdkNoticeKind loaded, AdsSdkNoticeKind failed) {
    switch (TakeLoad(unit)) {
        case LoadOutcome::Loads:
            // Ready is set before the notice is queued, so a listener hearing of the load finds
            // the unit ready.
            SetReady(unit, true);
            Send({loaded, unit, {}});
            break;
        case LoadOutcome::Fails:
            Send({failed, unit, {}});
            break;
        case LoadOutcome::Pending:
            // Neither readiness nor the outbox changes; a test can finish the load later with
            // SetReady and Send.
            break;
    }
}

void ScriptedAdsSdk::Show(const std::string& unit, const std::string& placement, bool rewarded) {
    // Readiness is used up whatever the outcome, even when the display fails. It is not checked
    // first: the script alone decides how the show goes.
    SetReady(unit, false);
    const AdsSdkAdInfo info{0.01, "Scripted", rewarded ? "REWARDED" : "INTER", placement};
    switch (TakeShow(unit)) {
        case ShowOutcome::Watched:
            if (rewarded) {
                Send({AdsSdkNoticeKind::RewardedDisplayed, unit, info});
                Send({AdsSdkNoticeKind::RevenuePaid, unit, info});
                Send({AdsSdkNoticeKind::RewardedReceivedReward, unit, info});
                Send({AdsSdkNoticeKind::RewardedHidden, unit, info});
            } else {
                Send({AdsSdkNoticeKind::RevenuePaid, unit, info});
                Send({AdsSdkNoticeKind::InterstitialHidden, unit, info});
            }
            break;
        case ShowOutcome::Closed:
            // Closing early sends the Hidden notice alone, with no revenue and no reward.
            Send({rewarded ? AdsSdkNoticeKind::RewardedHidden : AdsSdkNoticeKind::InterstitialHidden, unit, info});
            break;
        case ShowOutcome::DisplayFails:
            Send({rewarded ? AdsSdkNoticeKind::RewardedDisplayFailed : AdsSdkNoticeKind::InterstitialDisplayFailed, unit,
                  info});
            break;
    }
}

ScriptedAdsSdk::LoadOutcome ScriptedAdsSdk::TakeLoad(const std::string& unit) {
    std::lock_guard guard(_lock);
    auto& queue = _loads[unit];
    // An empty queue means the default outcome. After one QueueLoad of Fails, three loads give
    // Fails, Loads, Loads.
    if (queue.empty()) return LoadOutcome::Loads;
    const LoadOutcome outcome = queue.front();
    queue.pop_front();
    return outcome;
}

ScriptedAdsSdk::ShowOutcome ScriptedAdsSdk::TakeShow(const std::string& unit) {
    std::lock_guard guard(_lock);
    auto& queue = _shows[unit];
    if (queue.empty()) return ShowOutcome::Watched;
    const ShowOutcome outcome = queue.front();
    queue.pop_front();
    return outcome;
}

void ScriptedAdsSdk::Deliver() {
    std::unique_lock guard(_lock);
    while (true) {
        _changed.wait(guard, [this] { return _stopping || !_outbox.empty(); });
        // Checked before the outbox, so stopping does not wait for the remaining notices.
        if (_stopping) return;
        AdsSdkNotice notice = std::move(_outbox.front());
        _outbox.pop_front();
        // Set under the same lock as the removal, so WaitDelivered can't see an empty outbox while
        // a notice is still in hand.
        _delivering = true;
        Listener listener = _listener;
        // The listener runs unlocked so that it can call back into this SDK, for example to load
        // the next ad.
        guard.unlock();
        // Without a listener the notice is used up and not kept for a later one.
        if (listener) listener(notice);
        guard.lock();
        _delivering = false;
        _changed.notify_all();
    }
}

}  // namespace Tintora::Core::Platform
