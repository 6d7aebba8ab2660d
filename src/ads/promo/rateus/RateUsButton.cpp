/*
 * Runs the click of both buttons and the review behind the first. A click starts the review task
 * without waiting for its outcome, then records the version, sends the event and raises
 * ClickedEvent. The review has two awaited stages, the request and the launch, and the launch
 * needs the info that the request brought.
 */
#include "ads/promo/rateus/RateUsButton.h"

#include "ads/promo/rateus/RateUsPromo.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "platform/review/InAppReview.h"

namespace Tintora::Ads {

using Core::Platform::ReviewErrorCode;

void RateUsButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    // The name goes in as a copy, since the task may still run after the button is gone.
    TryToShowRate(GameObject().Name()).Forget();
    RateUsPromo::RecordVersion();
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(CompletedEvent, 0, {});
    }
    ClickedEvent.Raise();
}

Engine::Task<void> RateUsButton::TryToShowRate(std::string buttonName) {
    Core::Platform::IInAppReview& review = Core::Platform::CurrentInAppReview();
    const Core::Platform::ReviewRequest request = co_await review.RequestReviewFlow();
    // A request without info but with NoError is logged as ErrorRequestingFlow, so the log does
    // not name NoError as the cause.
    if (!request.info || request.error != ReviewErrorCode::NoError) {
        const ReviewErrorCode error =
            request.error != ReviewErrorCode::NoError ? request.error : ReviewErrorCode::ErrorRequestingFlow;
        Engine::Log::Error("RateUsButton on " + buttonName + " error with request review info.\n" +
                           Core::Platform::ReviewErrorName(error));
        co_return;
    }
    const ReviewErrorCode launched = co_await review.LaunchReviewFlow(*request.info);
    if (launched != ReviewErrorCode::NoError) {
        Engine::Log::Error("RateUsButton on " + buttonName + " error with launch review flow.\n" +
                           Core::Platform::ReviewErrorName(launched));
        co_return;
    }
    co_await Engine::Tasks::NextFrame();
}

void RateUsSaveVersionButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    RateUsPromo::RecordVersion();
}

}  // namespace Tintora::Ads
