/*
 * Passes game events to the platforms of the current store once the player's consent allows it.
 * Load creates the platforms from prefabs, and they are started at the load or when consent
 * arrives later. An event is delivered, queued or dropped depending on whether consent is given,
 * open or refused; custom events also wait for the load. A single routine, DrainQueue, empties the
 * queue in order, and DeliverToPlatforms is the common last step, where the parameters are merged.
 */
#include "analytics/AnalyticsService.h"

#include "analytics/platform/AnalyticsServicePlatform.h"
#include "core/constants/StoreConstants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"

namespace Tintora::Analytics {

namespace {

// Adds the keys the dictionary does not hold yet; a key once present keeps its value.
void MergeWithoutReplacing(AnalyticsParameters& into, const AnalyticsParameters& from) {
    for (const auto& [key, value] : from) into.try_emplace(key, value);
}

// A device of a cloud test lab counts as a test environment, where nothing is reported. Only an
// Android system setting tells; elsewhere a device never is one.
bool IsTestEnvironment() { return false; }

}  // namespace

AnalyticsService::AnalyticsService() : _lastTutorialStepTime(Engine::DateTime::Now()) {}

void AnalyticsService::OnEnable() {
    Core::ServiceWithConfig<AnalyticsServiceConfig>::OnEnable();
    _isDebug = Engine::Log::IsDebugBuild();
    _consent = true;
    _consentStatus = Core::ServiceLocator::Get<Consent::IConsentStatus>(true);
    if (_consentStatus) {
        _consentSubscription =
            _consentStatus->AnswerChanged().Subscribe([this](Consent::ConsentAnswer answer) { OnConsentAnswer(answer); });
        // A refusal made while the service was disabled raised no event here, so the present
        // answer is checked too.
        if (ConsentRefused()) DropQueue("consent is refused");
    }
    // A drain stopped by a disable would leave the queue waiting for good: start another.
    if (!_queue.empty()) StartRoutine(DrainQueue());
}

void AnalyticsService::OnDisable() {
    // The handler captures this, so the subscription must not outlive the enabled state.
    if (_consentStatus) _consentStatus->AnswerChanged().Unsubscribe(_consentSubscription);
    _consentStatus = nullptr;
    _consentSubscription = 0;
    Core::ServiceWithConfig<AnalyticsServiceConfig>::OnDisable();
}

bool AnalyticsService::ConsentGiven() const {
    // With no consent service the flag alone decides. An answer that is neither given nor refused
    // makes both this and ConsentRefused false, and that is the state in which events are queued.
    return _consent && (!_consentStatus || _consentStatus->Answer() == Consent::ConsentAnswer::Given);
}

bool AnalyticsService::ConsentRefused() const {
    return _consentStatus && _consentStatus->Answer() == Consent::ConsentAnswer::Refused;
}

void AnalyticsService::OnConsentAnswer(Consent::ConsentAnswer answer) {
    // Platforms already started are not stopped by a refusal; later events are dropped at sending
    // instead. When consent is given, the waiting DrainQueue sends what has gathered.
    if (answer == Consent::ConsentAnswer::Refused) DropQueue("consent was refused");
    // Before the load the platforms are not made yet; the load starts them.
    if (answer == Consent::ConsentAnswer::Given && IsLoaded()) InitPlatforms();
}

void AnalyticsService::InitPlatforms() {
    // The start happens once. A call before the platforms exist would use it up on an empty list,
    // which is why OnConsentAnswer asks for the load first. A platform whose start fails is not
    // tried again from here.
    if (_platformsStarted) return;
    _platformsStarted = true;
    for (AnalyticsServicePlatform* platform : _platforms) {
        if (!platform->IsInited()) platform->TryToInit();
    }
}

void AnalyticsService::DropQueue(const char* reason) {
    if (_queue.empty()) return;
    Engine::Log::Info(Engine::Format("AnalyticsService: {0} events dropped, because {1}", _queue.size(), reason), this);
    // Added before the queue is cleared, so the count covers these events as well as those refused
    // singly at sending.
    _droppedForConsent += _queue.size();
    _queue.clear();
}

void AnalyticsService::Load() {
    Engine::Log::Info("AnalyticsService: Load", this);
    LoadServiceConfig();
    if (IsTestEnvironment()) {
        ServiceLoadingComplete();
        return;
    }
    const STORE current = StoreConstants::GetCurrentStore();
    for (const auto& store : Config().Stores) {
        // Several entries for the same store each add their platforms.
        if (store.Store == current) CreatePlatforms(store);
    }
    // Comes after the platforms are created and before the load is reported complete, because
    // IsLoaded lets custom events go straight to them. Without consent yet, OnConsentAnswer does
    // the start later.
    if (ConsentGiven()) InitPlatforms();
    ServiceLoadingComplete();
}

void AnalyticsService::CreatePlatforms(const AnalyticsServiceConfig::AnalyticsServiceStoreConfig& store) {
    const std::string storeName = EnumToString(store.Store);
    if (store.AnalyticsPlatformConfigTemplates.empty()) {
        Engine::Log::Error("AnalyticsService::Load - Store " + storeName + " added but hasn't any config", this);
        return;
    }
    const auto& templates = store.AnalyticsPlatformConfigTemplates;
    for (size_t index = 0; index < templates.size(); ++index) {
        // An empty address ends the loop, but platforms already made stay: of "A", "" and "C" only
        // A is created.
        if (templates[index].empty()) {
            Engine::Log::Error(Engine::Format("AnalyticsService::Load - Store {0} has an empty platform template at {1}",
                                              storeName, index),
                               this);
            return;
        }
        CreatePlatform(templates[index]);
    }
}

void AnalyticsService::CreatePlatform(const std::string& address) {
    const Engine::Ref<Engine::SceneObject> instance = OwnerLoop().PrefabRegistry().Instantiate(address, &GameObject());
    if (!instance) {
        Engine::Log::Error("AnalyticsService::Load - the platform template " + address + " can't be made", this);
        return;
    }
    instance->SetActive(true);
    auto* platform = instance->GetComponentInChildren<AnalyticsServicePlatform>(true);
    // InitPlatforms starts only platforms that are not inited, so one that already is when created
    // is refused here.
    if (!platform || platform->IsInited()) {
        Engine::Log::Error(
            Engine::Format("AnalyticsService::Load - can't get component with analytics platform for {0}", instance->Name()),
            this);
        return;
    }
    _platforms.push_back(platform);
    // Forced, so this line is logged for ordinary users as well.
    LogDebug(Engine::Format("{0} added to list of analytics platforms", instance->Name()), true);

}

bool AnalyticsService::IsTesterUser() const { return _isDebug || Engine::Log::IsEditorRun(); }

void AnalyticsService::LogDebug(const std::string& newMessage, bool force) {
    if (force || IsTesterUser()) Engine::Log::Info("AnalyticsService: " + newMessage, this);
}

void AnalyticsService::SetGeneralParameterToAllEvents(const std::string& parameterKey,
                                                      const AnalyticsValue& parameterValue) {
    // The last value set for a key wins. General parameters are merged at delivery, so a queued
    // event carries the values of that moment and not those of the moment it was raised.
    _generalParameters.insert_or_assign(parameterKey, parameterValue);
}

void AnalyticsService::CheckLoaded(const char* reportName) {
    LogDebug(reportName, false);
    // Only warns; the caller carries on.
    if (!IsLoaded()) Engine::Log::Warning(NotLoadedWarning, this);
}

void AnalyticsService::SendToPlatforms(const std::string& eventKey, const OwnKeys& ownKeys,
                                       const AnalyticsParameters* callers, bool onlyTesterPlatforms) {
    // Refusal is tested first, since ConsentGiven is false for an open answer too, and that one
    // must wait and not be lost.
    if (ConsentRefused()) {
        ++_droppedForConsent;
        return;
    }
    if (!ConsentGiven()) {
        // The event outlives this call, so the caller's parameters are copied; null becomes an
        // empty dictionary. The last false marks it as not custom, so Deliver does not look for an
        // amount in it.
        Enqueue({eventKey, ownKeys, callers ? *callers : AnalyticsParameters{}, onlyTesterPlatforms, false});
        return;
    }
    DeliverToPlatforms(eventKey, ownKeys, callers, onlyTesterPlatforms);
}

void AnalyticsService::DeliverToPlatforms(const std::string& eventKey, const OwnKeys& ownKeys,
                                          const AnalyticsParameters* callers, bool onlyTesterPlatforms) {
    // The restriction applies to tester users only. For everybody else an event marked this way
    // still goes to each platform.
    const bool skipNonTesterPlatforms = onlyTesterPlatforms && IsTesterUser();
    for (AnalyticsServicePlatform* platform : _platforms) {
        if (skipNonTesterPlatforms && !platform->CanTesterBeTracked()) continue;
        // Built afresh for each platform, because RegisterEvent is handed the dictionary by move.
        AnalyticsParameters parameters;
        for (const auto& [key, value] : ownKeys) parameters.try_emplace(key, value);
        // Keys already present are kept, so the order sets the rank: own, general, caller's. If
        // the three hold 5, 9 and 7 under one key, 5 is sent.
        MergeWithoutReplacing(parameters, _generalParameters);
        if (callers) MergeWithoutReplacing(parameters, *callers);
        platform->RegisterEvent(eventKey, std::move(parameters));
    }
}

// Custom events ---------------------------------------------------------------------------------

void AnalyticsService::CustomEvent(const std::string& eventKey, int amount, const AnalyticsParameters& parameters) {
    if (ConsentRefused()) {
        ++_droppedForConsent;
        return;
    }
    // The amount is the first own entry, which the log lines here and in Deliver read with
    // front().
    QueuedEvent event{eventKey, {{EnumToString(AnalyticsProperties::pr_amount), Engine::NumberText::FromInt64(amount)}},
                      {}, false, true};
    // The queue must be empty as well: while older events wait, a new one joins behind them, or it
    // would overtake them.
    if (IsLoaded() && ConsentGiven() && _queue.empty()) {
        LogDebug("CustomEvent " + eventKey + " " + AnalyticsValueText(event.Own.front().second), false);
        DeliverToPlatforms(event.EventKey, event.Own, &parameters, false);
        return;
    }
    LogDebug("Added an event to the queue. Event: " + eventKey, false);
    // The queue keeps a copy: the caller's dictionary may change or go before the event leaves.
    event.Callers = parameters;
    Enqueue(std::move(event));
}

void AnalyticsService::Enqueue(QueuedEvent event) {
    // Only the first waiting event starts a routine, and later ones are covered by it. An empty
    // queue here means that the load or consent is still outstanding, so the routine waits and
    // finds the event pushed below.
    if (_queue.empty()) {
        LogDebug("Started waiting for the service to load to send the event in order.", false);
        StartRoutine(DrainQueue());
    }
    _queue.push_back(std::move(event));
}

void AnalyticsService::Deliver(const QueuedEvent& event) {
    // Only custom events are sure to have an own entry, so front() is read behind this test.
    if (event.IsCustom) {
        LogDebug("CustomEvent " + event.EventKey + " " + AnalyticsValueText(event.Own.front().second), false);
    }
    DeliverToPlatforms(event.EventKey, event.Own, &event.Callers, event.OnlyTesterPlatforms);
}

Engine::Routine AnalyticsService::DrainQueue() {
    // Refusal ends the wait too; otherwise the routine would wait on for a consent that may not
    // come.
    const auto ready = [this] { return (IsLoaded() && ConsentGiven()) || ConsentRefused(); };
    co_await Engine::WaitUntil(ready);
    if (ConsentRefused()) {
        DropQueue("consent is refused");
        co_return;
    }
    LogDebug("The service is loaded, start sending events from the queue.", false);
    while (!_queue.empty()) {
        // Taken out before delivery, so that events raised meanwhile can change the queue without
        // touching the one being sent. There is no wait inside the loop, so the whole queue goes
        // in one step.
        const QueuedEvent event = std::move(_queue.front());
        _queue.pop_front();
        Deliver(event);
    }
}

void AnalyticsService::LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason,
                                      int iterationCount) {
    // The iteration count travels as the event's amount.
    CustomEvent(EnumToString(AnalyticsEvents::tn_loading_configs), iterationCount,
                {{EnumToString(AnalyticsProperties::pr_step), loadingStage},
                 {EnumToString(AnalyticsProperties::pr_reason), loadingReason}});
}

