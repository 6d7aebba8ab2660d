// The permission provider and the lifecycle listener talking to a scripted desktop stand-in:
// requests go out with the object's name, answers come back as messages to that object on the
// next frame; and the platform facts read through the bridge.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/Log.h"
#include "engine/Messages.h"
#include "platform/ActivityLifecycleCallbacks.h"
#include "platform/AndroidUtils.h"
#include "platform/DesktopPlatformBridge.h"
#include "platform/FacebookUtils.h"
#include "platform/GooglePlayServicesState.h"
#include "platform/PermissionProvider.h"
#include "platform/UWPUtils.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Tintora::Core::Platform::ActivityLifecycleCallbacks;
using Tintora::Core::Platform::DesktopPlatformBridge;
using Tintora::Core::Platform::FacebookUtils;
using Tintora::Core::Platform::GooglePlayServicesState;
using Tintora::Core::Platform::PermissionProvider;
using Tintora::Core::Platform::ScopedPlatformBridge;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace AndroidUtils = Tintora::Core::Platform::AndroidUtils;

namespace {

constexpr const char* Camera = "android.permission.CAMERA";
constexpr const char* Storage = "android.permission.WRITE_EXTERNAL_STORAGE";

using Answer = std::tuple<std::string, std::string, bool>;

// The members are built in the order they are declared and destroyed in reverse. The scoped
// replacement therefore ends before the bridge it refers to is gone, and the objects in the world
// are destroyed while that bridge is still in place.
class AndroidBridge : public ::testing::Test {
protected:
    // Runs one frame after adding the component, so a test gets a provider that has already been
    // through its first frame. The object's name matters, because answers are addressed to it.
    PermissionProvider& MakeProvider(std::string name = "PermissionProvider") {
        auto& provider = world.Create(std::move(name)).AddComponent<PermissionProvider>();
        world.Step();
        return provider;
    }
    // The callback keeps a reference to the vector, so the vector must outlive the last frame that
    // can deliver an answer. Each answer becomes one tuple of kind, permission and result, which
    // lets a test compare content and order at once.
    PermissionProvider::PermissionCallback Recorder(std::vector<Answer>& into) {
        return [&into](const std::string& kind, const std::string& permission, bool result) {
            into.emplace_back(kind, permission, result);
        };
    }

