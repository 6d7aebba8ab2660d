// The load spinner follows the load events; the hiding component keeps it off chosen popups.

#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "content/ContentLoadSpinner.h"

namespace ContentTests {
namespace {

using Tintora::POPUP;
using Tintora::ContentApp::ContentLoadSpinner;
using Tintora::ContentApp::DontShowContentLoadSpinner;

// The spinner component and the hiding component sit on separate objects but point at the same
// spinner object. Both follow the load events: the first switches that object on and off, the
// second moves the alpha of the canvas group on its own object.
class LoadSpinner : public ContentLoadTest {
protected:
    LoadSpinner() {
        PublishPicture();
        service = &LoadService();
        spinnerObject = &frames.Create("Spinner");
        auto& owner = frames.Create("SpinnerOwner");
        spinner = &owner.AddComponent<ContentLoadSpinner>();
        spinner->_spinnerObject = spinnerObject;
        auto& hiderObject = frames.Create("Hider");
        group = &hiderObject.AddComponent<Engine::UI::CanvasGroup>();
        hider = &hiderObject.AddComponent<DontShowContentLoadSpinner>();
        hider->_spinnerObject = spinnerObject;
        hider->_canvasGroup = group;
        hider->_popupsId = {"PopupFillProgress", "Settings"};
        // The fields above have to be set before this frame runs; the first test expects the
        // spinner object to be inactive by the time its body starts.
        frames.Step();
    }

    ContentLoadService* service = nullptr;
    Engine::SceneObject* spinnerObject = nullptr;
    ContentLoadSpinner* spinner = nullptr;
    DontShowContentLoadSpinner* hider = nullptr;
    Engine::UI::CanvasGroup* group = nullptr;
};

TEST_F(LoadSpinner, ShowsFromTheStartOfALoadToItsEndAndHidesAtStart) {
    EXPECT_FALSE(spinnerObject->ActiveSelf());
    Engine::Task<std::shared_ptr<TestPicture>> load = service->LoadContentAsync<TestPicture>(PictureId);
    EXPECT_TRUE(spinnerObject->ActiveSelf());
    ASSERT_TRUE(RunUntilDone(load));
    EXPECT_FALSE(spinnerObject->ActiveSelf());

    // A picture loaded already: shown and hidden within the call.
    bool shownAtStart = false;
    // After the call the spinner is hidden again, so its state has to be sampled inside the start
    // event. This handler is added after the fixture's components have subscribed.
    service->ContentLoadStartedEvent().Subscribe([&](const std::string&) { shownAtStart = spinnerObject->ActiveSelf(); });
    Engine::Task<std::shared_ptr<TestPicture>> shared = service->LoadContentAsync<TestPicture>(PictureId);
    ASSERT_TRUE(shared.IsCompleted());
    EXPECT_TRUE(shownAtStart);
    EXPECT_FALSE(spinnerObject->ActiveSelf());
}

TEST_F(LoadSpinner, AFailedLoadEndsTheSpinnerToo) {
    EXPECT_EQ(Load(*service, "../x"), nullptr);
    EXPECT_FALSE(spinnerObject->ActiveSelf());
    // Unlike "../x", this id is still loading when the call returns, so the spinner can be seen on
    // before the failure switches it off.
    Engine::Task<std::shared_ptr<TestPicture>> load = service->LoadContentAsync<TestPicture>("absent");
    EXPECT_TRUE(spinnerObject->ActiveSelf());
    ASSERT_TRUE(RunUntilDone(load));
    EXPECT_FALSE(spinnerObject->ActiveSelf());
}

TEST_F(LoadSpinner, TheSpinnerIsInvisibleOverAListedPopupAndVisibleAgainAfterTheLoad) {
    struct Case {
        std::optional<POPUP> current;
        float startAlpha;
        float whileLoading;
        float afterLoad;
    };
    // The end of a load turns an alpha of 0 into 1 instead of restoring the earlier value:
    // Settings at 0.5 goes 0.5, 0, 1, while 0.5 without a popup stays 0.5 throughout.
    const Case cases[] = {
        {POPUP::Settings, 1.0f, 0.0f, 1.0f},     // the second listed popup is current
        {POPUP::PopupFillProgress, 1.0f, 0.0f, 1.0f},
        {POPUP::Update, 1.0f, 1.0f, 1.0f},       // a popup that is not listed
        {std::nullopt, 1.0f, 1.0f, 1.0f},
        {POPUP::Settings, 0.5f, 0.0f, 1.0f},
        {std::nullopt, 0.5f, 0.5f, 0.5f},        // neither 0 nor 1 at the end: left as it is
    };
    for (const Case& c : cases) {
        popups->current = c.current;
        // Set again for each case, because the previous load leaves its own end value in the
        // group.
        group->SetAlpha(c.startAlpha);
        Engine::Task<std::shared_ptr<TestPicture>> load = service->LoadContentAsync<TestPicture>(PictureId);
        EXPECT_EQ(group->Alpha(), c.whileLoading);
        ASSERT_TRUE(RunUntilDone(load));
        EXPECT_EQ(group->Alpha(), c.afterLoad);
        EXPECT_FALSE(spinnerObject->ActiveSelf());
        service->UnloadContent(load.Result().get());  // so that the next load is a real one
    }
}

TEST_F(LoadSpinner, ANameThatIsNoPopupConvertsToTheZeroValueWithAWarning) {
    hider->_popupsId = {"NoSuchPopup"};
    // The unknown name becomes the value 0, which is this popup, so the alpha drops to 0. Were the
    // name simply skipped, the list would match nothing and the alpha would stay at 1.
    popups->current = POPUP::PurchaseSuccess;  // the member 0
    Engine::Task<std::shared_ptr<TestPicture>> load = service->LoadContentAsync<TestPicture>(PictureId);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("NoSuchPopup"));
    ASSERT_TRUE(RunUntilDone(load));
}

TEST_F(LoadSpinner, ADestroyedSpinnerNoLongerListens) {
    // The count is compared as a difference, one listener for each destroyed component, so other
    // subscribers do not matter. The load afterwards raises the events with both gone.
    const size_t listeners = service->ContentLoadStartedEvent().Count();
    Engine::DestroyImmediate(spinner->GameObject());
    Engine::DestroyImmediate(hider->GameObject());
    EXPECT_EQ(service->ContentLoadStartedEvent().Count(), listeners - 2);
    ASSERT_NE(Load(*service), nullptr);
}

}  // namespace
}  // namespace ContentTests
