// The push notification service: it starts once the consent gate has ended, registers the
// channel, asks for the permission with its analytics, and starts the push platform of the
// build's store.

#include "notifications/NotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "consent/UsercentricsConsentService.h"
#include "engine/SceneObject.h"
#include "notifications/NotificationPlatformFirebase.h"
#include "notifications/NotificationPlatformPlaceholders.h"
#include "notifications/NotificationPlatformPrefabs.h"
#include "notifications/NotificationsTestSupport.h"

namespace Tintora::NotificationsTests {
namespace {

using Notifications::NotificationService;

// In these tests an entry with store 3 is taken and one with store 2 is passed over. The template
// is the path under which the platform's prefab is registered.
constexpr const char* FirebaseOnGooglePlay =
    R"({"Stores":[{"Store":3,"NotificationPlatformConfigTemplate":"NotificationPlatforms/NotificationPlatformFirebase"}]})";

class NotificationServiceTest : public NotificationsTest {
protected:
    // The service makes its platform from the path in its configuration, so the prefabs must be in
    // the loop's registry before any test loads the service.
    NotificationServiceTest() { Notifications::RegisterNotificationPlatformPrefabs(World().loop.PrefabRegistry()); }

    // Hides the base method of the same name. The new run has its own world, so the prefabs are
    // registered again; without that, the templates in the configuration could not be found after
    // a relaunch.
    void Relaunch() {
        NotificationsTest::Relaunch();
        Notifications::RegisterNotificationPlatformPrefabs(World().loop.PrefabRegistry());
    }

    // The gate, loaded: it ends at once unless the player must answer its layer first.
    Consent::UsercentricsConsentService& LoadGate(bool playerMustAnswer) {
        // Set before the gate is given the SDK and loaded, since the answer decides whether
        // loading ends the gate or leaves it waiting.
        sdk->ready.shouldCollectConsent = playerMustAnswer;
        auto& gate = CreateService<Consent::UsercentricsConsentService>("UsercentricsConsentService");
        gate.UseSdk(sdk);
        gate.Load();
        return gate;
    }
    NotificationService& LoadNotifications(const std::string& config) {
        WriteConfig("NotificationService", config);
        auto& service = CreateService<NotificationService>("NotificationService");
        // The handlers are attached between creating and loading the service. With the gate ended
        // and the permission already granted, the events are raised during Load, and a later
        // subscriber would miss them.
        service.NotificationPermissionShowedEvent().Subscribe([this] { raised.push_back("showed"); });
        service.NotificationPermissionGrantedEvent().Subscribe([this] { raised.push_back("granted"); });
        service.NotificationPermissionDeniedEvent().Subscribe([this] { raised.push_back("denied"); });
        service.Load();
        return service;
    }
    // A subscription to the token event is taken as the sign that the platform has asked for a
    // token; no token has to arrive.
    bool TokenAsked() const { return messaging->tokens.Count() > 0; }