    DesktopPlatformBridge bridge;
    ScopedPlatformBridge scopedBridge{bridge};
    TestSupport::SteppedLoop world;
    LogCapture log;
};

TEST_F(AndroidBridge, GrantedRequestAnswersEachPermissionThenOnGranted) {
    PermissionProvider& provider = MakeProvider();
    std::vector<Answer> answers;
    provider.RequestPermissions(7, std::string(PermissionProvider::ASK), Recorder(answers), {Camera, Storage});
    // The request code and the permission names are joined without separators, so the expected
    // text has "7" directly followed by the camera permission and then the storage one.
    EXPECT_TRUE(log.Contains("[PermissionProvider] Requesting permissions: 7" + std::string(Camera) + Storage));
    EXPECT_THAT(answers, IsEmpty());  // the answers come on a later frame

    world.Step();
    // Each permission is answered in the order asked, then one closing answer speaks for the whole
    // request. That one has an empty permission, and the request code 7 shows up only in the log.
    EXPECT_THAT(answers, ElementsAre(Answer{"IsPermission", Camera, true}, Answer{"IsPermission", Storage, true},
                                     Answer{"OnGranted", "", true}));
    EXPECT_TRUE(log.Contains("granted: " + std::string(Camera)));
    EXPECT_TRUE(log.Contains("OnGranted: 7"));
}

TEST_F(AndroidBridge, DeniedPermissionMakesTheRequestDenied) {
    // Only storage is refused; the camera has no setting of its own and is granted by default. One
    // refusal is enough to close the request with OnDenied and false, although the camera was
    // answered with true.
    bridge.SetPermissionGranted(Storage, false);
    PermissionProvider& provider = MakeProvider();
    std::vector<Answer> answers;
    provider.RequestPermissions(3, std::string(PermissionProvider::ASK), Recorder(answers), {Camera, Storage});
    world.Step();
    EXPECT_THAT(answers, ElementsAre(Answer{"IsPermission", Camera, true}, Answer{"IsPermission", Storage, false},
                                     Answer{"OnDenied", "", false}));
    EXPECT_TRUE(log.Contains("Denied: " + std::string(Storage)));
    EXPECT_TRUE(log.Contains("OnDenied: 3"));

    // Both results are now turned round. The camera still has no setting and follows the new
    // default, false, while the explicit true for storage wins over that default.
    bridge.SetPermissionsGrantedByDefault(false);
    bridge.SetPermissionGranted(Storage, true);
    answers.clear();
    // IS_GRANTED only asks for the current state: there is an answer for each permission but no
    // closing OnGranted or OnDenied, so two permissions give two answers and not three.
    provider.RequestPermissions(4, std::string(PermissionProvider::IS_GRANTED), Recorder(answers), {Camera, Storage});
    world.Step();
    EXPECT_THAT(answers,
                ElementsAre(Answer{"IsPermission", Camera, false}, Answer{"IsPermission", Storage, true}));
}

TEST_F(AndroidBridge, RationaleAnswers) {
    // Only the camera is marked, so storage shows the default, which is no rationale. Yes and no
    // both arrive as "IsRationale" and differ in the result; the log has a separate text for each.
    bridge.SetRationaleNeeded(Camera, true);
    PermissionProvider& provider = MakeProvider();
    std::vector<Answer> answers;
    provider.RequestPermissions(1, std::string(PermissionProvider::IS_RATIONALE), Recorder(answers),
                                {Camera, Storage});
    world.Step();
    EXPECT_THAT(answers, ElementsAre(Answer{"IsRationale", Camera, true}, Answer{"IsRationale", Storage, false}));
    EXPECT_TRUE(log.Contains(" IsRationaleGranted: " + std::string(Camera)));
    EXPECT_TRUE(log.Contains("IsRationaleDenied: " + std::string(Storage)));
}

TEST_F(AndroidBridge, AnswersReachTheObjectNamedInTheRequest) {
    world.Create("PermissionProvider");  // named like the class but not the requester: gets nothing
    PermissionProvider& provider = MakeProvider("Permissions");
    std::vector<Answer> answers;
    provider.RequestPermissions(2, std::string(PermissionProvider::ASK), Recorder(answers), {Camera});
    world.Step();
    // One permission gives two answers, its own and the closing one. Had the messages gone to the
    // object with the default name, the vector would have stayed empty.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(AndroidBridge, AnswersForAnObjectGoneMeanwhileAreDroppedWithAWarning) {
    PermissionProvider& provider = MakeProvider();
    std::vector<Answer> answers;
    provider.RequestPermissions(1, std::string(PermissionProvider::ASK), Recorder(answers), {Camera});
    // The object goes away after the request is sent but before the frame that delivers the
    // answers. The receiver is looked up by name at delivery, so the bridge finds none and logs
    // that instead of calling into a destroyed provider.
    Engine::DestroyImmediate(provider.GameObject());
    world.Step();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(log.Contains("DesktopPlatformBridge: no active object named PermissionProvider for OnGranted"));
}

TEST_F(AndroidBridge, SecondRequestTakesTheAnswersOfBoth) {
    PermissionProvider& provider = MakeProvider();
    std::vector<Answer> first, second;
    provider.RequestPermissions(1, std::string(PermissionProvider::ASK), Recorder(first), {Camera});
    // No frame runs between the two requests, so no answer has been delivered when the second
    // callback takes the place of the first. The answers do not say which request they belong to:
    // the second recorder gets camera and closing, then storage and closing.
    provider.RequestPermissions(2, std::string(PermissionProvider::ASK), Recorder(second), {Storage});
    world.Step();
    EXPECT_THAT(first, IsEmpty());
    EXPECT_THAT(second, ElementsAre(Answer{"IsPermission", Camera, true}, Answer{"OnGranted", "", true},
                                    Answer{"IsPermission", Storage, true}, Answer{"OnGranted", "", true}));
}

TEST_F(AndroidBridge, AnswerBeforeAnyRequestIsOnlyLogged) {
    PermissionProvider& provider = MakeProvider();
    // The messages go straight to the object without a request, so there is no callback to run.
    // The list is compared as a whole, which also shows that creating the provider logs nothing.
    EXPECT_TRUE(Engine::SendMessage(provider.GameObject(), "IsPermissionGranted", Camera));
    EXPECT_TRUE(Engine::SendMessage(provider.GameObject(), "OnDenied", "5"));
    EXPECT_THAT(log.Messages(), ElementsAre("granted: " + std::string(Camera), "OnDenied: 5"));
}

TEST_F(AndroidBridge, FailedRequestIsLoggedAndAnswersNothing) {
    bridge.FailCalls("ClassNotFoundException");
    PermissionProvider& provider = MakeProvider();
    std::vector<Answer> answers;
    provider.RequestPermissions(1, std::string(PermissionProvider::ASK), Recorder(answers), {Camera});
    // A frame is run although the request failed, because answers would arrive only then; checking
    // earlier would prove nothing.
    world.Step();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(log.Contains("[PermissionProvider] verifyPermissions failed: ClassNotFoundException"));
}

TEST_F(AndroidBridge, StorageAndCameraChecksSubscribeToTheStorageEvent) {
    PermissionProvider& provider = MakeProvider();
    std::vector<bool> received;
    provider.VerifyStorage([&received](bool granted) { received.push_back(granted); });
    // The second callback stores the opposite value, so the two can be told apart: Raise(true)
    // gives true from the storage check and false from the camera check. Both are therefore
    // subscribed to the same storage event, in the order of the calls.
    provider.VerifyCamera([&received](bool granted) { received.push_back(!granted); });
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 2u);
    EXPECT_TRUE(log.Contains("[PermissionProvider] VerifyStorage"));
    PermissionProvider::OnReceiveStoragePermission().Raise(true);
    EXPECT_THAT(received, ElementsAre(true, false));
}

