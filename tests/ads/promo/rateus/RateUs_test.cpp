// Rate-us: the promo's condition lets it show while the running app version has no answer, the
// popup's star choice leads to the step of the rating, and its buttons record the version (a
// rating with the store's review, or a decline without one), so the offer comes back only with
// a new app version. Review errors are logged and change nothing else.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/promo/FeaturePromoTestSupport.h"
#include "ads/promo/rateus/RateUsButton.h"
#include "ads/promo/rateus/RateUsPopup.h"
#include "ads/promo/rateus/RateUsPromo.h"
#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/AppVersion.h"
#include "platform/review/InAppReview.h"
#include "ui/text/UniversalText.h"

namespace Tintora::PromoTests {
namespace {

using Ads::RateUsPopup;
using Ads::RateUsPromo;
using Core::Platform::ReviewErrorCode;

// A store whose answers the test sets; it counts the flows launched.
class ScriptedReview final : public Core::Platform::IInAppReview {
public:
    // A scripted request error returns no review info, so the caller has nothing to launch with.
    // The request is counted either way.
    Engine::Task<Core::Platform::ReviewRequest> RequestReviewFlow() override {
        ++requests;
        if (requestError != ReviewErrorCode::NoError) co_return Core::Platform::ReviewRequest{std::nullopt, requestError};
        co_return Core::Platform::ReviewRequest{Core::Platform::ReviewInfo{"info"}, ReviewErrorCode::NoError};
    }
    // Counted before the scripted answer is given, so a launch that fails still adds one to
    // launches.
    Engine::Task<ReviewErrorCode> LaunchReviewFlow(Core::Platform::ReviewInfo) override {
        ++launches;
        co_return launchError;
    }

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int requests = 0;
    int launches = 0;
};

class RateUs : public FeaturePromoTest {
protected:
    Engine::Ref<RateUsPopup> Open() { return OpenForPromo<RateUsPopup>(POPUP::RateUs, Ads::RateUsPromoId); }
    // Presses the button of that kind on the popup's active step.
    template <class TButton>
    void PressOn(RateUsPopup& popup) {
        // CurrentStep is used as an index into Steps without a range check, so the popup must
        // already be on a valid step.
        Engine::SceneObject* step = popup.Steps[static_cast<size_t>(popup.CurrentStep())].Get();
        // The button is found by its listener's type, because a step may hold several buttons. The
        // press itself goes to the engine button on the same object.
        auto* listener = step ? step->GetComponentInChildren<TButton>() : nullptr;
        // A failed ASSERT in a helper leaves just the helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(listener) << "no such button on step " << popup.CurrentStep();
        listener->GameObject().template GetComponent<Engine::UI::Button>()->OnClick().Invoke();
        // The review flow runs as tasks, so a few frames pass before the caller looks at the
        // results.
        frames.Step(3);
    }
    // Counts by exact colour match with the popup's chosen colour, so a star in any other tint
    // isn't counted.
    static int ChosenColouredStars(const RateUsPopup& popup) {
        int coloured = 0;
        for (const auto& star : popup.Stars) coloured += star->GetColor() == popup.ChoisedStarColor ? 1 : 0;
        return coloured;
    }
    static std::vector<bool> ActiveSteps(const RateUsPopup& popup) {
        std::vector<bool> active;
        for (const auto& step : popup.Steps) active.push_back(step->ActiveSelf());
        return active;
    }