void AnalyticsService::LoadingStart() { CustomEvent(EnumToString(AnalyticsEvents::tn_loading_start), 0, {}); }

void AnalyticsService::LoadingStep(int /*stepNumber*/, int time) {
    CustomEvent(EnumToString(AnalyticsEvents::tn_loading_step), time, {});
}

void AnalyticsService::LoadingEnd(int time) { CustomEvent(EnumToString(AnalyticsEvents::tn_loading_end), time, {}); }

void AnalyticsService::ResourcesBalance(std::optional<CURRENCY> currency, int amount,
                                        const AnalyticsParameters& customParameters) {
    AnalyticsParameters parameters{
        {EnumToString(AnalyticsProperties::pr_social_type), int64_t{amount}},
        {EnumToString(AnalyticsProperties::pr_currency), currency ? EnumToString(*currency) : std::string()},
        {EnumToString(AnalyticsProperties::pr_level), LevelText()}};
    // The caller's parameters can add keys but not replace the three set above. The event's own
    // amount is a plain 0, as the balance is among the parameters.
    MergeWithoutReplacing(parameters, customParameters);
    CustomEvent(EnumToString(AnalyticsEvents::tn_resources_balance), 0, parameters);
}

std::string AnalyticsService::LevelText() const {
    // Without a currency manager the level is reported as "-1". Otherwise it is one above the
    // stored value, so 0 becomes "1"; widening to 64 bits first keeps the addition from
    // overflowing.
    if (!_currencyManager) return "-1";
    return Engine::NumberText::FromInt64(int64_t{_currencyManager->GetCurrency(CURRENCY::Level)} + 1);
}

}  // namespace Tintora::Analytics
