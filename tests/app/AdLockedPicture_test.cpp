// An ad-locked picture in the running game. Asked for as its lobby cell does, it plays the house rewarded ad
// of the unlock place over the lobby; watched to the end and closed, the picture unlocks and
// opens; left with the back key during the countdown, nothing opens and the picture stays locked.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "ads/desktop/HouseAdView.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/contracts/IAdsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/render/Screenshots.h"

namespace AppTests {
namespace {

using namespace Tintora;

// One parameterised script plays both ways of leaving the ad. The steps up to the ad are shared,
// then the case picks either the close button or the back key, and both ways end by reading the
// lock from the catalog. The small lookups fetch services and views afresh at each call, since
// they exist just while the game runs and may be null before it is up.
Ads::IAdsManager* AdsManager() { return Core::ServiceLocator::Get<Ads::IAdsManager>(true); }
ContentApp::IContentCatalogService* Catalog() {
    return Core::ServiceLocator::Get<ContentApp::IContentCatalogService>(true);
}
Ads::HouseAdView* HouseAd() { return Engine::FindObjectOfType<Ads::HouseAdView>(true); }

// The screen object can exist while hidden, so being found is not enough; it has to be active
// along with its parents.
bool FullScreenShown() {
    const Engine::SceneObject* screen = Engine::Find(Ads::HouseAdView::FullScreenName);
    return screen && screen->ActiveInHierarchy();
}

// The button counts as shown when it is active, which the test takes as the sign that the
// countdown is over.
bool CloseButtonShown() {
    const Ads::HouseAdView* ad = HouseAd();
    return ad && ad->CloseButton() && ad->CloseButton()->GameObject().ActiveInHierarchy();
}

// The first ad-locked picture of the "All" page.
const ContentApp::ContentInfo* FirstAdLockedEntry() {
    // A missing catalog and an unknown page both end as an empty optional, and so as null.
    ContentApp::IContentCatalogService* catalog = Catalog();
    const auto all = catalog ? catalog->GetCategoryContent("All") : std::nullopt;
    if (!all) return nullptr;
    for (const auto* entry : *all) {
        if (entry && catalog->IsContentBlockedAd(*entry)) return entry;
    }
    return nullptr;
}

enum class Leave { CloseAfterCountdown, BackDuringCountdown };

// The name becomes the suffix of the test's name, and opens decides both final expectations.
struct AdLockedCase {
    const char* name;
    Leave leave;
    bool opens;
};

class AdLockedPicture : public HeadlessGameTest, public ::testing::WithParamInterface<AdLockedCase> {};

TEST_P(AdLockedPicture, AskedForPlaysTheHouseAdAndOpensUnlockedOnlyWhenWatchedToItsEnd) {
    if (!std::filesystem::exists(PackedPictures())) GTEST_SKIP() << "the build packed no pictures";
    const AdLockedCase& c = GetParam();
    Tintora::App::AppOptions options = Headless(6000);
    options.cdnDir = PackedPictures().string();
    std::string picture;
    // The entry is used again inside the same run to read the lock. The id is copied into picture,
    // so the checks after the run don't need the catalog's object.
    const ContentApp::ContentInfo* entry = nullptr;
    bool lockedAfter = true;
    std::string opened;
    PlayedGame game;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Wait(30);
    // Asking before an ad is ready would test another path, so the script waits for one at this
    // very place.
    game.Then("a rewarded ad is ready at the unlock place", [] {
        Ads::IAdsManager* ads = AdsManager();
        return ads && ads->IsAnyRewardedReady(PLACE::UnblockContent);
    });
    game.Then("an ad-locked picture is asked for, as its lobby cell does", [&] {
        entry = FirstAdLockedEntry();
        auto* unlocker = Core::ServiceLocator::Get<ContentApp::ContentUnlockerService>(true);
        if (!entry || !unlocker) return false;
        picture = entry->ID;
        unlocker->DoOpenContent(*entry, "All", false, false);
        return true;
    });
    game.Then("the house ad shows over the lobby", [] { return FullScreenShown(); });
    // The back case relies on the countdown still running after these frames; the other case goes
    // on to wait for its end.
    game.Wait(60);
    if (c.leave == Leave::CloseAfterCountdown) {
        game.Then("the ad is seen", [] { return Engine::SaveScreenshotPng(Shot("ad_locked_picture_ad.png")).ok; });
        game.Then("the close button shows once the countdown is over", [] { return CloseButtonShown(); });
        game.Wait(2);
        game.Then("it is tapped", [&] {
            game.Tap(Centre(HouseAd()->CloseButton()->GameObject()));
            return true;
        });
        game.Then("the picture opens", [&] {
            const Coloring::ColoringController* shown = ShownPicture();
            // The controller can be there before its pattern, so the step holds until both exist.
            if (!shown || !shown->CurrentPattern()) return false;
            opened = shown->CurrentPattern()->ID();
            return true;
        });
    } else {
        game.Then("back is pressed during the countdown", [&] {
            game.input.KeyDown(Engine::KeyCode::Escape);
            // Puts the key's press and its release into different input frames, so that the game
            // can see the key held down.
            game.input.NextFrame();
            game.input.KeyUp(Engine::KeyCode::Escape);
            return true;
        });
        game.Then("the ad is gone", [] { return !FullScreenShown() && !AdsManager()->IsAdsShowedNow(); });
        // Gives a picture that opens by mistake the time to appear before the lobby is checked.
        game.Wait(120);
        game.Then("the lobby stays", [&] {
            // Leaves opened empty unless a picture came up, and its id would then show in the
            // failure message.
            if (const Coloring::ColoringController* shown = ShownPicture()) opened = shown->CurrentPattern()->ID();
            return ScreenShown("Lobby");
        });
    }
    game.Then("the lock is read", [&] {
        lockedAfter = Catalog()->IsContentBlockedAd(*entry);
        return true;
    });
    game.Run(options);
    ASSERT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();

    EXPECT_EQ(opened, c.opens ? picture : std::string());
    // Watched to the end, opens is true and the lock must be gone; left early, opens is false and
    // the lock must still hold.
    EXPECT_EQ(lockedAfter, !c.opens) << picture;
}

INSTANTIATE_TEST_SUITE_P(Leaving, AdLockedPicture,
                         ::testing::Values(AdLockedCase{"ClosedAfterTheCountdown", Leave::CloseAfterCountdown, true},
                                           AdLockedCase{"BackDuringTheCountdown", Leave::BackDuringCountdown, false}),
                         [](const ::testing::TestParamInfo<AdLockedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace AppTests
