#pragma once
// What the framework reports to the analytics service. Callers look it up without warnings and
// send nothing when it is absent; the analytics subsystem implements it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "core/constants/Constants.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceType.h"

namespace Tintora::Analytics {

// A parameter value of an analytics event. `AnalyticsNull` is a value a caller left out: the
// platforms drop such a key with a warning instead of sending it.
using AnalyticsNull = std::monostate;
using AnalyticsValue = std::variant<std::string, int64_t, double, bool, AnalyticsNull>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class IAnalyticsManager {
    TINTORA_BINDABLE(Tintora::Analytics::IAnalyticsManager)
public:
    virtual ~IAnalyticsManager() = default;

    // The loading reports, sent as custom events: "tn_loading_configs" (the end of one stage of a
    // remote-configuration cycle, with its try count as the amount), "tn_loading_start",
    // "tn_loading_step" (the time in seconds as the amount; the step number is not sent) and
    // "tn_loading_end".
    virtual void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                int iterationCount) = 0;
    virtual void LoadingStart() = 0;
    virtual void LoadingStep(int stepNumber, int time) = 0;
    virtual void LoadingEnd(int time) = 0;

    // The typed reports, handed to every platform at once.
    virtual void TutorialCompleted(int step, const AnalyticsParameters& customParameters) = 0;
    virtual void TutorialStarted(const AnalyticsParameters& customParameters) = 0;
    virtual void UserLevelAchieved(int level, const AnalyticsParameters& customParameters) = 0;
    virtual void LevelCompleted(int level, const std::string& levelType, int score,
                                const AnalyticsParameters& customParameters) = 0;
    virtual void LevelFailed(int level, const std::string& levelType, int score,
                             const AnalyticsParameters& customParameters) = 0;
    virtual void LevelOpened(int level, const std::string& levelType, const AnalyticsParameters& customParameters) = 0;
    virtual void LevelStarted(int level, const std::string& levelType, const AnalyticsParameters& customParameters) = 0;
    virtual void NewScore(int level, const std::string& levelType, int score,
                          const AnalyticsParameters& customParameters) = 0;
    virtual void AchievementUnlocked(const std::string& achievementID, const AnalyticsParameters& customParameters) = 0;
    // "tn_resources_balance", a custom event: the balance of a currency (absent: the empty name).
    virtual void ResourcesBalance(std::optional<CURRENCY> currency, int amount,
                                  const AnalyticsParameters& customParameters) = 0;
    virtual void ResourceAdd(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                             const std::string& itemType, PLACE placement, int userBalance,
                             const AnalyticsParameters& customParameters) = 0;
    virtual void ResourceAddNamed(const std::string& currency, int amount, const std::string& itemID,
                                  const std::string& itemType, const std::string& placement, int userBalance,
                                  const AnalyticsParameters& customParameters) = 0;
    virtual void ResourceRemove(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                                const std::string& itemType, PLACE placement, int userBalance,
                                const AnalyticsParameters& customParameters) = 0;
    virtual void ResourceRemoveNamed(const std::string& currency, int amount, const std::string& itemID,
                                     const std::string& itemType, const std::string& placement, int userBalance,
                                     const AnalyticsParameters& customParameters) = 0;
    // The revenue of one shown ad.
    virtual void AdRevenue(const std::string& currency, double revenue, const std::string& networkName,
                           const std::string& adFormat, const std::string& placement) = 0;
    virtual void RequestCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) = 0;
    virtual void RequestCheckoutNamed(const std::string& id, const std::string& placement,
                                      const AnalyticsParameters& customParameters) = 0;
    virtual void RequestSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) = 0;
    virtual void RequestSuccessNamed(const std::string& id, const std::string& placement,
                                     const AnalyticsParameters& customParameters) = 0;
    virtual void ShareCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) = 0;
    virtual void ShareSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) = 0;
    virtual void ShareFailed(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) = 0;
    virtual void SocialSignUp(const AnalyticsParameters& customParameters) = 0;

    // One custom event to every configured analytics service; queued while they cannot send.
    virtual void CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) = 0;

    virtual bool IsLoaded() const = 0;
    // A development build or an editor run.
    virtual bool IsTesterUser() const = 0;
    // "AnalyticsService: " + the message, when forced or for a tester.
    virtual void LogDebug(const std::string& newMessage, bool force) = 0;
    // Attached to every later event (an event's own key of that name wins).
    virtual void SetGeneralParameterToAllEvents(const std::string& parameterKey, const AnalyticsValue& parameterValue) = 0;
};

}  // namespace Tintora::Analytics
