#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "ads/build/OfferPrefabs.h"
#include "ads/offers/OfferPlatformStubs.h"
#include "ads/offers/OfferTestSupport.h"
#include "engine/io/Files.h"

using namespace Tintora;
using namespace Tintora::OfferTests;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr const char* NoConfigWarning =
    "OfferService: Can't find IOfferPlatform config. Please attach valid offer platform in offer service config for "
    "current Store GooglePlay.";
constexpr const char* NoPlatformWarning = "OfferService: no offerPlatform for this current Store GooglePlay";

// The adapter is the one of the build's store whose template carries one; the last such entry
// decides. Without one the wall has no offers and opening it only warns.
TEST_F(OfferTest, TheServiceTakesTheAdapterOfTheBuildsStore) {
    struct Case {
        const char* name;
        std::string config;
        bool platformUsed;
    };
    const Case cases[] = {
        {"the store's entry", OfferConfig({ScriptedPlatformAddress}), true},
        {"another store's entry", OfferConfig({ScriptedPlatformAddress}, "", 2), false},
        {"an entry without a template", OfferConfig({""}), false},
        {"a template without an adapter", OfferConfig({"OfferPlatforms/Empty"}), false},
        {"no entries", OfferConfig({}), false},
    };
    for (const Case& c : cases) {
        Ads::OfferService& service = Launch(c.config, [this] {
            RegisterScripted(ScriptedPlatformAddress, true);
            RunLoop().PrefabRegistry().Register("OfferPlatforms/Empty", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                return parent.CreateChild("NoAdapter");
            });
        });
        bool called = false;
        const auto mark = [&called] { called = true; };
        service.ShowOffersWindow(mark, mark, mark);
        EXPECT_TRUE(service.IsLoaded()) << c.name;
        if (c.platformUsed) {
            EXPECT_EQ(service.Platform(), platform) << c.name;
            EXPECT_THAT(platform->initCalls, ElementsAre(false)) << c.name;
            EXPECT_TRUE(service.IsOfferAvailable()) << c.name;
            EXPECT_EQ(platform->showCalls, 1) << c.name;
            EXPECT_TRUE(called) << c.name;
        } else {
            EXPECT_EQ(service.Platform(), nullptr) << c.name;
            EXPECT_FALSE(service.IsOfferAvailable()) << c.name;
            EXPECT_TRUE(log.Contains(NoConfigWarning)) << c.name;
            EXPECT_TRUE(log.Contains(NoPlatformWarning)) << c.name;
            EXPECT_FALSE(called) << c.name;
        }
        log.Clear();
    }
}

TEST_F(OfferTest, OfTwoEntriesOfTheStoreTheLastDecides) {
    ScriptedOfferPlatform* first = nullptr;
    Launch(OfferConfig({"OfferPlatforms/First", ScriptedPlatformAddress}), [&] {
        RunLoop().PrefabRegistry().Register("OfferPlatforms/First", [&first](Engine::SceneObject& parent) -> Engine::SceneObject& {
            auto& root = parent.CreateChild("First");
            first = &root.AddComponent<ScriptedOfferPlatform>();
            return root;
        });
        RegisterScripted(ScriptedPlatformAddress);
    });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(offers->Platform(), platform);
    EXPECT_THAT(first->initCalls, IsEmpty());
    EXPECT_THAT(platform->initCalls, ElementsAre(false));
}

// A reward is granted once as coins (reason Ads, item "offer", place Promo) and reported; with
// backend rewards the adapter is told so and the balance stays, the report still comes.
TEST_F(OfferTest, ARewardIsGrantedOnceUnlessTheBackendGrantsIt) {
    for (const bool backend : {false, true}) {
        Launch(OfferConfig({ScriptedPlatformAddress}, backend ? R"("_useBackendRewards":true)" : ""));
        journal.clear();
        const int before = Coins();
        platform->RewardEvent().Raise("Coins", 40);
        EXPECT_THAT(platform->initCalls, ElementsAre(backend));
        EXPECT_EQ(Coins(), before + (backend ? 0 : 40)) << backend;
        EXPECT_THAT(rewardsReported, ElementsAre("Coins 40")) << backend;
        const bool reportedGrant = std::ranges::any_of(journal, [](const std::string& line) {
            return line.starts_with("tn_resources_add") && line.find("pr_content_id=offer") != std::string::npos;
        });
        EXPECT_EQ(reportedGrant, !backend) << ::testing::PrintToString(journal);
    }
}