    std::vector<std::string> raised;
};

TEST_F(NotificationServiceTest, WithTheGateAlreadyEndedEverythingStartsInTheSameFrame) {
    LoadGate(false);
    NotificationService& service = LoadNotifications(FirebaseOnGooglePlay);

    // An assertion that stops the test, because the next lines read element 0 and must not run on
    // an empty vector.
    ASSERT_EQ(platform->channels.size(), 1u);
    EXPECT_EQ(platform->channels[0].id, "default");
    EXPECT_EQ(platform->channels[0].name, "Notifications");
    EXPECT_EQ(platform->channels[0].description, "Main notifications");
    // Already granted: the answer comes without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"tn_notification_permission_show 0", "tn_notification_permission_granted 0"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"showed", "granted"}));
    EXPECT_TRUE(log.Contains("NotificationService: Load"));
    EXPECT_TRUE(log.Contains("Permission result: Granted"));
    EXPECT_TRUE(log.Contains("NotificationService: Platform is NotificationPlatformFirebase"));
    // The cast gives null for a platform of another type and for no platform at all, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<Notifications::NotificationPlatformFirebase*>(service.ActivePlatform()), nullptr);
    EXPECT_TRUE(TokenAsked());
    EXPECT_TRUE(service.IsLoaded());
}

TEST_F(NotificationServiceTest, AGateWaitingForThePlayerHoldsTheStartUntilItEnds) {
    LoadGate(true);
    NotificationService& service = LoadNotifications(FirebaseOnGooglePlay);
    PassFrames(3, 0.1);
    EXPECT_TRUE(platform->channels.empty());
    // Not even the "show" event is sent, so the permission is not asked for while the player still
    // has the consent layer open.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(service.IsLoaded());

    ASSERT_TRUE(sdk->Dismiss({{{"anyVendor", true}}}));
    // No frame is passed after the dismissal, so the service must start from within the gate's
    // ending and not at some later update.
    EXPECT_EQ(platform->channels.size(), 1u);
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_TRUE(TokenAsked());
}

TEST_F(NotificationServiceTest, APendingRequestWaitsForTheAnswerAndReportsIt) {
    struct Case {
        NotificationPermissionStatus answer;
        std::vector<std::string> events;
        std::vector<std::string> raised;
        const char* logLine;
    };
    const Case cases[] = {
        {NotificationPermissionStatus::Granted,
         {"tn_notification_permission_show 0", "tn_notification_permission_granted 0"},
         {"showed", "granted"},
         "Permission result: Granted"},
        {NotificationPermissionStatus::Denied,
         {"tn_notification_permission_show 0", "tn_notification_permission_denied 0"},
         {"showed", "denied"},
         "Permission result: Denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // Each answer needs a launch of its own, as the service asks during its loading. The
        // journal and the raised list belong to the fixture and outlive the launch, so they are
        // emptied by hand.
        Relaunch();
        journal.clear();
        raised.clear();
        // The double copies this value into a request when the request is made, so it has to be
        // set before the service loads.
        platform->answer = NotificationPermissionStatus::RequestPending;
        LoadGate(false);
        LoadNotifications(FirebaseOnGooglePlay);
        PassFrames(5, 0.1);
        // Showing the request is reported at once, but five frames without an answer bring neither
        // a granted nor a denied event.
        EXPECT_EQ(journal, (std::vector<std::string>{"tn_notification_permission_show 0"}));
        // The platform double is kept across launches and still holds the earlier case's request,
        // so the last one is the request now waiting.
        platform->requests.back()->status = c.answer;
        // The service learns of the answer by looking at the request's status as frames pass, so
        // the change above has no effect until then.
        PassFrames(2, 0.1);
        EXPECT_EQ(journal, c.events);
        EXPECT_EQ(raised, c.raised);
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(NotificationServiceTest, OfTwoEntriesForTheStoreTheLaterIsTheActivePlatformAndBothAreMade) {
    LoadGate(false);
    NotificationService& service = LoadNotifications(
        R"({"Stores":[{"Store":3,"NotificationPlatformConfigTemplate":"NotificationPlatforms/NotificationPlatformFirebase"},)"
        R"({"Store":2,"NotificationPlatformConfigTemplate":"NotificationPlatforms/NotificationPlatformUWP"},)"
        R"({"Store":3,"NotificationPlatformConfigTemplate":"NotificationPlatforms/NotificationPlatformOneSignal"}]})");

    EXPECT_NE(dynamic_cast<Notifications::NotificationPlatformOneSignal*>(service.ActivePlatform()), nullptr);
    // Being replaced as the active platform does not remove the first one: it remains a child of
    // the service's object. The entry for store 2 in between is never made.
    EXPECT_NE(service.GameObject().GetComponentInChildren<Notifications::NotificationPlatformFirebase>(), nullptr);
    EXPECT_EQ(service.GameObject().GetComponentInChildren<Notifications::NotificationPlatformUWP>(), nullptr);
    EXPECT_TRUE(log.Contains("NotificationService: Platform is NotificationPlatformOneSignal"));
    EXPECT_TRUE(log.Contains(Notifications::NotificationPlatformOneSignal::MissingSdkWarning));
}

TEST_F(NotificationServiceTest, AManualTokenWaitsForTheExplicitRequest) {
    LoadGate(false);
    NotificationService& service = LoadNotifications(
        R"({"_manualUserToken":true,"AskPostNotificationsAtStart":false,"Stores":[{"Store":3,"NotificationPlatformConfigTemplate":"NotificationPlatforms/NotificationPlatformFirebase"}]})");
    // Two settings hold back two different steps: the manual token delays the subscription, and
    // the other flag keeps the permission request from being made at all.
    EXPECT_FALSE(TokenAsked());
    EXPECT_TRUE(platform->requests.empty());

    // The explicit request goes through the service to its active platform, and with the
    // dependencies available the subscription is there when the call returns.
    service.AskUserForRemoteToken();
    EXPECT_TRUE(TokenAsked());
}

TEST_F(NotificationServiceTest, WithoutAPlatformForTheStoreItWarnsAndStillEndsItsLoading) {
    LoadGate(false);
    // Neither entry yields a platform: the first is for another store, and the second matches the
    // store but has an empty template.
    NotificationService& service =
        LoadNotifications(R"({"Stores":[{"Store":2,"NotificationPlatformConfigTemplate":"NotificationPlatforms/NotificationPlatformFirebase"},{"Store":3,"NotificationPlatformConfigTemplate":""}]})");
    EXPECT_TRUE(log.Contains(
        "NotificationService: Can't find INotificationPlatform on object. Please attach valid Notification platform."));
    EXPECT_TRUE(service.IsLoaded());
    // With no active platform the request must simply do nothing. The test would fail on a throw
    // here, or on a token subscription below.
    service.AskUserForRemoteToken();
    EXPECT_FALSE(TokenAsked());
}

TEST_F(NotificationServiceTest, WithoutAConsentGateItStartsAtOnceWithAWarning) {
    // LoadGate is not called, so there is no gate whose ending could start the service; waiting
    // for one would leave it unloaded for good.
    NotificationService& service = LoadNotifications(FirebaseOnGooglePlay);
    EXPECT_TRUE(service.IsLoaded());
    EXPECT_EQ(platform->channels.size(), 1u);
    EXPECT_TRUE(log.Contains("NotificationService: no consent gate is bound; starting without waiting for consent"));
}

}  // namespace
}  // namespace Tintora::NotificationsTests
