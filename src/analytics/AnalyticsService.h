#pragma once
// The game's one analytics facade. At load it makes the platform adapters configured for the
// build's store (children of its object) and then turns each report into one event per
// platform: a key of the wire vocabulary and a parameter dictionary built for that platform
// alone, from the report's own keys, then the general parameters, then the caller's, a key once
// present never replaced. Typed reports go to the platforms at once; custom events (and the
// loading and balance reports built on them) wait in order in a queue until the service is loaded
// and consent is given, drained by one routine. With a consent gate in the run, nothing leaves
// while its answer is pending (typed reports wait in the same queue), and a refusal drops what
// waits and everything reported after it. The platforms' SDKs, which report some events of their
// own once started (an app open, an install), start only once consent is given.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsServiceConfig.h"
#include "core/contracts/AnalyticsEvents.h"
#include "core/contracts/AnalyticsProperties.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/IConsentStatus.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/time/DateTime.h"

namespace Tintora::Analytics {

class AnalyticsServicePlatform;

class AnalyticsService final : public Core::ServiceWithConfig<AnalyticsServiceConfig>, public IAnalyticsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Analytics::AnalyticsService)
    TINTORA_SERVICE_BIND(IAnalyticsManager)
    TINTORA_INJECT_SERVICES(AnalyticsService, Core::ServiceWithConfig<AnalyticsServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_currencyManager))
public:
    static constexpr const char* NotLoadedWarning =
        "AnalyticsService not loaded yet. Use IAnalyticsManager.IsLoaded for check service loading status before "
        "tracking events.";

    AnalyticsService();

    void Load() override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason, int iterationCount) override;
    void LoadingStart() override;
    void LoadingStep(int stepNumber, int time) override;
    void LoadingEnd(int time) override;
    void TutorialCompleted(int step, const AnalyticsParameters& customParameters) override;
    void TutorialStarted(const AnalyticsParameters& customParameters) override;
    // "tn_tutorial_step" with the whole seconds since the previous step (or since the service
    // was made, for the first).
    void TutorialStep(const std::string& stepName, const AnalyticsParameters& customParameters);
    void UserLevelAchieved(int level, const AnalyticsParameters& customParameters) override;
    void LevelCompleted(int level, const std::string& levelType, int score,
                        const AnalyticsParameters& customParameters) override;
    void LevelFailed(int level, const std::string& levelType, int score,
                     const AnalyticsParameters& customParameters) override;
    void LevelOpened(int level, const std::string& levelType, const AnalyticsParameters& customParameters) override;
    void LevelStarted(int level, const std::string& levelType, const AnalyticsParameters& customParameters) override;
    void NewScore(int level, const std::string& levelType, int score,
                  const AnalyticsParameters& customParameters) override;
    void AchievementUnlocked(const std::string& achievementID, const AnalyticsParameters& customParameters) override;
    void ResourcesBalance(std::optional<CURRENCY> currency, int amount,
                          const AnalyticsParameters& customParameters) override;
    void ResourceAdd(std::optional<CURRENCY> currency, int amount, const std::string& itemID, const std::string& itemType,
                     PLACE placement, int userBalance, const AnalyticsParameters& customParameters) override;
    void ResourceAddNamed(const std::string& currency, int amount, const std::string& itemID,
                          const std::string& itemType, const std::string& placement, int userBalance,
                          const AnalyticsParameters& customParameters) override;
    void ResourceRemove(std::optional<CURRENCY> currency, int amount, const std::string& itemID,
                        const std::string& itemType, PLACE placement, int userBalance,
                        const AnalyticsParameters& customParameters) override;
    void ResourceRemoveNamed(const std::string& currency, int amount, const std::string& itemID,
                             const std::string& itemType, const std::string& placement, int userBalance,
                             const AnalyticsParameters& customParameters) override;
    void AdRevenue(const std::string& currency, double revenue, const std::string& networkName,
                   const std::string& adFormat, const std::string& placement) override;
    void RequestCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) override;
    void RequestCheckoutNamed(const std::string& id, const std::string& placement,
                              const AnalyticsParameters& customParameters) override;
    void RequestSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) override;
    void RequestSuccessNamed(const std::string& id, const std::string& placement,
                             const AnalyticsParameters& customParameters) override;
    void ShareCheckout(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) override;
    void ShareSuccess(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) override;
    void ShareFailed(const std::string& id, PLACE placement, const AnalyticsParameters& customParameters) override;
    void SocialSignUp(const AnalyticsParameters& customParameters) override;
    void CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) override;

    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    bool IsTesterUser() const override;
    void LogDebug(const std::string& newMessage, bool force) override;
    void SetGeneralParameterToAllEvents(const std::string& parameterKey, const AnalyticsValue& parameterValue) override;

    const std::vector<AnalyticsServicePlatform*>& Platforms() const { return _platforms; }
    size_t QueuedCustomEventCount() const { return _queue.size(); }
    // How many reports a refused consent dropped.
    size_t DroppedForConsentCount() const { return _droppedForConsent; }

private:
    // One key and its value of a report's own keys, in the order they are added.
    using OwnKeys = std::vector<std::pair<std::string, AnalyticsValue>>;
    // A report waiting to be handed to the platforms: its own keys and a copy of the caller's.
    struct QueuedEvent {
        std::string EventKey;
        OwnKeys Own;
        AnalyticsParameters Callers;
        bool OnlyTesterPlatforms = false;
        bool IsCustom = false;
    };

    void CreatePlatforms(const AnalyticsServiceConfig::AnalyticsServiceStoreConfig& store);
    void CreatePlatform(const std::string& address);
    // Starts the platforms' SDKs, once.
    void InitPlatforms();
    // The report's name through LogDebug, and the warning when the service is not loaded yet.
    void CheckLoaded(const char* reportName);
    // Hands one event to every platform (a tester's only to those that track testers, when asked).
    void SendToPlatforms(const std::string& eventKey, const OwnKeys& ownKeys, const AnalyticsParameters* callers,
                         bool onlyTesterPlatforms = false);
    void DeliverToPlatforms(const std::string& eventKey, const OwnKeys& ownKeys, const AnalyticsParameters* callers,
                            bool onlyTesterPlatforms);
    void Deliver(const QueuedEvent& event);
    void Enqueue(QueuedEvent event);
    Engine::Routine DrainQueue();
    // Whether the consent gate (when the run has one) lets events leave, or refuses them.
    bool ConsentGiven() const;
    bool ConsentRefused() const;
    void OnConsentAnswer(Consent::ConsentAnswer answer);
    void DropQueue(const char* reason);
    void ResourceReport(AnalyticsEvents event, const char* reportName, const std::string& currency, int amount,
                        const std::string& itemID, const std::string& itemType, const std::string& placement,
                        int userBalance, const AnalyticsParameters& customParameters);
    // The player's Level balance plus one, as text; "-1" without a currency service.
    std::string LevelText() const;

    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    std::vector<AnalyticsServicePlatform*> _platforms;
    bool _platformsStarted = false;
    Engine::DateTime _lastTutorialStepTime;
    AnalyticsParameters _generalParameters;
    std::deque<QueuedEvent> _queue;
    bool _consent = false;
    Consent::IConsentStatus* _consentStatus = nullptr;
    Engine::SubscriptionId _consentSubscription = 0;
    size_t _droppedForConsent = 0;
    bool _isDebug = false;
};

}  // namespace Tintora::Analytics
