#pragma once
// The store's in-app review: a request for a review flow, answered with the review information
// the launch needs or an error code, then the launch of the flow, answered with success or an
// error code. Whether the player actually rated is never reported. The program reaches it
// through CurrentInAppReview(), the desktop stand-in unless a test installs another for a scope
// (ScopedInAppReview).
//
// The desktop stand-in has no store: it logs the request and the launch, opens nothing and
// answers both at once without an error.

#include <optional>
#include <string>

#include "engine/ScopedReplacement.h"
#include "engine/tasks/Task.h"

namespace Tintora::Core::Platform {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound };

// "NoError", "ErrorRequestingFlow", ...
const char* ReviewErrorName(ReviewErrorCode code);

// What a launch needs of its request, kept opaque.
struct ReviewInfo {
    std::string token;
};

// The review information, or an error code other than NoError.
struct ReviewRequest {
    std::optional<ReviewInfo> info;
    ReviewErrorCode error = ReviewErrorCode::NoError;
};

class IInAppReview {
public:
    virtual ~IInAppReview() = default;
    virtual Engine::Task<ReviewRequest> RequestReviewFlow() = 0;
    virtual Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

class DesktopInAppReview final : public IInAppReview {
public:
    static constexpr const char* RequestLog = "DesktopInAppReview: a review flow was requested; the desktop has no store";
    static constexpr const char* LaunchLog = "DesktopInAppReview: the review flow was launched; nothing opens on the desktop";

    Engine::Task<ReviewRequest> RequestReviewFlow() override;
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;
};

IInAppReview*& InAppReviewSlot();
inline IInAppReview& CurrentInAppReview() { return *InAppReviewSlot(); }
using ScopedInAppReview = Engine::ScopedReplacement<IInAppReview, &InAppReviewSlot>;

}  // namespace Tintora::Core::Platform
