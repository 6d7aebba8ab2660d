/*
 * Drives the popup manager through its stack rules, its time control, its template lookup and its
 * failure paths. Most tests open popups by id, clear the log and then compare the journal or the
 * state after one action, so the order of the log lines is part of what is tested. An asynchronous
 * show needs a stepped frame before its popup is current, while the synchronous one returns the
 * popup at once. Destroyed objects leave the layer on a later step, which is why child counts are
 * read after stepping.
 */
#include <gmock/gmock.h>

#include "../PopupsTestSupport.h"
#include "support/FakeRemoteConfigManager.h"

using namespace UiTests;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

TEST_F(PopupsTest, ClosingTheTopOfThreeMakesTheMiddleCurrentAndVisibleAgain) {
    StartPopups();
    Popup* a = Open(A);
    Popup* b = Open(B);
    Popup* c = Open(C);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 3);
    // Each stacked popup switches off the one it covers, so of the three only C is active.
    EXPECT_FALSE(a->GameObject().ActiveSelf());
    EXPECT_FALSE(b->GameObject().ActiveSelf());
    EXPECT_EQ(c->GameObject().Name(), "DailyBonus");

    log.Clear();
    manager->CloseCurrentPopup();
    EXPECT_EQ(manager->GetCurrentPopup(), b);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 2);
    EXPECT_TRUE(b->GameObject().ActiveSelf());
    EXPECT_TRUE(b->IsShowing());
    // The popup below is brought back before the closed one reports its end. B returns with UnHide
    // and not Show, and without an opened report.
    EXPECT_THAT(Journal(), ElementsAre("PopupManager: CloseCurrentPopup", "analytics tn_popup_closed DailyBonus",
                                       "PopupManager: ShowPopup RateUs", "Popup: UnHide : RateUs",
                                       "Popup: closed : DailyBonus"));
    // The closed popup is still a child of the layer until this step.
    frames.Step();
    EXPECT_EQ(layer->ChildCount(), 3u) << "the overlay, A and B";
}

TEST_F(PopupsTest, CloseAllDestroysTopFirstAndRaisesAllClosedTwice) {
    StartPopups();
    Open(A);
    Open(B);
    Open(C);
    int allClosed = 0;
    manager->PopupsAllClosedEvent().Subscribe([&] { ++allClosed; });
    log.Clear();

    manager->CloseAllPopups();
    std::vector<std::string> closed;
    // The journal also holds other lines. Keeping just the closed reports leaves the order of
    // destruction: C, then B, then A.
    for (const std::string& line : Journal()) {
        if (line.starts_with("analytics tn_popup_closed")) closed.push_back(line);
    }
    EXPECT_THAT(closed, ElementsAre("analytics tn_popup_closed DailyBonus", "analytics tn_popup_closed RateUs",
                                    "analytics tn_popup_closed Settings"));
    // One CloseAllPopups call over three popups raises the event twice, so a subscriber has to
    // cope with a repeat. On an empty stack the call raises nothing and the counter stays at 2.
    EXPECT_EQ(allClosed, 2);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
    EXPECT_FALSE(manager->IsPopupShowing());

    log.Clear();
    manager->CloseAllPopups();
    EXPECT_THAT(Journal(), ElementsAre("PopupManager: CloseAllPopups", "PopupManager: No open popups"));
    EXPECT_EQ(allClosed, 2);
}

TEST_F(PopupsTest, DontShowDiscardsTheNewPopupWhileAnotherIsCurrent) {
    StartPopups();
    Popup* a = Open(A);
    int opened = 0;
    manager->PopupOpenedEvent().Subscribe([&] { ++opened; });
    int initialised = 0;
    std::function<void(TestPopup&)> init = [&](TestPopup&) { ++initialised; };
    Engine::Task<void> task = manager->ShowPopupAsync<TestPopup>(B, PopupShow::DONT_SHOW_IF_OTHERS_SHOWING, init);
    frames.Step(2);

    EXPECT_TRUE(task.IsSucceeded());
    // The init callback runs even though the popup is then discarded, so its side effects happen
    // without anything being shown.
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
    // A discarded popup leaves no trace in the state: no opened event, no place in the stack and
    // no mark as having been shown.
    EXPECT_FALSE(manager->IsPopupWasShowed(B));
    EXPECT_TRUE(log.Contains("Popup: closed : RateUs"));
    EXPECT_EQ(layer->ChildCount(), 2u) << "the discarded popup is gone";

    manager->CloseAllPopups();
    // The same option stacks the popup as usual when nothing else is open.
    EXPECT_EQ(Open(B, PopupShow::DONT_SHOW_IF_OTHERS_SHOWING)->GetPopupUniqueID(), B) << "alone it stacks";
}