// Only a positive amount of a currency the ledger keeps, named exactly, is accepted: anything else
// is refused with an error, changes no balance and is reported to nobody.
TEST_F(OfferTest, OnlyPositiveAmountsOfKeptCurrenciesAreAccepted) {
    struct Case {
        const char* currency;
        int amount;
    };
    const Case refused[] = {{"Coins", 0},  {"Coins", -30}, {"Gems", 10},       {"coins", 10},
                            {"105", 10},   {"", 10},       {"Coins,Hint", 10}, {"Vip", 10}};
    for (const bool backend : {false, true}) {
        Launch(OfferConfig({ScriptedPlatformAddress}, backend ? R"("_useBackendRewards":true)" : ""));
        const int coins = Coins();
        const int hints = ledger->GetCurrency(CURRENCY::Hint);
        for (const Case& c : refused) {
            // A currency the ledger does not keep is still a currency the backend may pay.
            if (backend && std::string(c.currency) == "Vip") continue;
            log.Clear();
            platform->RewardEvent().Raise(c.currency, c.amount);
            EXPECT_EQ(Coins(), coins) << c.currency << " " << c.amount;
            EXPECT_EQ(ledger->GetCurrency(CURRENCY::Hint), hints) << c.currency << " " << c.amount;
            EXPECT_TRUE(log.ContainsSubstring("OfferService: the reward of " + std::to_string(c.amount) + " '" +
                                              c.currency + "' is refused: "))
                << c.currency << " " << c.amount;
        }
        EXPECT_THAT(rewardsReported, IsEmpty());
        platform->RewardEvent().Raise("Hint", 2);
        EXPECT_THAT(rewardsReported, ElementsAre("Hint 2"));
    }
}

// The provider's notices from its own thread wait for the main thread's queue and are handled
// there, in the next frame, once.
TEST_F(OfferTest, NoticesFromAnotherThreadAreHandledOnTheMainThread) {
    Launch(OfferConfig({ScriptedPlatformAddress}));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> handledOn;
    offers->Available().Subscribe([&] { handledOn.push_back(std::this_thread::get_id()); });
    offers->RewardEvent().Subscribe([&](const std::string&, int) { handledOn.push_back(std::this_thread::get_id()); });
    std::thread provider([this] {
        platform->Available().Raise();
        platform->RewardEvent().Raise("Coins", 25);
    });
    provider.join();
    EXPECT_EQ(Coins(), 10);
    EXPECT_THAT(handledOn, IsEmpty());
    PassFrames(1, 0.02);
    EXPECT_EQ(Coins(), 35);
    EXPECT_THAT(handledOn, ElementsAre(mainThread, mainThread));
    PassFrames(2, 0.02);
    EXPECT_EQ(Coins(), 35);
    EXPECT_THAT(rewardsReported, ElementsAre("Coins 25"));
}

// The adapters a build carries without their providers' libraries only warn that the library is
// missing: no offers, no notices, no window callbacks.
TEST_F(OfferTest, AdaptersWithoutTheirLibraryOnlyWarn) {
    struct Case {
        const char* address;
        const char* warning;
    };
    for (const Case& c : {Case{Ads::FyberOfferPlatformAddress, Ads::OfferPlatformFyber::MissingLibraryWarning},
                          Case{Ads::MistplayOfferPlatformAddress, Ads::OfferPlatformMistplay::MissingLibraryWarning}}) {
        Ads::OfferService& service =
            Launch(OfferConfig({c.address}), [this] { Ads::RegisterOfferPrefabs(RunLoop().PrefabRegistry()); });
        int notices = 0;
        service.Available().Subscribe([&notices] { ++notices; });
        bool called = false;
        const auto mark = [&called] { called = true; };
        service.ShowOffersWindow(mark, mark, mark);
        ASSERT_NE(service.Platform(), nullptr) << c.address;
        EXPECT_FALSE(service.IsOfferAvailable()) << c.address;
        EXPECT_EQ(std::ranges::count(log.Messages(Engine::LogLevel::Warning), std::string(c.warning)), 2) << c.address;
        PassFrames(2, 0.02);
        EXPECT_FALSE(called) << c.address;
        EXPECT_EQ(notices, 0) << c.address;
        log.Clear();
    }
}

// The desktop game's offer wall, as shipped: the build's store takes the Fyber adapter, which has
// no offers without its library.
TEST_F(OfferTest, TheShippedConfigUsesTheFyberAdapterForTheBuildsStore) {
    const auto shipped = Engine::Files::ReadText(std::filesystem::path(TINTORA_ASSETS_DIR) / "ServiceConfigs" / "OfferService.json");
    ASSERT_TRUE(shipped);
    Ads::OfferService& service = Launch(shipped.value, [this] { Ads::RegisterOfferPrefabs(RunLoop().PrefabRegistry()); });
    EXPECT_FALSE(service.Config().UseBackendRewards());
    EXPECT_NE(dynamic_cast<const Ads::OfferPlatformFyber*>(service.Platform()), nullptr);
    EXPECT_FALSE(service.IsOfferAvailable());
}

}  // namespace