TEST_F(AndroidBridge, LifecycleNoticesAreLoggedAndRaised) {
    auto& listener = world.Create("Lifecycle").AddComponent<ActivityLifecycleCallbacks>();
    // The listener needs this frame before the first notice is sent, so that its initialisation is
    // done and the bridge has somebody to tell.
    world.Step();
    std::vector<std::string> raised;
    ActivityLifecycleCallbacks::OnPause().Subscribe([&raised] { raised.push_back("pause"); });
    ActivityLifecycleCallbacks::OnResumed().Subscribe([&raised] { raised.push_back("resume"); });

    bridge.SendLifecycleNotice("onActivityPaused");
    bridge.SendLifecycleNotice("onActivityResumed");
    bridge.SendLifecycleNotice("onActivityStopped");  // nobody subscribed: only logged
    // Notices sent through the bridge wait for the next frame and keep their order.
    world.Step();
    EXPECT_THAT(raised, ElementsAre("pause", "resume"));
    EXPECT_THAT(log.Messages(), ElementsAre("[onActivityPaused]", "[onActivityResumed]", "[onActivityStopped]"));

    // The four notices not sent above, each as the message name paired with the static function
    // that returns its event.
    const std::pair<const char*, ActivityLifecycleCallbacks::Notice& (*)()> notices[] = {
        {"onActivityCreated", &ActivityLifecycleCallbacks::OnCreate},
        {"onActivityStarted", &ActivityLifecycleCallbacks::OnStart},
        {"onActivitySaveInstanceState", &ActivityLifecycleCallbacks::OnSavedInstanceState},
        {"onActivityDestroyed", &ActivityLifecycleCallbacks::OnDestroyed},
    };
    for (const auto& [message, notice] : notices) {
        int calls = 0;
        const auto id = notice().Subscribe([&calls] { ++calls; });
        // Sent directly to the object, the message is handled inside the call, so the count can be
        // checked without running a frame.
        EXPECT_TRUE(Engine::SendMessage(listener.GameObject(), message, "ignored"));
        EXPECT_EQ(calls, 1) << message;
        EXPECT_TRUE(log.Contains("[" + std::string(message) + "]"));
        // The event is reached through a static function and outlives this pass of the loop, while
        // the callback refers to the local calls. Left subscribed, it would write to a variable
        // that no longer exists.
        notice().Unsubscribe(id);
    }
}

TEST_F(AndroidBridge, ListenerThatNeverInitialisedHearsNothing) {
    bridge.FailCalls("no activity");
    world.Create("Lifecycle").AddComponent<ActivityLifecycleCallbacks>();
    world.Step();
    EXPECT_TRUE(log.Contains("[ActivityLifecycleCallbacks] init failed: no activity"));
    // The bridge works again before the notice is sent, so the silence can only come from the
    // failed initialisation, which a later frame does not make up for.
    bridge.FailCalls({});
    bridge.SendLifecycleNotice("onActivityPaused");
    world.Step();
    EXPECT_FALSE(log.Contains("[onActivityPaused]"));
}

