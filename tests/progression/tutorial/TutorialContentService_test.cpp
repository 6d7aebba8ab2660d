// The tutorial service over launches: tutorials created unless recorded, resumed from their
// last checkpoint, shown and completed step by step with views loaded once and shared, looping
// tutorials kept until their loop completion, prerequisites, skipping, and the failures logged.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression/tutorial/TutorialTestSupport.h"

namespace Tintora::ProgressionTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Holds the tests that run once, apart from those repeated for each store below.
class TutorialServiceTest : public TutorialTest {};

// Each TEST_P on this fixture runs once per store kind and passes GetParam() to every Launch, so
// that a relaunch reads the store the earlier run wrote.
class TutorialStoresTest : public TutorialTest, public ::testing::WithParamInterface<StoreKind> {};

INSTANTIATE_TEST_SUITE_P(BothStores, TutorialStoresTest,
                         ::testing::Values(StoreKind::Preferences, StoreKind::SaveDocument),
                         [](const auto& info) { return std::string(StoreName(info.param)); });

// B and D are checkpoints, A and C are not, so the cases below can record either kind of step.
const std::vector<std::string> FourSteps = {Step("A"), Step("B", "", R"("SaveStep":true)"), Step("C"),
                                            Step("D", "", R"("SaveStep":true)")};

TEST_P(TutorialStoresTest, ATutorialResumesFromItsLastRecordedCheckpointAndOneWithItsLastStepRecordedIsFinished) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> recordedSteps;
        int resumeAt;  // -1: finished at load
    };
    // Resuming goes back to the checkpoint itself, not to the step after it: with B recorded the
    // tutorial starts at index 1, which is B. A recorded C has no SaveStep and leaves the start at
    // 0. A recorded last step finishes a tutorial of several steps, but a tutorial with a single
    // step starts again at 0.
    const Case cases[] = {
        {"nothing recorded", FourSteps, {}, 0},
        {"the checkpoint B", FourSteps, {"B"}, 1},
        {"a step that is no checkpoint", FourSteps, {"C"}, 0},
        {"the last step", {Step("A"), Step("B"), Step("C", "", R"("SaveStep":true)")}, {"C"}, -1},
        {"the only step of one", {Step("A", "", R"("SaveStep":true)")}, {"A"}, 0},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tutorial of its own per case, so that no entry of an earlier case counts.
        const std::string id = "case" + std::to_string(++number);
        WriteConfig("TutorialContentService", TutorialsConfig({Tutorial(id, c.steps)}));
        Launch(GetParam());
        // Records straight through the save controller on the service's object, so the store holds
        // just these steps and the service's own completion flow plays no part.
        for (const std::string& step : c.recordedSteps) {
            service->GameObject().GetComponent<Progression::ITutorialContentSaveController>()->Complete(id, step);
        }
        // The second launch is the one under test: it loads the tutorial from what was just
        // recorded.
        Launch(GetParam());
        if (c.resumeAt < 0) {
            EXPECT_EQ(Live(id), nullptr);
            EXPECT_TRUE(service->IsTutorialComplete(id));
            // The config holds only this case's tutorial, so finishing it means all are complete.
            EXPECT_TRUE(service->IsAllTutorialComplete());
            continue;
        }
        ASSERT_NE(Live(id), nullptr);
        EXPECT_TRUE(Live(id)->TutorialActive());
        EXPECT_EQ(Live(id)->CurrentStepId(), c.resumeAt);
        EXPECT_FALSE(service->IsAllTutorialComplete());
    }
}