TEST_F(PopupsTest, ReplaceCurrentDestroysThePreviousBeforeShowingTheNew) {
    StartPopups();
    Open(A);
    Engine::Ref<Popup> b = Open(B);
    log.Clear();
    Popup* c = Open(C, PopupShow::REPLACE_CURRENT);
    // B is reported and closed before C shows. No UnHide line for A appears in between, so A does
    // not flash up during the replacement.
    EXPECT_THAT(Journal(), ElementsAre("PopupManager: ShowPopup DailyBonus", "analytics tn_popup_closed RateUs",
                                       "Popup: closed : RateUs", "Popup: Show : DailyBonus",
                                       "analytics tn_popup_opened DailyBonus"));
    EXPECT_FALSE(b);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 2);

    log.Clear();
    c->Close();
    // C took the place of B in the stack, so closing it leads straight back to A.
    EXPECT_EQ(manager->GetCurrentPopup()->GetPopupUniqueID(), A) << "what lay below the replaced one";
}

TEST_F(PopupsTest, StackHidesThePreviousAndUnHidesItWithoutAnotherOpenReport) {
    StartPopups();
    Popup* a = Open(A);
    log.Clear();
    Open(B);
    EXPECT_THAT(Journal(), ElementsAre("PopupManager: ShowPopup RateUs", "Popup: Hide : Settings",
                                       "Popup: Show : RateUs", "analytics tn_popup_opened RateUs"));
    EXPECT_FALSE(a->IsShowing());

    log.Clear();
    // A is open but covered by B, so closing it by id changes nothing.
    manager->ClosePopup(A);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 2) << "only the current popup closes by id";
    manager->ClosePopup(B);
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_TRUE(a->IsShowing());
    // A was reported as opened before the log was cleared. Its return must not count as another
    // opening.
    for (const std::string& line : Journal()) EXPECT_NE(line, "analytics tn_popup_opened Settings");
    EXPECT_TRUE(manager->IsPopupWasShowed(A) && manager->IsPopupWasShowed(B));
}

TEST_F(PopupsTest, ShowOverKeepsThePreviousVisibleAndCurrentAgainLater) {
    StartPopups();
    Popup* a = Open(A);
    Open(B, PopupShow::SHOW_OVER);
    EXPECT_TRUE(a->GameObject().ActiveSelf());
    // Unlike a stacked popup, A stays active and showing while B lies over it.
    EXPECT_TRUE(a->IsShowing());
    manager->CloseCurrentPopup();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
}

TEST_F(PopupsTest, ControlTimeScaleStopsTimeUntilTheStackIsEmpty) {
    StartPopups(true);
    Engine::Time& time = frames.loop.FrameTime();
    EXPECT_EQ(time.TimeScale(), 1.0);
    Open(A);
    EXPECT_EQ(time.TimeScale(), 0.0);
    Open(B);
    // Without a fresh stop on the return of A, this 0.5 would remain after B closes.
    time.SetTimeScale(0.5);  // somebody else changes it meanwhile
    manager->CloseCurrentPopup();
    EXPECT_EQ(time.TimeScale(), 0.0) << "the re-show of A stops time again";
    frames.Step(3);
    EXPECT_EQ(time.TimeScale(), 0.0);
    manager->CloseCurrentPopup();
    // The scale goes back to 1.0, not to the 0.5 that was set while popups were open.
    EXPECT_EQ(time.TimeScale(), 1.0);
}