    // Each scope holds on to the object declared just above it. Members are destroyed in reverse
    // order, so the scope ends while its version or review still exists; swapping the pairs would
    // break that.
    Core::Platform::FixedAppVersion version{"2.4.0"};
    Core::Platform::ScopedAppVersion versionScope{version};
    ScriptedReview review;
    Core::Platform::ScopedInAppReview reviewScope{review};
};

TEST_F(RateUs, EachStarChoiceLeadsToTheStepOfItsRating) {
    struct Case {
        int stars;
        int step;
        const char* reviewText;
    };
    // The border lies between 3 and 4 stars: 1 to 3 go to the low rating step, 4 and 5 to the good
    // one. Each count has its own text, found under "RateUsStars" plus the number.
    for (const Case& c : {Case{1, RateUsPopup::LowRatingStep, "Not for me"}, Case{2, RateUsPopup::LowRatingStep, "Could be better"},
                          Case{3, RateUsPopup::LowRatingStep, "It's fine"}, Case{4, RateUsPopup::GoodRatingStep, "I like it"},
                          Case{5, RateUsPopup::GoodRatingStep, "I love it!"}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars");
        texts->SetTranslation("RateUsStars" + std::to_string(c.stars), c.reviewText);
        const Engine::Ref<RateUsPopup> popup = Open();
        ASSERT_TRUE(popup && popup->IsShowing());
        frames.Step();
        // The popup starts on the first of its four steps, and exactly one step is active at a
        // time.
        EXPECT_EQ(ActiveSteps(*popup), (std::vector<bool>{true, false, false, false}));
        // Stars count from 1 and the list from 0, so five stars press Stars[4].
        popup->Stars[static_cast<size_t>(c.stars - 1)]->GameObject().GetComponent<Engine::UI::Button>()->OnClick().Invoke();
        EXPECT_EQ(popup->CurrentStep(), c.step);
        std::vector<bool> expected(4, false);
        expected[static_cast<size_t>(c.step)] = true;
        EXPECT_EQ(ActiveSteps(*popup), expected);
        // The chosen star and those below it take the colour: a choice of 3 colours three stars,
        // not one.
        EXPECT_EQ(ChosenColouredStars(*popup), c.stars);
        EXPECT_EQ(popup->ReviewText->text(), c.reviewText);
        manager->CloseAllPopups();
        frames.Step(2);
    }
}

TEST_F(RateUs, ARatingWithFewerReviewTextsKeepsTheTextItHad) {
    texts->SetTranslation("RateUsStars2", "Could be better");
    const Engine::Ref<RateUsPopup> popup = Open();
    ASSERT_TRUE(popup);
    frames.Step();
    popup->StarChoised(2);
    // Three texts cover 1 to 3 stars. Five stars would need the entry at index 4, which is past
    // the end, so the text of the earlier choice of 2 stays while all five stars are coloured.
    popup->ReviewTexts.resize(3);
    popup->StarChoised(5);
    EXPECT_EQ(popup->ReviewText->text(), "Could be better");
    EXPECT_EQ(ChosenColouredStars(*popup), 5);
}

// Rating and declining both record the running version: the offer stays away in that version
// and comes back with the next one. Closing the popup by its cross records nothing.
TEST_F(RateUs, TheVersionGateHidesTheOfferOnceAnsweredUntilTheNextVersion) {
    // The declines are tried with 4 stars and with 2, because each rating step carries its own
    // decline button.
    struct Case {
        const char* name;
        int stars;
        bool rate;  // the review button, else the step's decline
        bool byCross;
    };
    for (const Case& c : {Case{"rated", 5, true, false}, Case{"declined the review", 4, false, false},
                          Case{"low rating", 2, false, false}, Case{"closed by the cross", 0, false, true}}) {
        SCOPED_TRACE(c.name);
        // The answer is kept in the preferences, which outlast the popup; without this the second
        // case would start as already answered.
        Engine::Preferences::DeleteAll();
        // The previous case ended on 2.5.0, so the running version is set back before the gate is
        // asked.
        version.Set("2.4.0");
        log.Clear();
        RateUsPromo promo;
        EXPECT_TRUE(promo.CanBeShowed()) << "no answer yet";
        const Engine::Ref<RateUsPopup> popup = Open();
        ASSERT_TRUE(popup);
        frames.Step();
        if (c.byCross) {
            popup->Close();
        } else {
            // Calls the choice directly, then lets two frames pass so the chosen step is in place
            // before its button is looked for.
            popup->StarChoised(c.stars);
            frames.Step(2);
            if (c.rate) {
                PressOn<Ads::RateUsButton>(*popup);
            } else {
                PressOn<Ads::RateUsSaveVersionButton>(*popup);
            }
        }
        LetClosedPopupsGo();
        EXPECT_FALSE(popup) << "every answer closes the popup";
        EXPECT_TRUE(promos->completed.empty()) << "the popup's close completes nothing";
        // The gate is open again just for the cross. After an answer the stored 2.4.0 equals the
        // running version and holds the offer back.
        EXPECT_EQ(promo.CanBeShowed(), c.byCross);
        EXPECT_EQ(Engine::Preferences::GetString(RateUsPromo::LAST_VERSION), c.byCross ? "" : "2.4.0");
        EXPECT_EQ(log.Contains("analytics tn_rateus_completed "), c.rate);
        EXPECT_EQ(review.launches, c.rate ? 1 : 0);
        // The stored version, 2.4.0 or nothing at all, now differs from the running one, so the
        // gate opens in all four cases.
        version.Set("2.5.0");
        EXPECT_TRUE(promo.CanBeShowed()) << "a new version asks again";
        // The scripted store is shared by the loop's cases, so its count is cleared for the next
        // one.
        review.launches = 0;
    }
}

TEST_F(RateUs, OnAnIPhoneThePopupOpensOnTheGoodRatingStepWithFiveStarsAndIgnoresStarPresses) {
    Engine::DeviceProfile iPhone = Engine::DeviceProfile::Phone();
    iPhone.platform = "iOS";
    // The platform has to be in place before the popup opens, since the popup decides its starting
    // step from it without a press.
    frames.loop.Render().GetScreen().SetProfile(iPhone);
    const Engine::Ref<RateUsPopup> popup = Open();
    ASSERT_TRUE(popup);
    frames.Step();
    EXPECT_EQ(popup->CurrentStep(), RateUsPopup::GoodRatingStep);
    EXPECT_EQ(popup->ChosenStars(), RateUsPopup::HighestRating);
    // One star would normally lead to the low rating step; here neither the step nor the five
    // stars may change.
    popup->StarChoised(1);
    EXPECT_EQ(popup->CurrentStep(), RateUsPopup::GoodRatingStep);
    EXPECT_EQ(popup->ChosenStars(), RateUsPopup::HighestRating);
}

// A popup that carries its own review button skips the steps: it reviews, records and closes.
TEST_F(RateUs, APopupWithItsOwnReviewButtonReviewsAtOnceAndCloses) {
    Engine::SceneObject& own = frames.Create("OwnReview");
    auto& button = own.AddComponent<Ads::RateUsButton>();
    log.Clear();
    // The callback hands the popup its own button while it is being made, before it is shown. No
    // star is chosen and nothing is pressed afterwards, so the review, the record and the close
    // all follow from showing it.
    const Engine::Ref<RateUsPopup> popup = OpenForPromo<RateUsPopup>(
        POPUP::RateUs, Ads::RateUsPromoId, "", [&button](RateUsPopup& made) { made._rateUsButton = &button; });
    LetClosedPopupsGo();
    EXPECT_FALSE(popup);
    EXPECT_EQ(review.launches, 1);
    EXPECT_EQ(Engine::Preferences::GetString(RateUsPromo::LAST_VERSION), "2.4.0");
    EXPECT_TRUE(log.Contains("analytics tn_rateus_show "));
    EXPECT_TRUE(log.Contains("analytics tn_rateus_completed "));
}

TEST_F(RateUs, AReviewErrorIsLoggedAndTheAnswerIsRecordedAllTheSame) {
    struct Case {
        ReviewErrorCode request;
        ReviewErrorCode launch;
        const char* error;
        int launches;
    };
    // The two failures stop at different points. A failed request means no launch, hence 0; a
    // failed launch was attempted, hence 1. The message names the object the button sits on and
    // ends with the error's name on a new line.
    for (const Case& c : {Case{ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError,
                               "RateUsButton on RateButton error with request review info.\nPlayStoreNotFound", 0},
                          Case{ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow,
                               "RateUsButton on RateButton error with launch review flow.\nErrorLaunchingFlow", 1}}) {
        SCOPED_TRACE(c.error);
        // Clears the version stored by the previous case, so the check for 2.4.0 below can be met
        // only by this case's own answer.
        Engine::Preferences::DeleteAll();
        // Assigning a fresh value resets the counts and errors but keeps the same object, so the
        // review scope made by the fixture still refers to it.
        review = ScriptedReview{};
        review.requestError = c.request;
        review.launchError = c.launch;
        log.Clear();
        const Engine::Ref<RateUsPopup> popup = Open();
        ASSERT_TRUE(popup);
        frames.Step();
        popup->StarChoised(5);
        frames.Step(2);
        PressOn<Ads::RateUsButton>(*popup);
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_EQ(review.launches, c.launches);
        EXPECT_EQ(Engine::Preferences::GetString(RateUsPromo::LAST_VERSION), "2.4.0");
        LetClosedPopupsGo();
        EXPECT_FALSE(popup);
    }
}

}  // namespace
}  // namespace Tintora::PromoTests
