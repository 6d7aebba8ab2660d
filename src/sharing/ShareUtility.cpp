/*
 * Passes texts and files to the platform's share service and connects its later answer to the
 * caller's actions. Both share methods go through Prepare, which subscribes to the service,
 * reports the checkout and stores one success and one failure action in the run's state. The
 * service's events then run the stored action. There is a single pair, so a new share replaces the
 * actions of the one before.
 */
#include "sharing/ShareUtility.h"

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/EventSource.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "platform/ShareService.h"

namespace Tintora::Sharing {
namespace {

using Core::Platform::IShareService;

// The run's pending outcome actions and its subscriptions to the share service.
struct ShareUtilityState {
    // The service the three ids below belong to. It is not owned, and is compared by address
    // before it is used.
    IShareService* subscribed = nullptr;
    Engine::SubscriptionId completed = 0;
    Engine::SubscriptionId cancelled = 0;
    Engine::SubscriptionId failed = 0;
    ShareUtility::Action pendingSuccess;
    ShareUtility::Action pendingFailure;

    ShareUtilityState() = default;
    ShareUtilityState(const ShareUtilityState&) = delete;
    ShareUtilityState& operator=(const ShareUtilityState&) = delete;
    // A service a test installed for a scope that has ended is gone: only the one still in use
    // is let go of.
    ~ShareUtilityState() {
        // The address is compared without following the pointer, so a service that is gone is not
        // touched.
        if (!subscribed || &Core::Platform::CurrentShareService() != subscribed) return;
        subscribed->Completed().Unsubscribe(completed);
        subscribed->Cancelled().Unsubscribe(cancelled);
        subscribed->Failed().Unsubscribe(failed);
    }
};

// The state lives in the current run context, so pending actions and subscriptions are kept per
// run.
ShareUtilityState& State() { return Engine::RunContext::Current().State<ShareUtilityState>(); }

// The pointer to member picks the success or the failure action. It is read when the event
// arrives, so the event runs what the latest Prepare stored.
void RunPending(ShareUtility::Action ShareUtilityState::*which) {
    Engine::RunContext* run = Engine::RunContext::TryCurrent();
    // An event can arrive with no current run, and then there is no state to read.
    if (!run) return;
    // A copy: the action may start the next share, which replaces it.
    const ShareUtility::Action action = run->State<ShareUtilityState>().*which;
    if (action) action();
}

void SubscribeOnce(IShareService& service) {
    ShareUtilityState& state = State();
    // Called for every share; without this test each one would add subscriptions, and one event
    // would run the action several times.
    if (state.subscribed == &service) return;
    state.subscribed = &service;
    state.completed = service.Completed().Subscribe([] { RunPending(&ShareUtilityState::pendingSuccess); });
    // A cancelled share counts as a failure: it runs the same action as a failed one.
    state.cancelled = service.Cancelled().Subscribe([] { RunPending(&ShareUtilityState::pendingFailure); });
    state.failed = service.Failed().Subscribe([] { RunPending(&ShareUtilityState::pendingFailure); });
}

Analytics::IAnalyticsManager* Analytics() { return Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true); }

}  // namespace

bool ShareUtility::Prepare(const std::string& item, PLACE place, Action onFailed, Action onSuccess) {
    IShareService& service = Core::Platform::CurrentShareService();
    SubscribeOnce(service);
    if (Analytics::IAnalyticsManager* analytics = Analytics()) analytics->ShareCheckout(item, place, {});
    ShareUtilityState& state = State();
    // Item and place are captured by value, as the answer comes after the caller's arguments may
    // be gone. The analytics manager is looked up when the action runs, not kept from now.
    state.pendingFailure = [item, place, onFailed = std::move(onFailed)] {
        if (Analytics::IAnalyticsManager* analytics = Analytics()) analytics->ShareFailed(item, place, {});
        // The actions are optional; an empty std::function would throw if called.
        if (onFailed) onFailed();
    };
    state.pendingSuccess = [item, place, onSuccess = std::move(onSuccess)] {
        if (Analytics::IAnalyticsManager* analytics = Analytics()) analytics->ShareSuccess(item, place, {});
        if (onSuccess) onSuccess();
    };
    if (!service.IsSupported()) {
        Engine::Log::Warning("Share not supported");
        return false;
    }
    return true;
}

void ShareUtility::ShareText(const std::string& text, PLACE place, const Engine::Texture2D* image, Action onFailed,
                             Action onSuccess) {
    // Prepare comes before the service call, so the subscriptions and actions are in place even if
    // the service answers at once.
    if (!Prepare(text, place, std::move(onFailed), std::move(onSuccess))) return;
    Core::Platform::CurrentShareService().ShareText(text, image, "");
}

void ShareUtility::ShareFile(const std::string& filePath, const std::string& name, PLACE place, Action onFailed,
                             Action onSuccess) {
    if (!Prepare(filePath, place, std::move(onFailed), std::move(onSuccess))) return;
    if (!Engine::Files::Exists(filePath)) {
        Engine::Log::Warning("File not found");
        return;
    }
    Core::Platform::CurrentShareService().ShareFile(filePath, name, "");
}

}  // namespace Tintora::Sharing
