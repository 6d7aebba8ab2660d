/*
 * Gives empty bodies to the reports of the analytics interface, so that a test double deriving
 * from it has only the custom event path left to write. Calls to the typed reports are dropped
 * without being recorded or turned into custom events, and none of them changes any state, as the
 * class has no data members. CustomEvent and IsLoaded are left to the derived double, which
 * decides what to keep and when the service counts as loaded.
 */
#pragma once
// The base of analytics doubles that only look at custom events: every typed report and loading
// report does nothing. A double adds CustomEvent and IsLoaded.

#include "core/contracts/IAnalyticsManager.h"

namespace TestSupport {

class CustomEventsOnlyAnalytics : public Tintora::Analytics::IAnalyticsManager {
public:
    using Parameters = Tintora::Analytics::AnalyticsParameters;
    using PLACE = Tintora::PLACE;
    using CURRENCY = Tintora::CURRENCY;

    // With override on each of these, a signature changed in the interface stops the build here
    // instead of leaving a method that no longer overrides it.
    void LoadingConfigs(const std::string&, const std::string&, int) override {}
    void LoadingStart() override {}
    void LoadingStep(int, int) override {}
    void LoadingEnd(int) override {}
    void TutorialCompleted(int, const Parameters&) override {}
    void TutorialStarted(const Parameters&) override {}
    void UserLevelAchieved(int, const Parameters&) override {}
    void LevelCompleted(int, const std::string&, int, const Parameters&) override {}
    void LevelFailed(int, const std::string&, int, const Parameters&) override {}
    void LevelOpened(int, const std::string&, const Parameters&) override {}
    void LevelStarted(int, const std::string&, const Parameters&) override {}
    void NewScore(int, const std::string&, int, const Parameters&) override {}
    void AchievementUnlocked(const std::string&, const Parameters&) override {}
    void ResourcesBalance(std::optional<CURRENCY>, int, const Parameters&) override {}
    void ResourceAdd(std::optional<CURRENCY>, int, const std::string&, const std::string&, PLACE, int,
                     const Parameters&) override {}
    // The Named forms take text where their counterparts take CURRENCY and PLACE values; both must
    // be silenced, since neither forwards to the other here.
    void ResourceAddNamed(const std::string&, int, const std::string&, const std::string&, const std::string&, int,
                          const Parameters&) override {}
    void ResourceRemove(std::optional<CURRENCY>, int, const std::string&, const std::string&, PLACE, int,
                        const Parameters&) override {}
    void ResourceRemoveNamed(const std::string&, int, const std::string&, const std::string&, const std::string&, int,
                             const Parameters&) override {}
    void AdRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&) override {}
    void RequestCheckout(const std::string&, PLACE, const Parameters&) override {}
    void RequestCheckoutNamed(const std::string&, const std::string&, const Parameters&) override {}
    void RequestSuccess(const std::string&, PLACE, const Parameters&) override {}
    void RequestSuccessNamed(const std::string&, const std::string&, const Parameters&) override {}
    void ShareCheckout(const std::string&, PLACE, const Parameters&) override {}
    void ShareSuccess(const std::string&, PLACE, const Parameters&) override {}
    void ShareFailed(const std::string&, PLACE, const Parameters&) override {}
    void SocialSignUp(const Parameters&) override {}
    // Code that branches on this takes the path for ordinary users.
    bool IsTesterUser() const override { return false; }
    void LogDebug(const std::string&, bool) override {}
    // The parameter is not kept, so a double sees in CustomEvent just what the caller passes
    // there, with no general parameters merged in.
    void SetGeneralParameterToAllEvents(const std::string&, const Tintora::Analytics::AnalyticsValue&) override {}
};

}  // namespace TestSupport
