/*
 * Opens the confirm, message, error and progress popups through the popup manager and checks their
 * texts, their visible buttons and what a press or a failure leads to. The popup prefabs are
 * registered before StartPopups in every test, directly or through StartWithLocalisation. OpenWith
 * then asks the manager for a popup, steps one frame and reads back the current popup, which the
 * test inspects through its fields. The frame loop, the manager and the log are shared state from
 * the fixture, so a popup opened earlier in a test still lies below a later one.
 */
#include <gmock/gmock.h>

#include "../PopupsTestSupport.h"
#include "core/standins/FakeLocalisationManager.h"
#include "ui/popups/GenericPopups.h"

using namespace UiTests;

namespace {

class GenericPopupsTest : public PopupsTest {
protected:
    // The fake localisation exists before StartPopups, so popups find it when they open. The
    // button words are translated to themselves plus an exclamation mark: a text reading
    // "Confirm!" went through the translation, while a bare "Confirm" would show that it did not.
    void StartWithLocalisation() {
        localisation = &frames.Create("Localisation").AddComponent<Localisation::FakeLocalisationManager>();
        for (const char* key : {"Confirm", "Cancel", "OK"}) localisation->SetTranslation(key, std::string(key) + "!");
        localisation->SetTranslation("quit_title", "Leave the picture?");
        localisation->SetTranslation("quit_body", "Your colours are saved.");
        RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
        StartPopups();
    }

    // The task from ShowPopupAsync is dropped, so the popup has to be fetched from the manager
    // after the step that lets it load. The pointer can be null if the popup did not come up,
    // which is why callers assert it first.
    template <class T>
    T* OpenWith(POPUP id, std::function<void(T&)> init, PopupShow option = PopupShow::STACK) {
        manager->ShowPopupAsync<T>(id, option, std::move(init)).Forget();
        frames.Step();
        return manager->GetCurrentPopup<T>();
    }

    // Invokes the click event directly, with no pointer or raycast involved. The helper returns
    // void because ASSERT_TRUE needs that, and a null button ends just this helper: the calling
    // test runs on.
    static void Click(Engine::UI::Button* button) {
        ASSERT_TRUE(button);
        button->OnClick().Invoke();
    }

    Localisation::FakeLocalisationManager* localisation = nullptr;
};

}  // namespace

TEST_F(GenericPopupsTest, AnEmptyConfirmHidesItsTextsAndReadsConfirmAndCancel) {
    StartWithLocalisation();
    PopupConfirm* confirm = OpenWith<PopupConfirm>(POPUP::PopupConfirm, [](PopupConfirm& popup) {
        // The empty title and description hide their objects, while the two empty button keys fall
        // back to "Confirm" and "Cancel".
        popup.Init("", "", 200.0f, "", "");
    });
    ASSERT_TRUE(confirm);
    EXPECT_FALSE(confirm->_titleText->GameObject().ActiveSelf());
    EXPECT_FALSE(confirm->_descriptionText->GameObject().ActiveSelf());
    EXPECT_EQ(confirm->_buttonConfirmText->text(), "Confirm!");
    // Both accept buttons get the text, although just one of them is shown.
    EXPECT_EQ(confirm->_buttonConfirmRedText->text(), "Confirm!");
    EXPECT_EQ(confirm->_buttonCancelText->text(), "Cancel!");
    EXPECT_TRUE(confirm->_acceptButton->GameObject().ActiveSelf());
    EXPECT_FALSE(confirm->_acceptRedButton->GameObject().ActiveSelf());
}

TEST_F(GenericPopupsTest, TheRedConfirmIsTheOnlyAcceptShownAndRunsTheAcceptCallback) {
    StartWithLocalisation();
    std::vector<std::string> calls;
    PopupConfirm* confirm = OpenWith<PopupConfirm>(POPUP::PopupConfirm, [&](PopupConfirm& popup) {
        // The argument true selects the red accept button. Each callback pushes its own word, so a
        // list equal to {"accept"} also proves that decline did not run.
        popup.Init("quit_title", "quit_body", 300.0f, "", "", true, [&] { calls.push_back("accept"); },
                   [&] { calls.push_back("decline"); });
    });
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->_titleText->text(), "Leave the picture?");
    EXPECT_EQ(confirm->_descriptionText->GameObject().GetRectTransform().sizeDelta.y, 300.0f);
    EXPECT_FALSE(confirm->_acceptButton->GameObject().ActiveSelf());
    EXPECT_TRUE(confirm->_acceptRedButton->GameObject().ActiveSelf());
    Click(confirm->_acceptRedButton.Get());
    EXPECT_EQ(calls, std::vector<std::string>{"accept"});
    EXPECT_TRUE(confirm->IsClosing());
    EXPECT_TRUE(log.Contains("PopupManager: CloseCurrentPopup"));
}

