#pragma once
// Shared by the daily quests' tests: each launch is a new run over one asset folder (the shipped
// quest templates, a small pool) and one stored save, on a stepped clock whose UTC day of the
// year the test sets; the ledger, the texts, the quests service and the profile manager are
// loaded as the start-up loader does, and the draws are seeded.

#include <filesystem>
#include <string>
#include <vector>

#include "core/events/ProfileEvents.h"
#include "core/standins/FakeLocalisationManager.h"
#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "engine/Random.h"
#include "engine/io/Files.h"
#include "engine/time/DateTime.h"
#include "progression/profile/ProfileManager.h"
#include "progression/quests/QuestsService.h"

namespace Tintora::ProgressionTests {

inline constexpr const char* QuestCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"ContentCompleted","DefaultValue":0}]})";

// One configured quest with fixed rewards.
inline std::string PoolQuest(const std::string& id, const std::string& type, const std::string& key, int points,
                             const std::string& rewards = R"({"Id":"Coins","Count":3})",
                             const std::string& description = "") {
    return R"({"Id":")" + id + R"(","Type":")" + type + R"(","Key":")" + key + R"(","Description":")" + description +
           R"(","CountPoints":)" + std::to_string(points) + R"(,"IsUseQuest":true,"Rewards":[)" + rewards + "]}";
}

// The small pool: one quest of each of three groups, so every normal day holds all three; fixed
// quest rewards and a day reward of exactly 10 coins.
inline std::string SmallPoolConfig(const std::string& quests = "", const std::string& extra = "") {
    const std::string pool =
        quests.empty() ? PoolQuest("finish", "Pattern", "ContentCompleted", 1, R"({"Id":"Coins","Count":3},{"Id":"Hint","Count":1})") +
                             "," + PoolQuest("hints", "Boost", "UseBooster", 2) + "," +
                             PoolQuest("open", "Difficult", "EnterContent", 2, R"({"Id":"Hint","Count":2})")
                       : quests;
    return R"({"EnableQuestsServiceConfig":true,"IsRandomForAllQuests":false,"ChanceGetDifficultTask":0,
        "IdsRewardsForAllQuests":["day"],
        "RewardsForAllQuests":[{"Id":"day","MinCountRandomRewards":1,"MaxCountRandomRewards":2,
                                "MinCurrencyCountRandomRewards":10,"MaxCurrencyCountRandomRewards":11}],
        "UsedQuestsTypes":["Pattern","Boost","Difficult"],"RandomnCurrencies":["Coins"],)" +
           extra + R"("Quests":[)" + pool + "]}";
}

// The UTC ticks of noon on that day of the year 2026.
inline int64_t NoonOfDay(int dayOfYear) {
    return Engine::DateTime::TryCreate(2026, 1, 1, 12, 0, 0)->Ticks() + (dayOfYear - 1) * Engine::TicksPerDay;
}

// The shipped quest templates, copied into the test's asset folder.
inline void CopyShippedQuestTemplates(const std::filesystem::path& assets) {
    const std::filesystem::path templates = assets / "Quests" / "Templates.json";
    Engine::Files::CreateDirectories(templates.parent_path());
    std::filesystem::copy_file(std::filesystem::path(TINTORA_ASSETS_DIR) / "Quests" / "Templates.json", templates,
                               std::filesystem::copy_options::overwrite_existing);
}

class QuestsTest : public EconomyTests::EconomyTest {
protected:
    QuestsTest() {
        WriteConfig("CurrencyService", QuestCurrencies);
        WriteConfig("QuestsService", SmallPoolConfig());
        CopyShippedQuestTemplates(temp.Path() / "assets");
    }

    // A new run on that UTC day of the year: the ledger, the texts, the quests and the profile
    // manager loaded.
    Progression::QuestsService& LaunchOnDay(int dayOfYear, uint32_t seed = 7) {
        Restart();
        Clock().SetUtcNowTicks(NoonOfDay(dayOfYear));
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        texts = &CreateService<Localisation::FakeLocalisationManager>("Localisation");
        texts->SetTranslation("Quests/UseBooster", "Use {0} boosters");
        texts->SetTranslation("QuestCompleted", "Quest completed");
        texts->Load();
        random.InitState(seed);
        quests = &CreateService<Progression::QuestsService>("QuestsService");
        quests->UseRandom(random);
        quests->Load();
        LoadService<Progression::ProfileManager>("ProfileManager");
        return *quests;
    }

    void Publish(const std::string& id, const std::string& description = "") {
        Core::ProfileEvents::Instance().Publish("ForProfile", {id, description, 0.0f});
    }
    // The index of the daily quest of that id.
    size_t IndexOf(const std::string& id) const {
        const auto& daily = quests->GetSaveDailyQuests().DailyQuests;
        for (size_t i = 0; i < daily.size(); ++i) {
            if (daily[i].Id == id) return i;
        }
        ADD_FAILURE() << "no daily quest " << id;
        return 0;
    }
    std::vector<std::string> DailyIds() const {
        std::vector<std::string> ids;
        for (const auto& quest : quests->GetSaveDailyQuests().DailyQuests) ids.push_back(quest.Id);
        return ids;
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }
    int Hints() const { return ledger->GetCurrency(CURRENCY::Hint); }

    Engine::Random random{1};
    Economy::CurrencyService* ledger = nullptr;
    Localisation::FakeLocalisationManager* texts = nullptr;
    Progression::QuestsService* quests = nullptr;
};

}  // namespace Tintora::ProgressionTests
