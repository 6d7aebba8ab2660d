// The typed reports of the analytics service: each hands one event to every platform at once.
#include <cmath>

#include "analytics/AnalyticsService.h"
#include "core/contracts/AnalyticsEvents.h"
#include "core/contracts/AnalyticsProperties.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"

namespace Tintora::Analytics {

namespace {

// The wire text of event keys and property names comes from EnumToString and is not typed out in
// the reports, so a report can only name a key that the enums declare.
std::string Key(AnalyticsEvents event) { return EnumToString(event); }
std::string Name(AnalyticsProperties property) { return EnumToString(property); }
// Widened to int64_t so the value travels as an integer. The resource reports below don't use
// this: they send their amounts as text.
AnalyticsValue Number(int value) { return int64_t{value}; }

}  // namespace

// With no keys of its own, the event carries just the general parameters and the caller's. It
// leaves _lastTutorialStepTime alone, so the first step's seconds are not counted from this
// report.
void AnalyticsService::TutorialStarted(const AnalyticsParameters& customParameters) {
    // This returns nothing and so can't stop a report: the code below it runs whether or not the
    // service is loaded. The same holds for each report in this file.
    CheckLoaded("TutorialStarted");
    SendToPlatforms(Key(AnalyticsEvents::tn_tutorial_started), {}, &customParameters);
}

// Each call closes one interval and opens the next, so the steps have to be reported in the order
// the player takes them, once each. A step reported twice sends a second event with the short time
// between the two calls.
void AnalyticsService::TutorialStep(const std::string& stepName, const AnalyticsParameters& customParameters) {
    CheckLoaded("TutorialStep");
    // The clock is read once and the same instant ends this interval and starts the next. A second
    // reading at the end would lose the time spent sending.
    const Engine::DateTime now = Engine::DateTime::Now();
    // trunc cuts towards zero, so 12.9 seconds are reported as 12 and a step faster than a second
    // as 0. The fraction cut off is not carried into the next step.
    const auto seconds = static_cast<int>(std::trunc((now - _lastTutorialStepTime).TotalSeconds()));
    SendToPlatforms(Key(AnalyticsEvents::tn_tutorial_step),
                    {{Name(AnalyticsProperties::pr_content_id), stepName}, {Name(AnalyticsProperties::pr_amount), Number(seconds)}},
                    &customParameters);
    // Moved on only after the difference has been taken, and whatever became of the event: a step
    // that was queued or dropped still starts the next interval.
    _lastTutorialStepTime = now;
}

void AnalyticsService::TutorialCompleted(int step, const AnalyticsParameters& customParameters) {
    CheckLoaded("TutorialCompleted");
    SendToPlatforms(Key(AnalyticsEvents::tn_tutorial_completed), {{Name(AnalyticsProperties::pr_step), Number(step)}},
                    &customParameters);
}

// The report's own key wins over the caller's: UserLevelAchieved(7, ...) with a pr_level of 3
// among the custom parameters still sends 7. The same goes for the keys the other reports fill in.
void AnalyticsService::UserLevelAchieved(int level, const AnalyticsParameters& customParameters) {
    CheckLoaded("UserLevelAchieved");
    SendToPlatforms(Key(AnalyticsEvents::tn_user_level), {{Name(AnalyticsProperties::pr_level), Number(level)}},
                    &customParameters);
}

// Opening and starting a level send the same two keys and differ only in the event key. Neither
// has a score, so a caller who wants one there has to pass it in customParameters.
void AnalyticsService::LevelOpened(int level, const std::string& levelType, const AnalyticsParameters& customParameters) {
    CheckLoaded("LevelOpened");
    SendToPlatforms(Key(AnalyticsEvents::tn_level_opened),
                    {{Name(AnalyticsProperties::pr_level), Number(level)}, {Name(AnalyticsProperties::pr_level_type), levelType}},
                    &customParameters);
}

void AnalyticsService::LevelStarted(int level, const std::string& levelType, const AnalyticsParameters& customParameters) {
    CheckLoaded("LevelStarted");
    SendToPlatforms(Key(AnalyticsEvents::tn_level_started),
                    {{Name(AnalyticsProperties::pr_level), Number(level)}, {Name(AnalyticsProperties::pr_level_type), levelType}},
                    &customParameters);
}

// Failed, completed and new-score events share the same three keys, which lets their scores be
// compared per level and level type. A key added to one of them is best added to all three.
void AnalyticsService::LevelFailed(int level, const std::string& levelType, int score,
                                   const AnalyticsParameters& customParameters) {
    CheckLoaded("LevelFailed");
    SendToPlatforms(Key(AnalyticsEvents::tn_level_failed),
                    {{Name(AnalyticsProperties::pr_level), Number(level)},
                     {Name(AnalyticsProperties::pr_level_type), levelType},
                     {Name(AnalyticsProperties::pr_level_score), Number(score)}},
                    &customParameters);
}

void AnalyticsService::LevelCompleted(int level, const std::string& levelType, int score,
                                      const AnalyticsParameters& customParameters) {
    CheckLoaded("LevelCompleted");
    SendToPlatforms(Key(AnalyticsEvents::tn_level_completed),
                    {{Name(AnalyticsProperties::pr_level), Number(level)},
                     {Name(AnalyticsProperties::pr_level_type), levelType},
                     {Name(AnalyticsProperties::pr_level_score), Number(score)}},
                    &customParameters);
}

// The score is sent as given: nothing here compares it with an earlier one, so deciding that it is
// a new score is up to the caller.
void AnalyticsService::NewScore(int level, const std::string& levelType, int score,
                                const AnalyticsParameters& customParameters) {
    CheckLoaded("PostScore");
    SendToPlatforms(Key(AnalyticsEvents::tn_new_score),
                    {{Name(AnalyticsProperties::pr_level), Number(level)},
                     {Name(AnalyticsProperties::pr_level_type), levelType},
                     {Name(AnalyticsProperties::pr_level_score), Number(score)}},
                    &customParameters);
}

// pr_content_id also carries tutorial step names, item ids and the ids of requests and shares, so
// its value can only be read together with the event key.
void AnalyticsService::AchievementUnlocked(const std::string& achievementID,
                                           const AnalyticsParameters& customParameters) {
    CheckLoaded("AchievementUnlocked");
    SendToPlatforms(Key(AnalyticsEvents::tn_achievement), {{Name(AnalyticsProperties::pr_content_id), achievementID}},
                    &customParameters);
}

// Turns the enums into text and leaves the rest to ResourceAddNamed. It doesn't call CheckLoaded
// itself, since ResourceReport does and the report would be logged twice. Without a currency the
// event still goes out, with an empty pr_currency.
void AnalyticsService::ResourceAdd(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                                   const std::string& itemType, PLACE placement, int userBalance,
                                   const AnalyticsParameters& customParameters) {
    ResourceAddNamed(currency ? EnumToString(*currency) : std::string(), amount, itemID, itemType,
                     EnumToString(placement), userBalance, customParameters);
}

void AnalyticsService::ResourceAddNamed(const std::string& currency, int amount, const std::string& itemID,
                                        const std::string& itemType, const std::string& placement, int userBalance,
                                        const AnalyticsParameters& customParameters) {
    ResourceReport(AnalyticsEvents::tn_resources_add, "ResourceAdd", currency, amount, itemID, itemType, placement,
                   userBalance, customParameters);
}

// The amount is passed on with its sign unchanged, and the event key alone tells a removal from an
// addition: removing 30 is sent as "30" under tn_resources_remove, not as "-30".
void AnalyticsService::ResourceRemove(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                                      const std::string& itemType, PLACE placement, int userBalance,
                                      const AnalyticsParameters& customParameters) {
    ResourceRemoveNamed(currency ? EnumToString(*currency) : std::string(), amount, itemID, itemType,
                        EnumToString(placement), userBalance, customParameters);
}

void AnalyticsService::ResourceRemoveNamed(const std::string& currency, int amount, const std::string& itemID,
                                           const std::string& itemType, const std::string& placement,
                                           int userBalance, const AnalyticsParameters& customParameters) {
    ResourceReport(AnalyticsEvents::tn_resources_remove, "ResourceRemove", currency, amount, itemID, itemType,
                   placement, userBalance, customParameters);
}

// The common body of the add and remove reports, whether they came with enums or with names.
// reportName serves only the log texts; what the platforms receive is named by event.
void AnalyticsService::ResourceReport(AnalyticsEvents event, const char* reportName, const std::string& currency,
                                      int amount, const std::string& itemID, const std::string& itemType,
                                      const std::string& placement, int userBalance,
                                      const AnalyticsParameters& customParameters) {
    CheckLoaded(reportName);
    // Amount and level go out as text here, so 50 becomes "50", while the level reports send
    // pr_level as an integer. The level is not an argument either: LevelText reads it from the
    // player's balance at the moment of the report.
    SendToPlatforms(Key(event),
                    {{Name(AnalyticsProperties::pr_amount), Engine::NumberText::FromInt64(amount)},
                     {Name(AnalyticsProperties::pr_currency), currency},
                     {Name(AnalyticsProperties::pr_content_id), itemID},
                     {Name(AnalyticsProperties::pr_content_type), itemType},
                     {Name(AnalyticsProperties::pr_placement), placement},
                     {Name(AnalyticsProperties::pr_social_type), Engine::NumberText::FromInt64(userBalance)},
                     {Name(AnalyticsProperties::pr_level), LevelText()}},
                    &customParameters);
    // Checked after the event has been handed over, so a blank placement is still reported. The
    // error is for testers only; for other players the blank passes without a log line.
    if (placement.empty() && IsTesterUser()) {
        Engine::Log::Error(std::string("AnalyticsService: ") + reportName + " placement parameter must be not blank!", this);
    }
}

void AnalyticsService::AdRevenue(const std::string& currency, double revenue, const std::string& networkName,
                                 const std::string& adFormat, const std::string& placement) {
    // Logged ahead of the check below, so a revenue that gets rejected still shows up in the debug
    // log with its network, placement and currency.
    LogDebug(Engine::Format("AnalyticsService : AdRevenue : network:{0} placement:{1} currency:{2} revenue:{3}",
                            networkName, placement, currency, Engine::NumberText::FromDouble(revenue)),
             false);
    CheckLoaded("AdRevenue");
    // A revenue that is not a number would reach the dashboards as text they can't add up.
    if (!std::isfinite(revenue)) {
        // NaN and both infinities end here. Zero and negative amounts are finite and are reported
        // like any other.
        Engine::Log::Warning("AnalyticsService: the revenue of an ad at " + placement + " is not a number; not reported",
                             this);
        return;
    }
    // Ad revenue takes no custom parameters, hence the nullptr; the general parameters are still
    // added. The final true keeps a tester's ad revenue away from platforms that don't track
    // testers, whereas the other reports here leave that flag false.
    SendToPlatforms(Key(AnalyticsEvents::tn_ads_revenue),
                    {{Name(AnalyticsProperties::pr_currency), currency},
                     {Name(AnalyticsProperties::pr_revenue), Engine::NumberText::FromDouble(revenue)},
                     {Name(AnalyticsProperties::pr_ad_format), adFormat},
                     {Name(AnalyticsProperties::pr_ad_network), networkName},
                     {Name(AnalyticsProperties::pr_placement), placement}},
                    nullptr, true);
}

void AnalyticsService::RequestCheckout(const std::string& id, PLACE placement,
                                       const AnalyticsParameters& customParameters) {
    RequestCheckoutNamed(id, EnumToString(placement), customParameters);
}

// Checkout and success carry the same two keys, so they can be matched by id and placement.
// Nothing here remembers a checkout: a success is sent even if none was reported before it.
void AnalyticsService::RequestCheckoutNamed(const std::string& id, const std::string& placement,
                                            const AnalyticsParameters& customParameters) {
    CheckLoaded("RequestCheckout");
    SendToPlatforms(Key(AnalyticsEvents::tn_request_checkout),
                    {{Name(AnalyticsProperties::pr_content_id), id}, {Name(AnalyticsProperties::pr_placement), placement}},
                    &customParameters);
}

void AnalyticsService::RequestSuccess(const std::string& id, PLACE placement,
                                      const AnalyticsParameters& customParameters) {
    RequestSuccessNamed(id, EnumToString(placement), customParameters);
}

void AnalyticsService::RequestSuccessNamed(const std::string& id, const std::string& placement,
                                           const AnalyticsParameters& customParameters) {
    CheckLoaded("RequestSuccess");
    SendToPlatforms(Key(AnalyticsEvents::tn_request_success),
                    {{Name(AnalyticsProperties::pr_content_id), id}, {Name(AnalyticsProperties::pr_placement), placement}},
                    &customParameters);
}

// Shares have no variant that takes the placement as text, so each of the three share reports
// converts the enum and calls CheckLoaded itself.
void AnalyticsService::ShareCheckout(const std::string& id, PLACE placement,
                                     const AnalyticsParameters& customParameters) {
    CheckLoaded("ShareCheckout");
    SendToPlatforms(Key(AnalyticsEvents::tn_share_checkout),
                    {{Name(AnalyticsProperties::pr_content_id), id},
                     {Name(AnalyticsProperties::pr_placement), EnumToString(placement)}},
                    &customParameters);
}

void AnalyticsService::ShareSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) {
    CheckLoaded("ShareSuccess");
    SendToPlatforms(Key(AnalyticsEvents::tn_share_success),
                    {{Name(AnalyticsProperties::pr_content_id), id},
                     {Name(AnalyticsProperties::pr_placement), EnumToString(placement)}},
                    &customParameters);
}

// The event says nothing of why the share failed; a caller who knows the reason can add it through
// customParameters.
void AnalyticsService::ShareFailed(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) {
    CheckLoaded("ShareFailed");
    SendToPlatforms(Key(AnalyticsEvents::tn_share_failed),
                    {{Name(AnalyticsProperties::pr_content_id), id},
                     {Name(AnalyticsProperties::pr_placement), EnumToString(placement)}},
                    &customParameters);
}

void AnalyticsService::SocialSignUp(const AnalyticsParameters& customParameters) {
    CheckLoaded("SocialSignUp");
    SendToPlatforms(Key(AnalyticsEvents::tn_social_signup), {}, &customParameters);
}

}  // namespace Tintora::Analytics