TEST_F(GenericPopupsTest, ClosingAConfirmByTheBackKeyRunsNeitherCallback) {
    StartWithLocalisation();
    int calls = 0;
    PopupConfirm* confirm = OpenWith<PopupConfirm>(POPUP::PopupConfirm, [&](PopupConfirm& popup) {
        // Both callbacks raise the same counter, so a zero rules out accept and decline together.
        popup.Init("quit_title", "", 0.0f, "", "", false, [&] { ++calls; }, [&] { ++calls; });
    });
    ASSERT_TRUE(confirm);
    PressBack();
    EXPECT_TRUE(confirm->IsClosing());
    EXPECT_EQ(calls, 0);
}

TEST_F(GenericPopupsTest, AMessageWithoutLocalisationKeepsItsTemplateTextsAndItsButtonWorks) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    int accepted = 0;
    MessagePopup* message =
        OpenWith<MessagePopup>(POPUP::Message, [&](MessagePopup& popup) { popup.Init("t", "d", [&] { ++accepted; }); });
    ASSERT_TRUE(message);
    // The popup was given "t" as its title, but with no localisation manager the text of the
    // template stays.
    EXPECT_EQ(message->TitleText->text(), "Message");
    Click(message->acceptButton.Get());
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(message->IsClosing());
}

TEST_F(GenericPopupsTest, AcceptingAMessageBelowAnotherPopupClosesTheMessageItself) {
    StartWithLocalisation();
    MessagePopup* message = OpenWith<MessagePopup>(POPUP::Message, [](MessagePopup& popup) { popup.Init("t", "d"); });
    Popup* over = Open(A, PopupShow::SHOW_OVER);
    frames.Step(20);
    // The message is open but no longer current here. A button that closed whatever popup is
    // current would close the one above it.
    Click(message->acceptButton.Get());
    EXPECT_TRUE(message->IsClosing());
    EXPECT_EQ(manager->GetCurrentPopup(), over);
    EXPECT_TRUE(over->IsShowing());
}

TEST_F(GenericPopupsTest, TheErrorPopupShowsItsSwatchOnlyForAColour) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    PopupError* error = OpenWith<PopupError>(POPUP::PopupError, [](PopupError& popup) {
        // The colour travels in a std::any. Its blue channel 51 becomes 51 / 255 = 0.2 on the
        // image.
        popup.Init("Upload failed", std::any(Engine::Color32{255, 0, 51, 255}));
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->_errorText->GetText(), "Upload failed");
    EXPECT_TRUE(error->_colorImage->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(error->_colorImage->GetColor().b, 0.2f);
    // A string and an empty any both fail to be a colour. The swatch is visible from the first
    // Init, so the first round proves that Init also hides it again.
    for (const std::any& other : {std::any(std::string("red")), std::any()}) {
        error->Init("x", other);
        EXPECT_FALSE(error->_colorImage->GameObject().ActiveSelf());
    }
    frames.Step();
    Click(error->_closeBtn.Get());
    EXPECT_TRUE(error->IsClosing());
}

TEST_F(GenericPopupsTest, ProgressShowsTwoDecimalsAndAFailureOpensTheErrorPopup) {
    RegisterGenericPopupPrefabs(frames.loop.PrefabRegistry());
    StartPopups();
    auto* progress = dynamic_cast<PopupProgress*>(Open(POPUP::PopupProgress));
    ASSERT_TRUE(progress);
    // The fraction 0.5 is used twice: as the text "50.00%" and unchanged as the fill amount.
    progress->ProgressCallback(0.5f, "Uploading");
    EXPECT_EQ(progress->_progressText->GetText(), "50.00%");
    EXPECT_EQ(progress->_messageText->GetText(), "Uploading");
    EXPECT_FLOAT_EQ(progress->_progressImage->FillAmount(), 0.5f);

    frames.Step(20);
    progress->FailCallback("No connection", std::any());
    EXPECT_TRUE(progress->IsClosing());
    // The progress popup is only closing after FailCallback. These steps let it finish and the
    // error popup load before the current popup is read.
    frames.Step(20);
    auto* error = manager->GetCurrentPopup<PopupError>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->_errorText->GetText(), "No connection");
}
