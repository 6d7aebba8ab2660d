/*
 * Joins the real offer service and the promo manager to check one entry of the shipped promo
 * config. The entry is cut out of the asset file and launched as the only promo, while a scripted
 * adapter stands in for the offer provider. The test then asks for the same placement twice,
 * before and after the adapter announces offers, and compares the popups shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/build/OfferPrefabs.h"
#include "ads/offers/OfferTestSupport.h"
#include "ads/promo/PromoTestSupport.h"
#include "engine/io/Files.h"

using namespace Tintora;
using namespace Tintora::OfferTests;
using namespace Tintora::PromoTests;

namespace {

// The shipped promo of that id, as its config lists it.
std::string ShippedPromo(const std::string& id) {
    const auto text =
        Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" / "PromoManagerLocal.json");
    // ASSERT macros can't be used in a function that returns a value, so a failure is recorded and
    // an empty object is returned to keep the JSON readable.
    EXPECT_TRUE(text);
    if (!text) return "{}";
    const nlohmann::json config = nlohmann::json::parse(text.value);
    for (const nlohmann::json& promo : config["PromoConfigs"]) {
        if (promo["PromoID"] == id) return promo.dump();
    }
    ADD_FAILURE() << "no shipped promo " << id;
    return "{}";
}

class OfferPromo : public PromoTest {};

// The desktop game's offer promo comes at the lobby only while the offer wall has offers.
TEST_F(OfferPromo, TheShippedOfferPromoShowsAtTheLobbyOnlyWhileOffersAreAvailable) {
    ScriptedOfferPlatform* platform = nullptr;
    Ads::RegisterOfferPrefabs(RunLoop().PrefabRegistry());
    RunLoop().PrefabRegistry().Register(ScriptedPlatformAddress, [&platform](Engine::SceneObject& parent) -> Engine::SceneObject& {
        auto& root = parent.CreateChild("ScriptedOfferPlatform");
        platform = &root.AddComponent<ScriptedOfferPlatform>();
        return root;
    });
    WriteConfig("OfferService", OfferConfig({ScriptedPlatformAddress}));
    LoadService<Ads::OfferService>("OfferService");
    Ads::PromoManagerLocal& promos = Launch(ConfigOf({ShippedPromo("OfferWall")}));
    World().Step(2);
    // The pointer is filled only when the service makes the adapter from its template; without it
    // the steps below would dereference null.
    ASSERT_NE(platform, nullptr);
    promos.CheckPromoPlacement(PLACE::Lobby);
    EXPECT_TRUE(Shown().empty());
    platform->BecomeAvailable();
    promos.CheckPromoPlacement(PLACE::Lobby);
    EXPECT_EQ(Shown(), std::vector<POPUP>{POPUP::PopupOfferWall});
}

}  // namespace