TEST_F(PopupsTest, ShowDataIsAnArrayReadByPosition) {
    StartPopups();
    auto* one = dynamic_cast<TestPopup*>(Open(A));
    ASSERT_TRUE(one);
    ASSERT_EQ(one->shownData.size(), 1u);
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // payload fails the assertion cleanly.
    const auto* args = std::any_cast<PopupArgs>(&one->shownData[0]);
    ASSERT_TRUE(args) << "a one-object call without an object still passes an array";
    EXPECT_EQ(args->size(), 1u);
    EXPECT_FALSE((*args)[0].has_value());

    // The text is wrapped in std::string on purpose: a bare literal would be stored as const
    // char*, and reading it as std::string would find nothing.
    manager->ShowPopupAsyncWithParams(B, PopupShow::STACK, PopupArgs{std::string("gift"), 3}).Forget();
    frames.Step();
    const std::any& data = dynamic_cast<TestPopup&>(*manager->GetCurrentPopup()).shownData.at(0);
    EXPECT_EQ(*PopupArgAs<std::string>(data, 0), "gift");
    EXPECT_EQ(*PopupArgAs<int>(data, 1), 3);
    // Position 0 holds a string, so asking for an int gives null. Position 2 is past the end of
    // the two arguments and gives null as well.
    EXPECT_EQ(PopupArgAs<int>(data, 0), nullptr);
    EXPECT_EQ(PopupArg(data, 2), nullptr);

    // An explicit nullopt reaches the popup as an empty any, while a call without arguments passes
    // an array with one empty element. A popup has to handle both.
    manager->ShowPopupAsyncWithParams(C, PopupShow::STACK, std::nullopt).Forget();
    frames.Step();
    EXPECT_FALSE(dynamic_cast<TestPopup&>(*manager->GetCurrentPopup()).shownData.at(0).has_value());
}

TEST_F(PopupsTest, TheSynchronousPathBuildsNowOrFallsBackToTheBuiltInTemplates) {
    StartPopups();
    Popup* a = manager->ShowPopup(A);
    ASSERT_TRUE(a);
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    // The asynchronous path names the object after its id, as with "DailyBonus" for C, so the
    // object name differs between the two paths.
    EXPECT_EQ(a->GameObject().Name(), "TestPopup") << "the copy keeps the template's name";

    // Makes a template builder for the given name. The returned lambda copies the name, because
    // the parameter is gone by the time the manager calls it. The root is inactive before the
    // popup is added, so nothing shows until the manager shows it.
    auto basePopup = [](std::string name) {
        return [name](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = parent.CreateChild(name);
            root.SetActive(false);
            root.AddComponent<TestPopup>();
            return root;
        };
    };
    manager->AddBasePopup(POPUP::Project, basePopup("First"));
    // A second template for the same id takes the place of the first: the popup built below is
    // named "Last".
    manager->AddBasePopup(POPUP::Project, basePopup("Last"));
    log.Clear();
    Popup* project = manager->ShowPopup(POPUP::Project);
    ASSERT_TRUE(project);
    EXPECT_EQ(project->GameObject().Name(), "Last");
    // The built-in path is tried first, and its miss is logged even though the connected template
    // then serves the request.
    EXPECT_TRUE(log.Contains(
        "PopupManager: no popup template at Popups/Project; put the popup template at that path in the built-in assets"));

    log.Clear();
    EXPECT_EQ(manager->ShowPopup(POPUP::GDPR), nullptr);
    // Compared as a subset, so further log lines do not break the test.
    EXPECT_THAT(log.Messages(), IsSupersetOf({"PopupManager: no popup template is connected for GDPR",
                                              "PopupManager popup not founded: GDPR",
                                              "PopupManager: Try to show null popup!"}));
}

TEST_F(PopupsTest, AMissingTemplateOnTheAsynchronousPathIsOneErrorAndNothingShown) {
    StartPopups();
    Engine::Task<void> task = manager->ShowPopupAsync(POPUP::GDPR);
    frames.Step(2);
    // The task succeeds although the load failed. A caller cannot learn of the failure from the
    // task and has to ask the manager or read the log.
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_TRUE(log.ContainsSubstring("PopupManager: loading the popup Popups/GDPR by address failed"));
    EXPECT_FALSE(manager->IsPopupShowing());
}

TEST_F(PopupsTest, AnOverrideChangesOnlyThatIdsAddressOnBothPaths) {
    StartPopups(true);
    // When an id has several overrides the first one counts, whereas for connected base templates
    // the last one does.
    EXPECT_EQ(manager->PopupPath(POPUP::PopupError), "Popups/Settings") << "the first entry for the id";
    EXPECT_EQ(manager->PopupPath(A), "Popups/Settings");
    Popup* error = Open(POPUP::PopupError);
    ASSERT_TRUE(error);
    // Only the template comes from Settings. The popup keeps the id and the object name it was
    // asked for.
    EXPECT_EQ(error->GetPopupUniqueID(), POPUP::PopupError);
    EXPECT_EQ(error->GameObject().Name(), "PopupError");
    EXPECT_TRUE(manager->ShowPopup(POPUP::PopupError));
}

