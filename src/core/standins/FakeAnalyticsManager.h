/*
 * Implements the whole analytics interface on top of two private helpers: each report becomes one
 * line of text, and the mode given at construction decides where that line goes. A test makes the
 * service in Record mode, lets the code under test call it through IAnalyticsManager, and then
 * compares Calls() with the lines it expects. The object keeps no other state of its own than the
 * mode and the list, so no report depends on an earlier one.
 */
#pragma once
// An analytics service that writes down the calls it gets, for tests: "LoadingStep 0 1",
// "LoadingConfigs Fetching Loading 3", "CustomEvent tn_x 0 pr_content_id=abc",
// "SetGeneralParameter pr_ab_marker=B". In Log mode it writes each call to the log instead
// ("Analytics: LoadingStart") and keeps nothing: the desktop game's stand-in until it reports to
// real analytics services.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/Service.h"

namespace Tintora::Analytics {

// Both a service, with the loading state of Core::Service, and the analytics interface that
// callers use. The text of the lines is what tests compare with, so a changed name, order or
// number format breaks them.
class FakeAnalyticsManager final : public Core::Service, public IAnalyticsManager {
    TINTORA_LOCATOR_CLASS(Tintora::Analytics::FakeAnalyticsManager)
    TINTORA_SERVICE_BIND(IAnalyticsManager)
public:
    // Record keeps the lines for Calls(); Log writes them out at once and leaves Calls() empty.
    enum class Mode { Record, Log };
    // Explicit, so a bare Mode is not taken for a service. Nothing in the class changes the mode
    // later.
    explicit FakeAnalyticsManager(Mode mode = Mode::Record) : _mode(mode) {}

    void LoadingConfigs(const std::string& loadingStage, const std::string& loadingReason, int iterationCount) override;
    void LoadingStart() override;
    void LoadingStep(int stepNumber, int time) override;
    void LoadingEnd(int time) override;
    void TutorialCompleted(int step, const AnalyticsParameters& customParameters) override;
    void TutorialStarted(const AnalyticsParameters& customParameters) override;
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
    // The currency may be absent; its place in the line is then left empty rather than skipped.
    void ResourcesBalance(std::optional<CURRENCY> currency, int amount,
                          const AnalyticsParameters& customParameters) override;
    void ResourceAdd(std::optional<CURRENCY> currency, int amount, const std::string& itemID, const std::string& itemType,
                     PLACE placement, int userBalance, const AnalyticsParameters& customParameters) override;
    // Takes currency and placement as ready text, for values that are not in the enums. It is
    // recorded under the same name as ResourceAdd.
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
    // Answers the interface's question from the service's own loading state. The qualified name is
    // needed: a plain IsLoaded() would call this override again without end.
    bool IsLoaded() const override { return Core::Service::IsLoaded(); }
    // Fixed answer: code that treats testers differently takes its ordinary path with this
    // service.
    bool IsTesterUser() const override { return false; }
    // The one call with text that is not recorded: it is logged when forced and otherwise ignored.
    void LogDebug(const std::string& newMessage, bool force) override;
    void SetGeneralParameterToAllEvents(const std::string& parameterKey, const AnalyticsValue& parameterValue) override;

    // The live list, not a copy: it grows with later calls, and a reference to one of its lines
    // may dangle after the next call. Nothing in the class clears it, so a test that wants only
    // the new lines should remember the size first.
    const std::vector<std::string>& Calls() const { return _calls; }

    // "abc", "1", "0.5", "True".
    static std::string ValueText(const AnalyticsValue& value);

private:
    // The last step for every line, whether built by NoteReport or directly by a call.
    void Note(std::string call);
    // "<report> <argument> ... <key>=<value> ...".
    void NoteReport(std::string report, std::initializer_list<std::string> arguments, const AnalyticsParameters& parameters);

    Mode _mode;
    // One entry per recorded call, oldest first.
    std::vector<std::string> _calls;
};

}  // namespace Tintora::Analytics