TEST_P(TutorialStoresTest, ATutorialRecordedCompleteIsNotCreatedAtTheNextLoadAndComesBackWhenItsEntryIsCleared) {
    WriteConfig("TutorialContentService", TutorialsConfig({Tutorial("first", {Step("A"), Step("B")}),
                                                           Tutorial("second", {Step("A")})}));
    Launch(GetParam());
    service->CompleteTutorial("first");
    EXPECT_TRUE(service->IsTutorialComplete("first"));
    EXPECT_EQ(Live("first"), nullptr) << "removed in this run";

    Launch(GetParam());
    EXPECT_EQ(Live("first"), nullptr);
    // The service makes a child object for a tutorial it creates, so a missing child shows that
    // "first" was left out at load, not made and then removed.
    EXPECT_FALSE(HasChild("first")) << "no object made for it";
    ASSERT_NE(Live("second"), nullptr);

    service->ClearTutorialSave("first", "");
    EXPECT_EQ(Live("first"), nullptr) << "it comes back at the next load, not now";
    // Tutorials are created while loading, so the cleared entry takes effect only with this new
    // launch.
    Launch(GetParam());
    EXPECT_NE(Live("first"), nullptr);
}

TEST_F(TutorialServiceTest, WithTutorialsOffNoneIsCreatedAllCountAsCompleteAndEveryCallFindsNone) {
    // The step names a view, so the build count at the end would reveal a tutorial that was shown
    // in spite of the switch.
    WriteConfig("TutorialContentService", TutorialsConfig({Tutorial("first", {Step("A", "Card")})}, false));
    Launch();
    EXPECT_FALSE(service->IsTutorialOn());
    EXPECT_TRUE(service->IsAllTutorialComplete());
    EXPECT_EQ(service->GameObject().ChildCount(), 0u);
    EXPECT_TRUE(log.Contains("TutorialContentService: All tutorials complete"));

    service->ShowTutorial("first");
    service->ShowTutorial("first", "A");
    service->CompleteTutorial("first");
    service->CompleteTutorial("first", "A");
    service->CompleteLoopTutorial("first");
    service->SkipTutorial("first", true);
    Settle();
    // The whole list of errors is compared: six calls, one error each, and no other error in the
    // run.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>(6, "TutorialContentService: Tutorial not found: first"));
    EXPECT_EQ(builds["Card"], 0);
}

TEST_F(TutorialServiceTest, TwoStepsSharingOneViewLoadItOnceAndAFollowingStepIsShownInIt) {
    // AutoNext on "pick" is what brings up "fill" once "pick" completes; the test makes no second
    // ShowTutorial call.
    WriteConfig("TutorialContentService",
                TutorialsConfig({Tutorial("first", {Step("pick", "Card", R"("AutoNext":true)"), Step("fill", "Card")})}));
    Launch();
    service->ShowTutorial("first");
    // Views arrive some time after the show call, so the test settles before it looks for them.
    Settle();
    ASSERT_EQ(Views("Card").size(), 1u);
    RecordingTutorialView* view = Views("Card").front();

    service->CompleteTutorial("first", "pick");
    Settle();
    EXPECT_EQ(builds["Card"], 1);
    // Each entry is the step's index and ID as the view received them; both stand in one view's
    // list, so the same instance served both steps.
    EXPECT_THAT(view->shown, ElementsAre("0 pick", "1 fill"));
    EXPECT_EQ(view->hides, 0) << "the next step reuses it";
    EXPECT_EQ(Live("first")->CurrentStepId(), 1);
    EXPECT_TRUE(log.Contains("TutorialContentService: Complete tutorial step first / pick"));

    service->CompleteTutorial("first", "fill");
    Settle();
    // No step is left to take the view over, so completing the last one removes it along with the
    // tutorial.
    EXPECT_THAT(Views("Card"), IsEmpty());
    EXPECT_EQ(Live("first"), nullptr);
    EXPECT_TRUE(service->IsTutorialComplete("first"));
    EXPECT_TRUE(service->IsAllTutorialComplete());
}