TEST_F(PopupsTest, AnOverrideARemoteUpdateBringsAppliesFromTheNextPopupOn) {
    // tests/ui/data/remote: the config names the remote variable "popups".
    Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/ui/data/remote");
    // The data root and the remote component are in place before StartPopups, so the manager
    // starts with both.
    auto& remote = frames.Create("Remote").AddComponent<Core::FakeRemoteConfigManager>();
    StartPopups();
    EXPECT_EQ(manager->PopupPath(POPUP::PopupError), "Popups/PopupError");
    // The override carries the bare name "Settings", and the manager puts "Popups/" in front of
    // it.
    remote.SetValue("popups", R"({"PopupTemplateOverrides": [{"PopupType": 101, "StringValue": "Settings"}]})");
    remote.UpdateRemoteConfig();
    // The new path holds as soon as the update returns, with no restart and no stepped frame.
    EXPECT_EQ(manager->PopupPath(POPUP::PopupError), "Popups/Settings");
    Popup* error = Open(POPUP::PopupError);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->GetPopupUniqueID(), POPUP::PopupError);
}

// ---- Faults the manager guards against ----

TEST_F(PopupsTest, ACurrentPopupDestroyedByOtherCodeLeavesTheStackAndTimeRunsAgain) {
    StartPopups(true);
    Popup* a = Open(A);
    Popup* b = Open(B);
    // This goes around Close, so the manager has to notice the loss by itself. Right afterwards
    // the count is 1 and A is current again.
    Engine::DestroyImmediate(b->GameObject());
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_TRUE(log.Contains("PopupManager: the popup RateUs was destroyed without closing"));
    Engine::DestroyImmediate(a->GameObject());
    EXPECT_EQ(manager->GetOpenPopupsCount(), 0);
    // Losing the last popup this way must also release the time scale, or the game would stay
    // stopped with nothing on screen.
    EXPECT_EQ(frames.loop.FrameTime().TimeScale(), 1.0);
}

TEST_F(PopupsTest, AStackedPopupDestroyedMeanwhileIsSkippedWhenTheTopCloses) {
    StartPopups();
    Popup* a = Open(A);
    Popup* b = Open(B);
    Popup* c = Open(C);
    // B lies in the middle of the stack, neither current nor visible. When C closes, the manager
    // passes over the dead entry, so one popup is left and it is A.
    Engine::DestroyImmediate(b->GameObject());
    c->Close();
    EXPECT_EQ(manager->GetCurrentPopup(), a);
    EXPECT_EQ(manager->GetOpenPopupsCount(), 1);
}

TEST_F(PopupsTest, AManagerDestroyedWhileAPopupLoadsEndsTheTaskQuietly) {
    StartPopups();
    Engine::Task<void> task = manager->ShowPopupAsync(A);
    // Destroys the layer while the load is still pending. From here on the test reads just the
    // task and the log and does not touch the manager.
    Engine::DestroyImmediate(*layer);
    frames.Step(2);
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(log.ContainsSubstring("PopupManager: loading"));
}

TEST_F(PopupsTest, AnAddressWithoutAPopupComponentLeavesNothingBehind) {
    // The address resolves and an object is built, but it carries no popup component.
    frames.loop.PrefabRegistry().Register("Popups/GDPR", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return parent.CreateChild("NotAPopup");
    });
    StartPopups();
    manager->ShowPopupAsync(POPUP::GDPR).Forget();
    frames.Step(2);
    EXPECT_TRUE(log.Contains("PopupManager: no Popup component was found on the object made from Popups/GDPR"));
    // The object made from the address is removed again, so failed loads do not pile up in the
    // layer.
    EXPECT_EQ(layer->ChildCount(), 1u) << "only the overlay";
}

TEST_F(PopupsTest, AnInitCallbackThatThrowsFaultsTheTaskAndLeavesNoPopup) {
    StartPopups();
    std::function<void(TestPopup&)> init = [](TestPopup&) { throw std::runtime_error("bad init"); };
    Engine::Task<void> task = manager->ShowPopupAsync<TestPopup>(A, PopupShow::STACK, init);
    frames.Step(2);
    // An exception from the callback does reach the task, unlike a missing template, which is
    // logged while the task succeeds. The half-prepared popup is removed as well, leaving just the
    // overlay.
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(manager->IsPopupShowing());
    EXPECT_EQ(layer->ChildCount(), 1u);
}
