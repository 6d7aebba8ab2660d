// The colour-by-number handler: what a tap on a picture opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "content/ContentLoadHandler.h"

namespace ContentTests {
namespace {

using Tintora::POPUP;
using Tintora::SCREEN;
using Tintora::ContentApp::ContentLoadHandler;
using Tintora::ContentApp::ContentLoadHandlerNumbers;
using Tintora::ContentApp::PictureClass;
using ::testing::IsEmpty;

// Gives the handler its two ways into the test's picture type: how to make a picture from an id
// and how to store the category on it. The cast is valid because the first function makes nothing
// but TestPicture.
PictureClass TestPictureClass() {
    return {[](const std::string& id) -> ContentPtr { return std::make_shared<TestPicture>(id); },
            [](Content& picture, const std::string& category) { static_cast<TestPicture&>(picture).Category = category; }};
}

// Uses the recorded popups and screens of the base fixture, so a test reads what the handler asked
// to show instead of showing it.
class LoadHandler : public ContentLoadTest {
protected:
    // Adds a new handler object at each call, with the continue flag fixed at creation, and steps
    // one frame so that the component has started before it is used.
    ContentLoadHandlerNumbers& MakeHandler(bool showPopupContinueColoring) {
        ContentLoadHandlerNumbers& handler =
            frames.Create("Handler").AddComponent<ContentLoadHandlerNumbers>(TestPictureClass(), showPopupContinueColoring);
        frames.Step();
        return handler;
    }
    // Runs the open to its end and requires that the task succeeds. That holds for a picture that
    // can't be loaded too: the handler reports it by popup and log, not by an exception in the
    // task.
    void Open(ContentLoadHandler& handler, const std::string& id, const std::string& category) {
        Engine::Task<void> task = handler.LoadContentAsync(id, category);
        ASSERT_TRUE(RunUntilDone(task));
        ASSERT_TRUE(task.IsSucceeded());
    }
    // Writes the device copy that makes a picture count as started. The file "completed" beside it
    // is what makes it finished; its presence decides which popup a tap opens.
    void StartPicture(bool finished) {
        PackedPicture{}.WriteTo(DeviceFolder(), PictureId);
        if (finished) {
            ASSERT_TRUE(Engine::Files::WriteTextAtomic(DeviceFolder() / "completed", "done"));
        }
    }
    // The picture the colouring screen was asked to show.
    std::shared_ptr<TestPicture> ShownPicture() const {
        // Anything but exactly one screen gives null, so a test that asserts on the picture also
        // rules out a second screen.
        if (screens->shown.size() != 1) return nullptr;
        // The any has to hold the base pointer type exactly; a shared pointer to the derived
        // picture would give null here.
        const ContentPtr* picture = std::any_cast<ContentPtr>(&screens->shown[0].data);
        return picture ? std::dynamic_pointer_cast<TestPicture>(*picture) : nullptr;
    }
};

TEST_F(LoadHandler, AFinishedPictureOpensItsFillProgressPopupAndNeverLoads) {
    StartPicture(true);
    ContentLoadService& service = LoadService();
    // The continue flag must make no difference once the picture is finished, so both settings
    // expect the same popup.
    for (const bool continueFlag : {false, true}) {
        SCOPED_TRACE(continueFlag);
        popups->shown.clear();
        Open(MakeHandler(continueFlag), PictureId, "Animals");
        ASSERT_EQ(popups->shown.size(), 1u);
        EXPECT_EQ(popups->shown[0].type, POPUP::PopupFillProgress);
        EXPECT_EQ(popups->shown[0].option, Tintora::UI::PopupShow::STACK);
        const std::any& data = popups->shown[0].data;
        // The pointer is checked before it is read, because PopupArgAs gives null when the
        // argument is not of the asked type. Argument 0 is the id and argument 1 a flag.
        ASSERT_NE(Tintora::UI::PopupArgAs<std::string>(data, 0), nullptr);
        EXPECT_EQ(*Tintora::UI::PopupArgAs<std::string>(data, 0), PictureId);
        ASSERT_NE(Tintora::UI::PopupArgAs<bool>(data, 1), nullptr);
        EXPECT_FALSE(*Tintora::UI::PopupArgAs<bool>(data, 1)) << "not just completed";
    }
    // Checked after both rounds: no load was started, so no reference is left for anyone to
    // release.
    EXPECT_THAT(started, IsEmpty());
    EXPECT_THAT(screens->shown, IsEmpty());
    EXPECT_EQ(service.GetReferencesCount(PictureId), 0);
}

TEST_F(LoadHandler, AStartedPictureOpensTheContinuePopupWithItsCategoryWhenSoSet) {
    StartPicture(false);
    LoadService();
    // The continue flag is on and the copy has no finished marker, the one combination that leads
    // to this popup. Its argument 1 is the category, where the fill progress popup has a flag.
    Open(MakeHandler(true), PictureId, "Animals");
    ASSERT_EQ(popups->shown.size(), 1u);
    EXPECT_EQ(popups->shown[0].type, POPUP::PopupContinueColoring);
    EXPECT_EQ(popups->shown[0].option, Tintora::UI::PopupShow::STACK);
    EXPECT_EQ(*Tintora::UI::PopupArgAs<std::string>(popups->shown[0].data, 0), PictureId);
    EXPECT_EQ(*Tintora::UI::PopupArgAs<std::string>(popups->shown[0].data, 1), "Animals");
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(LoadHandler, AStartedPictureWithoutTheContinueFlagOpensTheColouringScreenFromTheDevice) {
    StartPicture(false);
    // The picture is on the CDN as well, so the count of 0 requests below shows a choice of the
    // device copy and not a lack of alternatives.
    PublishPicture();
    ContentLoadService& service = LoadService();
    Open(MakeHandler(false), PictureId, "Animals");
    const std::shared_ptr<TestPicture> picture = ShownPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Category, "Animals");
    EXPECT_EQ(screens->shown[0].type, SCREEN::Coloring);
    EXPECT_FALSE(screens->shown[0].returnedShow);
    EXPECT_FALSE(screens->shown[0].waitAnimBeforeDestroy);
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1) << "the load's reference passes to the screen";
    EXPECT_EQ(AllRequests(), 0) << "from the device copy";
    EXPECT_THAT(popups->shown, IsEmpty());
    EXPECT_TRUE(log.Contains("ContentCatalogItemViewColoring : LoadPattern : animal_test"));
}

TEST_F(LoadHandler, APictureWithoutDeviceCopyLoadsFromTheCdnWhateverTheFlags) {
    PublishPicture();
    LoadService();
    // The continue flag is on here, yet without a device copy there is nothing to continue and the
    // picture loads straight away.
    Open(MakeHandler(true), PictureId, "Flowers");
    const std::shared_ptr<TestPicture> picture = ShownPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Category, "Flowers");
    EXPECT_EQ(Requests("animal_test/manifest"), 1);
}