TEST_F(TutorialServiceTest, AStepShownAgainTakesTheViewOfAnotherStepOfTheSameNameAndAKeptViewIsOnlyDeactivated) {
    // Steps a and c name the same view, with b and its different view between them, so the reuse
    // goes by view name and not by neighbouring steps.
    WriteConfig("TutorialContentService",
                TutorialsConfig({Tutorial("first", {Step("a", "Card", R"("DontDestroyOnHide":true)"), Step("b", "Other"),
                                                    Step("c", "Card")})}));
    Launch();
    service->ShowTutorial("first", "a");
    Settle();
    // DontDestroyOnHide on step a leaves its view in existence but off the scene, which is why it
    // can still be found below.
    service->CompleteTutorial("first", "a");
    ASSERT_EQ(Views("Card").size(), 1u);
    EXPECT_FALSE(Views("Card").front()->OnScene()) << "kept for reuse";
    service->ShowTutorial("first", "c");
    Settle();
    EXPECT_EQ(builds["Card"], 1);
    EXPECT_THAT(Views("Card").front()->shown, ElementsAre("0 a", "2 c"));
    // The show message carries the step's index, while the completion message carries its ID.
    EXPECT_TRUE(log.Contains("TutorialContentService: Show tutorial step first / 2"));
}

TEST_F(TutorialServiceTest, AViewThatArrivesAfterAnotherStepWasShownServesTheStepCurrentThen) {
    WriteConfig("TutorialContentService", TutorialsConfig({Tutorial("first", {Step("a", "Card"), Step("b", "Other")})}));
    Launch();
    service->ShowTutorial("first", "a");
    // Both shows come before any settling, so the tutorial is already at step b when the view
    // asked for by step a arrives.
    service->ShowTutorial("first", "b");
    Settle();
    ASSERT_EQ(Views("Card").size(), 1u);
    // Card was requested for a but is shown with "1 b", because the current step is read on
    // arrival, not at the request.
    EXPECT_THAT(Views("Card").front()->shown, ElementsAre("1 b"));
    ASSERT_EQ(Views("Other").size(), 1u);
    EXPECT_EQ(Live("first")->Steps[1].StepView.Get(), Views("Other").front()) << "the later arrival";
}

TEST_F(TutorialServiceTest, ALoopingTutorialStaysAfterItsCompletionUntilItsLoopCompletionAndStartsItsFollowerOnce) {
    // The -1 makes "loop" a looping tutorial, and the last argument makes "after" wait for it.
    WriteConfig("TutorialContentService",
                TutorialsConfig({Tutorial("loop", {Step("a", "Card", R"("AutoNext":true)"), Step("b", "Card")}, -1),
                                 Tutorial("after", {Step("a")}, 0, "loop")}));
    Launch();
    EXPECT_FALSE(Live("after")->TutorialActive()) << "waits for the loop";
    service->ShowTutorial("loop");
    Settle();
    // For a looping tutorial this ends one round: the views go and the follower starts, but the
    // tutorial stays live and is not recorded as complete.
    service->CompleteTutorial("loop");
    Settle();
    EXPECT_THAT(Views("Card"), IsEmpty()) << "its views are hidden";
    ASSERT_NE(Live("loop"), nullptr);
    EXPECT_FALSE(service->IsTutorialComplete("loop"));
    EXPECT_TRUE(Live("after")->TutorialActive());

    service->ShowTutorial("loop");
    Settle();
    EXPECT_EQ(Views("Card").size(), 1u) << "shown again";
    // Only this call ends the loop for good, recording the tutorial and removing it.
    service->CompleteLoopTutorial("loop");
    Settle();
    EXPECT_EQ(Live("loop"), nullptr);
    EXPECT_TRUE(service->IsTutorialComplete("loop"));
    EXPECT_THAT(Views("Card"), IsEmpty());
}

TEST_F(TutorialServiceTest, ATutorialWaitingForAnotherStartsWhenItCompletesAndAtTheNextLoadOnceItIsRecorded) {
    WriteConfig("TutorialContentService", TutorialsConfig({Tutorial("first", {Step("a")}),
                                                           Tutorial("second", {Step("a"), Step("b")}, 0, "first")}));
    Launch();
    EXPECT_FALSE(Live("second")->TutorialActive());
    // A relaunch with nothing completed must leave "second" waiting; loading alone does not
    // release it.
    Launch();
    EXPECT_FALSE(Live("second")->TutorialActive());
    service->CompleteTutorial("first");
    EXPECT_TRUE(Live("second")->TutorialActive());
    // Here "first" is already recorded and will not complete again, so "second" has to be started
    // from the record at load.
    Launch();
    EXPECT_TRUE(Live("second")->TutorialActive());
}

