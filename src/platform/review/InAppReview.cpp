/*
 * Both review steps are coroutines that log and complete without awaiting anything, so a caller
 * goes through its success path on the desktop.
 */
#include "platform/review/InAppReview.h"

#include "engine/Log.h"

namespace Tintora::Core::Platform {

const char* ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    }
    // Reached only by a value outside the enum.
    return "Unknown";
}

Engine::Task<ReviewRequest> DesktopInAppReview::RequestReviewFlow() {
    Engine::Log::Info(RequestLog);
    // The info is filled in, so a caller that checks the optional can go on to the launch.
    co_return ReviewRequest{ReviewInfo{"desktop"}, ReviewErrorCode::NoError};
}

Engine::Task<ReviewErrorCode> DesktopInAppReview::LaunchReviewFlow(ReviewInfo /*info*/) {
    Engine::Log::Info(LaunchLog);
    co_return ReviewErrorCode::NoError;
}

IInAppReview*& InAppReviewSlot() { return Engine::DefaultedSlot<IInAppReview, DesktopInAppReview>(); }

}  // namespace Tintora::Core::Platform