TEST_F(AndroidBridge, ArchitectureComesFromTheSystemProperty) {
    EXPECT_FALSE(AndroidUtils::GetArchitecture().empty());  // this machine's
    bridge.SetSystemProperty("os.arch", "aarch64");
    EXPECT_EQ(AndroidUtils::GetArchitecture(), "aarch64");
    EXPECT_TRUE(AndroidUtils::IsArch64());
    bridge.SetSystemProperty("os.arch", "armv7l");
    EXPECT_FALSE(AndroidUtils::IsArch64());
    // A removed property reads as empty and does not fall back to this machine's own value. A
    // failed read below gives the same empty string, and only the log tells the two apart.
    bridge.RemoveSystemProperty("os.arch");
    EXPECT_EQ(AndroidUtils::GetArchitecture(), "");

    bridge.FailCalls("SecurityException");
    EXPECT_EQ(AndroidUtils::GetArchitecture(), "");
    EXPECT_TRUE(log.Contains("AndroidUtils: reading os.arch failed: SecurityException"));
}

TEST_F(AndroidBridge, PlayServicesResultCodes) {
    using State = GooglePlayServicesState::PlayServicesState;
    // Six codes have a state of their own. The last two, 4 and -1, stand for codes without one,
    // which become Null and not an error.
    const std::pair<int, State> codes[] = {{0, State::Available},       {1, State::Service_missing},
                                           {2, State::UpdateRequired},  {3, State::ServiceDisabled},
                                           {9, State::Invalid},         {18, State::Updating},
                                           {4, State::Null},            {-1, State::Null}};
    for (const auto& [code, state] : codes) EXPECT_EQ(GooglePlayServicesState::FromResultCode(code), state) << code;

    EXPECT_EQ(GooglePlayServicesState::GetPlayServicesState(), State::Service_missing);  // a desktop has none
    bridge.SetPlayServicesResultCode(0);
    EXPECT_TRUE(GooglePlayServicesState::IsAvaliable());
    bridge.SetPlayServicesResultCode(18);
    EXPECT_EQ(GooglePlayServicesState::GetPlayServicesState(), State::Updating);
    // The result code 18 set above is still there, but a failing call wins over it: the state is
    // Null, and the reason goes to the log.
    bridge.FailCalls("no Play services library");
    EXPECT_EQ(GooglePlayServicesState::GetPlayServicesState(), State::Null);
    EXPECT_TRUE(log.Contains("GooglePlayServicesState: no Play services library"));
}

TEST_F(AndroidBridge, FacebookInitialisedNoticeKeepsItsSubscribers) {
    EXPECT_FALSE(FacebookUtils::IsFacebookInitializingStarted());
    FacebookUtils::SetFacebookInitializingStarted(true);
    EXPECT_TRUE(FacebookUtils::IsFacebookInitializingStarted());
    FacebookUtils::OnFacebookInitialized();  // no subscribers: nothing happens
    int calls = 0;
    FacebookUtils::FacebookInitializedEvent().Subscribe([&calls] { ++calls; });
    FacebookUtils::OnFacebookInitialized();
    FacebookUtils::OnFacebookInitialized();
    // One subscription and two raises give 2, so raising does not use up the subscriber. The raise
    // made before subscribing is not replayed, or the count would be 3.
    EXPECT_EQ(calls, 2);
    Tintora::Core::Platform::UWPUtils::Share("text", "/tmp/image.png", "https://example.org", "subject");
}

TEST_F(AndroidBridge, UnknownClassesGetStubsThatDoNothing) {
    auto someClass = bridge.FindClass("com.example.Nothing");
    EXPECT_TRUE(someClass->CallStatic("anything", {1, std::string("x")}).Succeeded());
    auto someObject = bridge.NewObject("com.example.Nothing", {});
    const auto reply = someObject->Call("anything", {});
    EXPECT_TRUE(reply.Succeeded());
    // A stub's call succeeds but carries no value, so success alone does not mean there is a
    // result to read.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(reply.value));
}

}  // namespace
