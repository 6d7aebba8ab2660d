#pragma once
// Shared by the tests of the progress rewards: a run with a 1080 x 1920 screen, the popups layer
// and the economy's templates, a ledger (coins, hints and the switch currencies), two chests
// ("small": 10 coins; "big": 100 coins and 2 hints), the coins service, and the progress-reward
// service over a reward set given by its thresholds, and the content load service, whose events
// tell of a picture deleted or restarted. The picture's progress events go through
// the event bus as the colouring screen publishes them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentLoadService.h"
#include "core/constants/Constants.h"
#include "core/events/EventsManager.h"
#include "economy/EconomyTestSupport.h"
#include "economy/build/EconomyPrefabs.h"
#include "economy/coins/CoinsService.h"
#include "economy/droptables/DropTablesService.h"
#include "economy/items/ItemsService.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/progressrewards/ContentProgressRewardService.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::EconomyTests {

class ProgressRewardsTest : public EconomyTest {
protected:
    static constexpr const char* Picture = "fish";
    // Frames enough for a popup to load and show its chest, and for the close after collecting.
    static constexpr int SettleFrames = 40;
    static constexpr int CloseFrames = 120;

    static constexpr const char* Currencies = R"({"CurrencyTypes":[
        {"UniqueID":"Coins","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"Hint","DefaultValue":0,"BonusPrefix":"+"},
        {"UniqueID":"Vip","DefaultValue":0,"NoIcon":true},
        {"UniqueID":"DisableProgressReward","DefaultValue":0,"NoIcon":true},
        {"UniqueID":"DisableProgressRewardVip","DefaultValue":0,"NoIcon":true}]})";
    static constexpr const char* Items = R"({"ItemGroups":[{"Id":"Chest","Items":[
        {"_id":"small","ItemDataConfig":{"iconKey":"small","dropTableId":"small"}},
        {"_id":"big","ItemDataConfig":{"iconKey":"big","dropTableId":"big"}}]}]})";
    static constexpr const char* Tables = R"({"DropTables":[
        {"Id":"small","giveItemCount":1,"Items":[{"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":10}]}]},
        {"Id":"big","giveItemCount":2,"Items":[{"Weight":1.0,"Rewards":[{"currencyId":"Coins","count":100}]},
                                               {"Weight":1.0,"Rewards":[{"currencyId":"Hint","count":2}]}]}]})";

    // A reward set of "small" chests at the thresholds and the final chest (none for an empty
    // id) at 100 %.
    static std::string RewardSet(const std::vector<int>& thresholds, const std::string& finalItem = "big") {
        std::string stages;
        for (const int threshold : thresholds) {
            stages += std::string(stages.empty() ? "" : ",") +
                      R"({"ItemId":"small","ItemGroup":"Chest","CanCollectFree":true,"ActuationPercentage":)" +
                      std::to_string(threshold) + "}";
        }
        return R"({"Stages":[)" + stages + R"(],"FinalReward":{"ItemId":")" + finalItem +
               R"(","ItemGroup":"Chest","CanCollectFree":true,"ActuationPercentage":100}})";
    }
    static std::string Config(const std::vector<int>& thresholds, const std::string& finalItem = "big",
                              const std::string& more = "") {
        return R"({"EnableContentProgress":true)" + more + R"(,"ProgressRewards":[)" + RewardSet(thresholds, finalItem) +
               "]}";
    }

    // The economy of a run; the progress rewards with that configuration.
    void Start(const std::string& config, bool coinsOn = true) {
        World().loop.Ui().SetScreen({{1080.0f, 1920.0f}});
        Economy::RegisterEconomyPrefabs(World().loop.PrefabRegistry());
        WriteConfig("CurrencyService", Currencies);
        WriteConfig("ItemsService", Items);
        WriteConfig("DropTablesService", Tables);
        WriteConfig("CoinsService", coinsOn ? R"({"EnableCoinsServiceConfig":true})" : "{}");
        WriteConfig("ContentProgressRewardService", config);
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        auto& tables = CreateService<Economy::DropTablesService>("DropTablesService");
        items = &CreateService<Economy::ItemsService>("ItemsService");
        tables.Load();
        items->Load();
        LoadService<Economy::CoinsService>("CoinsService");
        // For its events of a picture deleted or restarted.
        contents = &CreateService<ContentApp::ContentLoadService>("ContentLoadService");
        popups = &UI::BuildPopupsLayer(World().Create("PopupsLayer"));
        World().Step();
        ASSERT_TRUE(popups->IsLoaded());
        rewards = &LoadService<Economy::ContentProgressRewardService>("ContentProgressRewardService");
    }

    void Open(float progress, const std::string& picture = Picture) {
        rewards->SetProgressRewardContent(picture);
        Core::EventsManager::Instance().Publish<float>(ProgressEvents::PlayScreenOpen, progress);
    }
    // The progress after a colour was finished; the game runs on until a popup could show.
    void Progress(float progress) {
        Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, progress);
        World().Step(SettleFrames);
    }

    Economy::OpenRewardPopup* Shown() const { return popups->GetCurrentPopup<Economy::OpenRewardPopup>(); }
    // Opens the chest of the reward popup and collects it, as a player does.
    void Collect() {
        Economy::OpenRewardPopup* popup = Shown();
        ASSERT_NE(popup, nullptr) << "no reward popup is shown";
        if (popup->openBtn->GameObject().ActiveInHierarchy()) popup->openBtn->OnClick().Invoke();
        World().Step(SettleFrames);
        ASSERT_TRUE(popup->collectBtn->GameObject().ActiveInHierarchy());
        popup->collectBtn->OnClick().Invoke();
        World().Step(CloseFrames);
        ASSERT_FALSE(popups->IsPopupShowing()) << "the reward popup closed";
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }
    int Hints() const { return ledger->GetCurrency(CURRENCY::Hint); }
    size_t Given(int stage) const {
        const std::string line = "ContentProgressRewardService: Stage " + std::to_string(stage) + " give reward item:";
        size_t count = 0;
        for (const std::string& message : log.Messages(Engine::LogLevel::Info)) count += message.starts_with(line) ? 1 : 0;
        return count;
    }

    Economy::CurrencyService* ledger = nullptr;
    Economy::ItemsService* items = nullptr;
    UI::PopupsManager* popups = nullptr;
    ContentApp::ContentLoadService* contents = nullptr;
    Economy::ContentProgressRewardService* rewards = nullptr;
};

}  // namespace Tintora::EconomyTests
