// The albums the game ships: over the bundled catalogue every one loads whole, and they show a
// free, a coin, an ads and a hidden album.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "progression/albums/AlbumsTestSupport.h"

namespace {

using namespace Tintora;
using namespace Tintora::ProgressionTests;

std::string Shipped(const std::filesystem::path& relative) {
    return Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / relative).value;
}

std::vector<std::string> Elements(const nlohmann::json& array) {
    std::vector<std::string> texts;
    for (const nlohmann::json& element : array) texts.push_back(element.dump());
    return texts;
}

TEST_F(AlbumsTest, TheShippedAlbumsLoadWholeOverTheBundledCatalogueOneOfEachKind) {
    const nlohmann::json catalogue = nlohmann::json::parse(Shipped("Catalog/catalog.json"));
    const nlohmann::json albums = nlohmann::json::parse(Shipped("ServiceConfigs/ContentAlbumsService.json"));
    ASSERT_TRUE(albums["EnableAlbums"].get<bool>());
    auto& service = Start(Elements(catalogue["Content"]), Elements(albums["Albums"]));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    ASSERT_EQ(service.AlbumsList().size(), albums["Albums"].size());
    int free = 0, coins = 0, ads = 0, hidden = 0;
    for (const Album& album : service.AlbumsList()) {
        SCOPED_TRACE(album.ID);
        EXPECT_EQ(album.LevelList.size(), static_cast<size_t>(album.ContentCount));
        free += album.Lock == Album::LockType::None;
        coins += album.Lock == Album::LockType::Currency && !album.IsHiddenAlbum;
        ads += album.Lock == Album::LockType::Ads;
        hidden += album.IsHiddenAlbum && !service.IsUnblocked(album);
        // A locked album is within reach of a new player's coins or a few ads.
        if (album.Lock == Album::LockType::Currency && !album.IsHiddenAlbum) {
            EXPECT_LE(service.GetCurrencyCost(album), 100);
        }
    }
    EXPECT_GE(free, 1);
    EXPECT_GE(coins, 1);
    EXPECT_GE(ads, 1);
    EXPECT_GE(hidden, 1);
}

}  // namespace