// A quick double tap: the second request while the picture loads is left out, so one
// colouring screen opens with one reference; once it has opened, the picture can be opened again.
TEST_F(LoadHandler, ASecondOpenWhileThePictureLoadsIsLeftOut) {
    PublishPicture();
    ContentLoadService& service = LoadService();
    ContentLoadHandlerNumbers& handler = MakeHandler(false);
    // Both opens are called before a frame runs, so the second one surely meets the first still at
    // work.
    Engine::Task<void> first = handler.LoadContentAsync(PictureId, "Animals");
    Engine::Task<void> second = handler.LoadContentAsync(PictureId, "Animals");
    ASSERT_TRUE(RunUntilDone(first));
    // The request that is left out still ends as a success, so a caller that awaits it is not held
    // up.
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_EQ(screens->shown.size(), 1u);
    EXPECT_EQ(service.GetReferencesCount(PictureId), 1);
    EXPECT_TRUE(log.ContainsSubstring("animal_test is left out: animal_test is still opening"));
    // Shows that the mark of an opening picture is taken back when the open ends; if it stayed,
    // this picture could not be opened again through this handler.
    Open(handler, PictureId, "Animals");
    EXPECT_EQ(screens->shown.size(), 2u) << "a later open goes ahead";
}

TEST_F(LoadHandler, AFailedLoadShowsNoScreenAndSaysSo) {
    LoadService();
    // Nothing was published under this id, so the load ends with null and the handler must stop
    // before it asks for a screen.
    Open(MakeHandler(false), "absent", "Flowers");
    EXPECT_THAT(screens->shown, IsEmpty());
    EXPECT_EQ(popups->Count(POPUP::ConnectionProblem), 1);
    EXPECT_TRUE(log.Contains("ContentCatalogItemViewColoring : LoadPattern : content absent is null or not loaded. "
                             "Can't init ColoringController"));
}

// The preview comes decoded to cover the size it is shown at, not at its stored size.
TEST_F(LoadHandler, ProgressIsMinusOneAndThePreviewComesFromTheServiceAtTheShownSize) {
    PublishPicture();
    LoadService();
    ContentLoadHandlerNumbers& handler = MakeHandler(false);
    Engine::Task<float> progress = handler.GetProgress(PictureId);
    // The progress is answered at once, with no frame stepped, and -1 stands outside the range of
    // a real progress.
    ASSERT_TRUE(progress.IsCompleted());
    EXPECT_EQ(progress.Result(), -1.0f);
    // Asks for a size of 2 by 2. The two width checks below bound the result: at least 2, so it
    // covers the place it is shown in, and less than PictureSide, so it was not decoded in full.
    Engine::Task<TexturePtr> preview = handler.LoadContentPreviewTexture(PictureId, {2, 2});
    ASSERT_TRUE(RunUntilDone(preview));
    ASSERT_NE(preview.Result(), nullptr);
    EXPECT_EQ(preview.Result()->Name(), PictureId);
    EXPECT_GE(preview.Result()->Width(), 2);
    EXPECT_LT(preview.Result()->Width(), PictureSide) << "decoded at a reduced scale";

    // The base handler opens nothing and has no preview. Its tasks are complete on return, and the
    // null texture is a valid answer that callers have to expect.
    auto& base = frames.Create("Base").AddComponent<ContentLoadHandler>();
    Engine::Task<void> nothing = base.LoadContentAsync(PictureId, "All");
    EXPECT_TRUE(nothing.IsSucceeded());
    Engine::Task<TexturePtr> noPreview = base.LoadContentPreviewTexture(PictureId, {});
    ASSERT_TRUE(noPreview.IsCompleted());
    EXPECT_EQ(noPreview.Result(), nullptr);
}

}  // namespace
}  // namespace ContentTests