TEST_F(TutorialServiceTest, SkippingAllTellsTheViewAndEndsTheTutorialAndSkippingAStepRecordsTheSkippedCheckpoint) {
    WriteConfig("TutorialContentService",
                TutorialsConfig({Tutorial("whole", {Step("a", "Card"), Step("b", "Card")}),
                                 Tutorial("steps", {Step("a", "Other", R"("AutoNext":true,"SaveStep":true,"DontDestroyOnHide":true)"),
                                                    Step("b", "Card"), Step("c")})}));
    Launch();
    service->ShowTutorial("whole");
    Settle();
    RecordingTutorialView* view = Views("Card").front();
    service->SkipTutorial("whole", true);
    // Checked before settling, since the view is removed with the tutorial and the pointer must
    // not be used after that.
    EXPECT_THAT(view->skips, ElementsAre("0 a all"));
    Settle();
    EXPECT_EQ(Live("whole"), nullptr);
    EXPECT_TRUE(service->IsTutorialComplete("whole"));

    service->ShowTutorial("steps");
    Settle();
    RecordingTutorialView* kept = Views("Other").front();
    // With false only the current step is skipped: a is recorded as its own checkpoint, then
    // AutoNext shows b.
    service->SkipTutorial("steps", false);
    Settle();
    EXPECT_TRUE(service->IsTutorialComplete("steps", "a"));
    EXPECT_FALSE(service->IsTutorialComplete("steps", "b")) << "the skipped step is recorded, not the one shown next";
    // This pointer can be read after settling because DontDestroyOnHide keeps the view of step a.
    EXPECT_THAT(kept->skips, ElementsAre("0 a"));
    EXPECT_EQ(Live("steps")->CurrentStepId(), 1);
    // The list holds "1 b" alone, so this is a new Card view and not the one that showed "0 a" in
    // "whole".
    EXPECT_THAT(Views("Card").front()->shown, ElementsAre("1 b"));
}

TEST_F(TutorialServiceTest, WrongIdsTagsIndicesAndViewsAreLoggedAndShowNothing) {
    WriteConfig("TutorialContentService",
                TutorialsConfig({Tutorial("first", {Step("missing", "Missing"), Step("bare", "Bare"), Step("a")})}));
    Launch();
    service->ShowTutorial("first", "nope");
    service->CompleteTutorial("first", "nope");
    // The steps have indices 0 to 2, so 7 is out of range.
    service->ShowTutorial("first", 7);
    service->ShowTutorial("first", "missing");
    // A failed load is reported when it ends, not by the show call, so each of the two faulty
    // views gets its own settling.
    Settle();
    service->ShowTutorial("first", "bare");
    Settle();
    EXPECT_TRUE(log.Contains("TutorialContentService Cant find Step nope in Tutorial first"));
    EXPECT_TRUE(log.Contains("TutorialContentService Cant find Step 7 in Tutorial first"));
    EXPECT_TRUE(log.ContainsSubstring("TutorialContentService can't load Tutorials/Missing"));
    EXPECT_TRUE(log.ContainsSubstring("TutorialContentService can't find View conponent on Tutorials/Bare"));
    // Bare does load but has no view component, so the step is left without a view.
    EXPECT_EQ(Live("first")->Steps[1].StepView.Get(), nullptr);
}

TEST_F(TutorialServiceTest, WithoutAStoreNoTutorialIsCreated) {
    WriteConfig("TutorialContentService", TutorialsConfig({Tutorial("first", {Step("a")})}));
    // The second argument leaves the save controller out; the service logs that, creates no
    // tutorial and still counts as loaded.
    Launch(StoreKind::SaveDocument, false);
    EXPECT_TRUE(log.Contains(
        "TutorialContentService: Save Controller NotFound. Add  ITutorialContentSaveController controller script on service "));
    EXPECT_EQ(Live("first"), nullptr);
    EXPECT_TRUE(service->IsLoaded());
}

}  // namespace
}  // namespace Tintora::ProgressionTests
