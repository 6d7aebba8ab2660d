// Pictures locked behind coins in the bundled catalogue open in a game that has no economy yet:
// its coin service is switched off, so their price reads 0 and the unlocker opens them as free
// ones (with no coin service they could never be opened).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ColoringPlaySupport.h"
#include "HeadlessGameTest.h"
#include "PlayedGame.h"
#include "content/catalog/IContentCatalogService.h"
#include "content/unlock/ContentUnlockerService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace AppTests {
namespace {

constexpr const char* CoinPicture = "pattern_stars_hard";

class LockedPictures : public HeadlessGameTest {};

// The first catalogue entry of the picture, from the "All" page.
const Tintora::ContentApp::ContentInfo* CatalogueEntry(const std::string& id) {
    auto* catalog = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::IContentCatalogService>(true);
    if (!catalog) return nullptr;
    const auto all = catalog->GetCategoryContent("All");
    if (!all) return nullptr;
    for (const auto* entry : *all) {
        if (entry && entry->ID == id) return entry;
    }
    return nullptr;
}

TEST_F(LockedPictures, ACoinPictureOpensWhileTheGameHasNoEconomy) {
    Tintora::App::AppOptions options = Headless(5000);
    options.cdnDir = (std::filesystem::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn").string();
    if (!std::filesystem::exists(std::filesystem::path(options.cdnDir) / CoinPicture / "manifest")) {
        GTEST_SKIP() << "the build packed no pictures";
    }
    Engine::LogCapture log;
    PlayedGame game;
    bool locked = false;
    game.Then("the lobby is up", [] { return ScreenShown("Lobby") && NoPopupShowing(); });
    game.Then("the coin picture is asked for as its cell asks", [&locked] {
        const auto* entry = CatalogueEntry(CoinPicture);
        auto* unlocker = Tintora::Core::ServiceLocator::Get<Tintora::ContentApp::ContentUnlockerService>(true);
        if (!entry || !unlocker) return false;
        locked = entry->BlockedCurrency();
        unlocker->DoOpenContent(*entry, "All", false, false);
        return true;
    });
    game.Then("the picture opens", [] {
        const auto* controller = ShownPicture();
        return controller && controller->CurrentPattern()->ID() == CoinPicture;
    });

    game.Run(options);
    EXPECT_TRUE(locked) << "the catalogue locks the picture behind coins";
    EXPECT_TRUE(game.Finished()) << "stuck at: " << game.FailedStep();
    EXPECT_FALSE(log.ContainsSubstring("stays locked"));
}

}  // namespace
}  // namespace AppTests
