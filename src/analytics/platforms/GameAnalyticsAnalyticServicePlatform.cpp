/*
 * Maps analytics events to GameAnalytics calls and forwards logged errors to the same SDK.
 * TrackEvent offers an event to the optional mapper, then to the ad mapping, then to the
 * progression mapping, and the first one to handle it ends the chain; the rest become design or
 * resource events. The placement of the ad being timed is kept between events, so pausing the
 * application and closing the ad both act on the timer that its showing started. Errors take a
 * separate path: a log sink collects them under a lock and Update sends them.
 */
#include "analytics/platforms/GameAnalyticsAnalyticServicePlatform.h"

#include <exception>
#include <stdexcept>

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "platform/analytics/DesktopAnalyticsSdks.h"

namespace Tintora::Analytics {

namespace {

using Sdk = Core::Platform::IGameAnalyticsSdk;

bool Is(const AnalyticsEvent& event, AnalyticsEvents key) { return event.EventKey == EnumToString(key); }

std::string Joined(const std::string& a, const std::string& b, const std::string& c) { return a + ":" + b + ":" + c; }

// The placement of an ad that starts its timer: it must be there, as text.
const std::string& ShowedPlacement(const AnalyticsEvent& event) {
    // A missing placement throws here, and one that isn't text throws from std::get. The returned
    // reference points into the event, so a caller that needs the text longer has to copy it.
    const auto found = event.Parameters.find(EnumToString(AnalyticsProperties::pr_placement));
    if (found == event.Parameters.end()) throw std::runtime_error("the ad event has no pr_placement");
    return std::get<std::string>(found->second);
}

}  // namespace

void GameAnalyticsAnalyticServicePlatform::ErrorLines::Write(const Engine::LogRecord& record) {
    // Filtering before the lock means ordinary log lines never wait for it. It also lets
    // SendErrorLines treat whatever isn't an exception as an error.
    if (record.level != Engine::LogLevel::Error && record.level != Engine::LogLevel::Exception) return;
    std::lock_guard lock(_mutex);
    _pending.push_back(record);
}

std::vector<Engine::LogRecord> GameAnalyticsAnalyticServicePlatform::ErrorLines::Take() {
    std::lock_guard lock(_mutex);
    // Swaps in an empty list under the lock, so each record is handed out once and writers are
    // held up only for the swap, not for the sending.
    return std::exchange(_pending, {});
}

bool GameAnalyticsAnalyticServicePlatform::ErrorLines::empty() {
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

void GameAnalyticsAnalyticServicePlatform::LogDebug(const std::string& message) const {
    if (_analyticsManager) _analyticsManager->LogDebug(message, false);
}

void GameAnalyticsAnalyticServicePlatform::TryToInit() {
    if (IsInited()) return;
    try {
        // The mapper is optional; TrackEvent checks for null before using it.
        _mapper = GameObject().GetComponent<GameAnalyticsCustomTrackEventBase>();
        _analyticsManager = Core::ServiceLocator::Get<IAnalyticsManager>(true);
        LogDebug("AnalyticsServicePlatform init");
        if (!_sdk) _sdk = std::make_shared<Core::Platform::DesktopGameAnalyticsSdk>();
        _sdk->Initialize();
        InitComplete();
        LogDebug("AnalyticsServicePlatform InitCompleted");
        // Reached only after Initialize has succeeded, so collected lines always have a started
        // SDK to go to. Errors logged before this point, such as a failed Initialize, aren't
        // forwarded.
        _errorLines = std::make_shared<ErrorLines>();
        Engine::Log::AddSink(_errorLines);
        _sdk->SubscribeMaxImpressions();
    } catch (const std::exception& exception) {
        Engine::Log::Error(std::string("GameAnalyticsAnalyticServicePlatform:Init error ") + exception.what(), this);
    }
}

void GameAnalyticsAnalyticServicePlatform::OnDestroy() {
    // Taken off the log first, so no more lines pile up in a list that is no longer read. After
    // the reset, Update finds no list and does nothing.
    if (_errorLines) Engine::Log::RemoveSink(_errorLines);
    _errorLines.reset();
}

// Error lines are sent on the main loop, a frame after they were logged: a line may come from any
// thread, and one logged while sending must not send again in the middle of it.
void GameAnalyticsAnalyticServicePlatform::Update() {
    if (_errorLines && !_errorLines->empty()) SendErrorLines();
}

void GameAnalyticsAnalyticServicePlatform::SendErrorLines() {
    // The batch is taken whole before the first send. An error logged by NewErrorEvent itself
    // therefore lands in the new list and waits for a later frame instead of lengthening this
    // loop.
    for (const Engine::LogRecord& record : _errorLines->Take()) {
        const auto severity = record.level == Engine::LogLevel::Exception ? Sdk::ErrorSeverity::Critical
                                                                           : Sdk::ErrorSeverity::Error;
        _sdk->NewErrorEvent(severity, record.message);
    }
}

void GameAnalyticsAnalyticServicePlatform::OnApplicationPause(bool paused) {
    // An empty placement means that no ad is being timed. The SDK check covers a pause that comes
    // before TryToInit.
    if (currentRewardedVideoPlacement.empty() || !_sdk) return;
    if (paused) {
        _sdk->PauseTimer(currentRewardedVideoPlacement);
    } else {
        _sdk->ResumeTimer(currentRewardedVideoPlacement);
    }
}

// Returns true when the event was an ad event and has been sent, and false to let TrackEvent go
// on. The SDK gets the event key and the placement joined: key K with placement "shop" is reported
// as "K:shop", while the timer runs under plain "shop".
bool GameAnalyticsAnalyticServicePlatform::TrackAdEvent(const AnalyticsEvent& event) {
    const std::string network = event.pr_ad_network();
    const std::string placement = event.EventKey + ":" + event.pr_placement();
    if (Is(event, AnalyticsEvents::tn_ads_rewarded_button_click)) {
        _sdk->NewAdEvent(Sdk::AdAction::Clicked, Sdk::AdType::RewardedVideo, network, placement);
    } else if (Is(event, AnalyticsEvents::tn_ads_rewarded_showed) || Is(event, AnalyticsEvents::tn_ads_insterstitial_showed)) {
        // ShowedPlacement throws before a timer is started or an event sent. The name is copied
        // into the member because the pause handler and the closing event need it after this event
        // is gone.
        currentRewardedVideoPlacement = ShowedPlacement(event);
        _sdk->StartTimer(currentRewardedVideoPlacement);
        const auto type = Is(event, AnalyticsEvents::tn_ads_rewarded_showed) ? Sdk::AdType::RewardedVideo
                                                                             : Sdk::AdType::Interstitial;
        _sdk->NewAdEvent(Sdk::AdAction::Show, type, network, placement);
    } else if (Is(event, AnalyticsEvents::tn_ads_rewarded_complete) || Is(event, AnalyticsEvents::tn_ads_insterstitial_closed)) {
        // The timer is stopped by the stored name, not by the closing event's own placement, so
        // the name may be cleared only after this call.
        const int64_t duration = _sdk->StopTimer(currentRewardedVideoPlacement);
        currentRewardedVideoPlacement.clear();
        const auto type = Is(event, AnalyticsEvents::tn_ads_rewarded_complete) ? Sdk::AdType::RewardedVideo
                                                                               : Sdk::AdType::Interstitial;
        _sdk->NewAdEventWithDuration(Sdk::AdAction::RewardReceived, type, network, placement, duration);
    } else if (Is(event, AnalyticsEvents::tn_ads_rewarded_canceled)) {
        // The timer is ended here without using its duration, since a canceled ad is reported as
        // an error. Clearing the name keeps later pauses from touching a stopped timer.
        _sdk->StopTimer(currentRewardedVideoPlacement);
        currentRewardedVideoPlacement.clear();
        _sdk->NewAdEventWithError(Sdk::AdAction::FailedShow, Sdk::AdType::RewardedVideo, network, placement,
                                  Sdk::AdError::InternalError);
    } else if (Is(event, AnalyticsEvents::tn_ads_banner_showed)) {
        _sdk->NewAdEvent(Sdk::AdAction::Show, Sdk::AdType::Banner, network, placement);
    } else {
        return false;
    }
    return true;
}

// Returns true when the event was sent as progression. Level events use the level type and the
// level number as text; only failed and completed levels pass a score, and a start passes false
// and 0.
bool GameAnalyticsAnalyticServicePlatform::TrackProgressionEvent(const AnalyticsEvent& event) {
    const std::string& key = event.EventKey;
    const std::string level = std::to_string(event.pr_level());
    using Status = Sdk::ProgressionStatus;
    if (Is(event, AnalyticsEvents::tn_level_started)) {
        _sdk->NewProgressionEvent(Status::Start, event.pr_level_type(), level, false, 0);
    } else if (Is(event, AnalyticsEvents::tn_level_failed)) {
        _sdk->NewProgressionEvent(Status::Fail, event.pr_level_type(), level, true, event.pr_level_score());
    } else if (Is(event, AnalyticsEvents::tn_level_completed)) {
        _sdk->NewProgressionEvent(Status::Complete, event.pr_level_type(), level, true, event.pr_level_score());
    } else if (Is(event, AnalyticsEvents::tn_loading_start)) {
        // Loading is reported twice, as a design event under the original key and as progression
        // under the fixed name "Loading", so its start and end pair up.
        _sdk->NewDesignEvent(key);
        _sdk->NewProgressionEvent(Status::Start, "Loading", "", false, 0);
    } else if (Is(event, AnalyticsEvents::tn_loading_end)) {
        _sdk->NewDesignEvent(key);
        _sdk->NewProgressionEvent(Status::Complete, "Loading", "", false, 0);
    } else if (Is(event, AnalyticsEvents::tn_notification_permission_show)) {
        _sdk->NewProgressionEvent(Status::Start, "NotificationPermission", "", false, 0);
        _sdk->NewDesignEvent("NotificationPermissionShow");
    } else if (Is(event, AnalyticsEvents::tn_notification_permission_denied)) {
        // Denied and granted both complete the progression that the permission prompt started;
        // only the design event that follows tells the two answers apart.
        _sdk->NewProgressionEvent(Status::Complete, "NotificationPermission", "", false, 0);
        _sdk->NewDesignEvent("NotificationPermissionDenied");
    } else if (Is(event, AnalyticsEvents::tn_notification_permission_granted)) {
        _sdk->NewProgressionEvent(Status::Complete, "NotificationPermission", "", false, 0);
        _sdk->NewDesignEvent("NotificationPermissionGranted");
    } else {
        return false;
    }
    return true;
}

void GameAnalyticsAnalyticServicePlatform::TrackEvent(const AnalyticsEvent& currentEvent) {
    const AnalyticsEvent& event = currentEvent;
    // The mapper's false means that it dealt with the event alone, so nothing below may run or the
    // event would be sent twice.
    if (_mapper && !_mapper->SendEventIfItCustom(event, *_sdk)) return;
    if (TrackAdEvent(event) || TrackProgressionEvent(event)) return;
    const std::string& key = event.EventKey;
    const int level = event.pr_level();
    const auto amount = static_cast<float>(event.GetIntParameter(AnalyticsProperties::pr_amount));
    if (Is(event, AnalyticsEvents::tn_user_level)) {
        _sdk->NewDesignEventWithValue(key, static_cast<float>(level));
    } else if (Is(event, AnalyticsEvents::tn_level_opened)) {
        // The level is both part of the name and the value: key K, type "daily" and level 12 give
        // "K:daily:12" with value 12.
        _sdk->NewDesignEventWithValue(Joined(key, event.pr_level_type(), std::to_string(level)), static_cast<float>(level));
    } else if (Is(event, AnalyticsEvents::tn_new_score)) {
        // Named like an opened level, but the value is the score.
        _sdk->NewDesignEventWithValue(Joined(key, event.pr_level_type(), std::to_string(level)),
                                      static_cast<float>(event.pr_level_score()));
    } else if (Is(event, AnalyticsEvents::tn_achievement)) {
        _sdk->NewDesignEvent(key + ":" + event.pr_content_id());
    } else if (Is(event, AnalyticsEvents::tn_resources_add) || Is(event, AnalyticsEvents::tn_resources_remove)) {
        // The flow type carries the direction, so the amount is passed on with its sign unchanged
        // in both cases.
        const auto flow = Is(event, AnalyticsEvents::tn_resources_add) ? Sdk::ResourceFlowType::Source
                                                                       : Sdk::ResourceFlowType::Sink;
        _sdk->NewResourceEvent(flow, event.pr_currency(), amount, event.pr_content_type(), event.pr_content_id());
    } else if (Is(event, AnalyticsEvents::tn_share_checkout) || Is(event, AnalyticsEvents::tn_share_success) ||
               Is(event, AnalyticsEvents::tn_request_checkout) || Is(event, AnalyticsEvents::tn_request_success)) {
        _sdk->NewDesignEvent(Joined(key, event.pr_content_id(), event.pr_placement()));
    } else if (Is(event, AnalyticsEvents::tn_loading_step)) {
        // The step becomes part of the name rather than a value: key K with amount 3 gives "K:3",
        // so each step is an event of its own.
        _sdk->NewDesignEvent(key + ":" + event.pr_amount());
    } else {
        // Keys without a mapping of their own still go out, with the amount as the value.
        _sdk->NewDesignEventWithValue(key, amount);
    }
}

}  // namespace Tintora::Analytics
