// The catalogue that ships with the game: its configuration and default files describe the
// bundled pictures of content-src, and the desktop game reads newer catalogue files from its
// local CDN folder through file:// as a phone reads them from the catalogue server.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>

#include "CatalogTestSupport.h"

namespace {

using namespace Tintora::ContentTests;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

// Uses EXPECT because ASSERT can't be used in a function that returns a value. A failed read is
// recorded with its error and the caller goes on with whatever value came back.
std::string ReadSource(const std::filesystem::path& path) {
    const auto read = Engine::Files::ReadText(path);
    EXPECT_TRUE(read) << read.error;
    return read.value;
}

// A folder counts as a picture only if it holds segments.png, and the folder's name is its
// address. Other entries in content-src are passed over.
std::set<std::string> BundledPictureAddresses() {
    std::set<std::string> addresses;
    for (const auto& entry : std::filesystem::directory_iterator(TINTORA_SOURCE_DIR "/content-src")) {
        if (Engine::Files::Exists(entry.path() / "segments.png")) addresses.insert(entry.path().filename().string());
    }
    return addresses;
}

// Loads the catalogue service with the real shipped files instead of invented ones, so a mistake
// in that data fails here.
class BundledCatalogue : public CatalogTest {
protected:
    // The shipped configuration and defaults, in the test's asset folder; `edit` changes the
    // configuration first.
    SdnContentCatalogService& LoadShipped(const std::function<void(nlohmann::json&)>& edit = {}) {
        const std::filesystem::path assets = TINTORA_ASSETS_DIR;
        for (const char* file : {"Catalog/catalog.json", "Catalog/chunks.json"}) WriteAsset(file, ReadSource(assets / file));
        nlohmann::json config = nlohmann::json::parse(ReadSource(assets / "ServiceConfigs/SdnContentCatalogService.json"));
        // Edits the parsed copy only; the shipped file stays untouched. This must happen before
        // LoadSdn, which receives the final text.
        if (edit) edit(config);
        AddNeighbours();
        AddFilesLoader();
        return LoadSdn(config.dump());
    }

    // Must be set before LoadShipped, because BeforeLoad reads it while the service is being set
    // up. Left empty, the service keeps its own storage address.
    std::filesystem::path cdnFolder;

private:
    void BeforeLoad(SdnContentCatalogService& catalog) override {
        if (!cdnFolder.empty()) catalog.SetCatalogStorageFolder(cdnFolder);
    }
};

TEST_F(BundledCatalogue, DescribesEveryBundledPictureAndNothingElse) {
    auto& catalog = LoadShipped();
    std::set<std::string> ids;
    for (const ContentInfo& entry : catalog.ContentCatalog()) ids.insert(entry.ID);
    EXPECT_EQ(ids, BundledPictureAddresses());
    // The set drops repeated ids, so comparing sizes catches an id listed twice: 10 entries with
    // one repeat would give a set of 9.
    EXPECT_EQ(catalog.ContentCatalog().size(), ids.size());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(BundledCatalogue, OffersThemedCategoriesAFewDailyPicturesAndAFewLocks) {
    auto& catalog = LoadShipped();
    for (const char* category : {"All", "Animals", "Flowers", "Places", "Patterns"}) {
        SCOPED_TRACE(category);
        const auto list = catalog.GetCategoryContent(category);
        ASSERT_TRUE(list);
        EXPECT_THAT(*list, Not(IsEmpty()));
        EXPECT_THAT(*list, Not(Contains(nullptr)));
    }
    int daily = 0, ads = 0, coins = 0;
    for (const ContentInfo& entry : catalog.ContentCatalog()) {
        // Each condition adds 0 or 1. A picture with two kinds of lock is counted under both.
        daily += entry.ClosedForDay > 0;
        ads += entry.BlockedAd;
        coins += entry.BlockedCurrency();
        // Only the first tag is compared. It loses its last letter and gains an underscore, so
        // "animals" becomes "animal_". The test for an empty tag has to come first, as size() - 1
        // would wrap around on an empty string.
        const std::string theme = entry.Tags.empty() ? "" : entry.Tags[0];
        // "animals" for "animal_cat", "landscapes" for "landscape_island", ...
        EXPECT_TRUE(!theme.empty() && entry.ID.starts_with(theme.substr(0, theme.size() - 1) + "_"))
            << entry.ID << " tagged " << theme;
    }
    EXPECT_GE(daily, 3);
    EXPECT_GE(ads, 2);
    EXPECT_GE(coins, 2);
    // Whole-number division: with 21 pictures the half is 10, so at most 9 may be closed or
    // locked.
    EXPECT_LT(daily + ads + coins, static_cast<int>(catalog.ContentCatalog().size()) / 2);
    // Daily pictures are not in "All".
    const ContentInfoList all = catalog.GetCategoryContent("All").value();
    for (const ContentInfo* entry : all) EXPECT_LE(entry->ClosedForDay, 0) << entry->ID;
    // Asks only that the category exists; a new player's list may well be empty.
    EXPECT_TRUE(catalog.GetCategoryContent("InProgress"));
    EXPECT_NE(catalog.GetNextLevelID(), "");
}

TEST_F(BundledCatalogue, ANewerCatalogueInTheLocalCdnFolderIsReadThroughFileUrls) {
    // The space in the name is deliberate work for the file address, which has to lead back to
    // this very folder.
    cdnFolder = temp.Path() / "cdn folder";
    ASSERT_TRUE(Engine::Files::CreateDirectories(cdnFolder));
    nlohmann::json newer = nlohmann::json::parse(ReadSource(std::filesystem::path(TINTORA_ASSETS_DIR) / "Catalog/catalog.json"));
    newer["Version"] = 2;
    // An entry with nothing but an ID is enough to be listed. No bundled picture has this one, so
    // finding it proves which file was read.
    newer["Content"].push_back({{"ID", "new_picture"}});
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(cdnFolder / "catalog.json", newer.dump()));

    // The configuration has to announce version 2 as well, matching the file in the folder; the
    // bundled defaults are still copied as they are.
    auto& catalog = LoadShipped([](nlohmann::json& config) { config["CatalogFilesConfig"][0]["FileVersion"] = 2; });
    EXPECT_NE(catalog.GetContentByID("new_picture"), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("SDNCatalog: File loaded from SND - catalog.json v: 2"));
    // The newer file is also kept as the local copy.
    EXPECT_EQ(nlohmann::json::parse(ReadLocalCopy("catalog.json"))["Version"], 2);
}

}  // namespace
