// The profile bus under a colouring burst: 10,000 "ForProfile" records, ten a frame, through the
// profile manager to the achievements and the daily quests of the shipped configurations (with the
// ledger and the save service loaded by the loader, the save service debouncing both features' save
// requests into one write per half game second). The records are the ones colouring publishes: hints used, pictures
// opened, started, completed and closed, and the progress of the picture left. Reports the CPU
// time and the heap allocations of one record (the frames between bursts are not counted), the
// points the quests and the achievements earned and the save writes the records caused.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "BenchMain.h"
#include "CountingAllocator.h"
#include "LoaderRun.h"
#include "core/events/ProfileEvents.h"
#include "core/save/SaveService.h"
#include "economy/ledger/CurrencyService.h"
#include "progression/achievements/AchievementsService.h"
#include "engine/Random.h"
#include "progression/profile/ProfileManager.h"
#include "progression/quests/QuestsService.h"

namespace {

constexpr double FrameSeconds = BenchSupport::LoaderRun::FrameSeconds;
constexpr int Records = 10000;
constexpr int RecordsPerFrame = 10;
constexpr uint32_t DaySeed = 1;

const std::array<Tintora::Core::DataProfile, 6> Burst{{
    {"UseBooster", "Hint", 0.0f},
    {"StartPattern", "Vehicles", 0.0f},
    {"EnterContent", "Vehicles", 0.0f},
    {"ContentCompleted", "Vehicles", 0.0f},
    {"CloseContent", "Vehicles", 0.0f},
    {"SavePatternProgress", "vehicle_sailboat", 0.5f},
}};

// A run of the game whose loader holds the save service, the ledger, the achievements, the daily
// quests and the profile manager, with the shipped configurations; the day's quests are drawn from one seed.
class ProfileRun : public BenchSupport::LoaderRun {
public:
    ProfileRun() : LoaderRun("tintora-bench-profile") {
        Engine::Random::Shared().InitState(DaySeed);
        save = &AddChild<Tintora::Core::SaveService>("SaveService");
        AddChild<Tintora::Economy::CurrencyService>("CurrencyService");
        achievements = &AddChild<Tintora::Progression::AchievementsService>("AchievementsService");
        quests = &AddChild<Tintora::Progression::QuestsService>("QuestsService");
        profile = &AddChild<Tintora::Progression::ProfileManager>("ProfileManager");
        save->OnDebug().Subscribe([this](const std::string& text) {
            if (text.starts_with("SaveService: Save data")) ++writes;
        });
        StartLoading();
    }

    int Points() const {
        int points = 0;
        for (const auto& quest : quests->GetSaveDailyQuests().DailyQuests) points += quest.Points();
        return points;
    }

    int AchievementPoints() const {
        int points = 0;
        for (const auto& tier : achievements->Tiers()) points += tier.NumCompleted;
        return points;
    }

    Tintora::Core::SaveService* save = nullptr;
    Tintora::Progression::AchievementsService* achievements = nullptr;
    Tintora::Progression::QuestsService* quests = nullptr;
    Tintora::Progression::ProfileManager* profile = nullptr;
    int64_t writes = 0;
};

void BM_ColouringBurstThroughQuestsAndAchievements(benchmark::State& state) {
    ProfileRun run;
    if (!run.quests->IsLoaded() || !run.profile->IsLoaded() || !run.quests->EnableService()) {
        state.SkipWithError("the quests did not load");
    }
    if (!run.achievements->IsLoaded() || !run.achievements->EnableService()) {
        state.SkipWithError("the achievements did not load");
    }
    Tintora::Core::ProfileEvents& bus = Tintora::Core::ProfileEvents::Instance();
    const int pointsBefore = run.Points();
    const int achievementPointsBefore = run.AchievementPoints();
    const int64_t writesBefore = run.writes;
    int64_t allocations = 0;
    int64_t record = 0;
    for (auto _ : state) {
        const int64_t before = BenchSupport::AllocationCount().load(std::memory_order_relaxed);
        bus.Publish("ForProfile", Burst[static_cast<size_t>(record % static_cast<int64_t>(Burst.size()))]);
        allocations += BenchSupport::AllocationCount().load(std::memory_order_relaxed) - before;
        if (++record % RecordsPerFrame == 0) {
            state.PauseTiming();
            run.Frame();
            state.ResumeTiming();
        }
    }
    for (int i = 0; i < 60; ++i) run.Frame();  // the last window's write
    const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocations_per_record"] = static_cast<double>(allocations) / iterations;
    state.counters["points_earned"] = static_cast<double>(run.Points() - pointsBefore);
    state.counters["achievement_points"] = static_cast<double>(run.AchievementPoints() - achievementPointsBefore);
    state.counters["save_writes"] = static_cast<double>(run.writes - writesBefore);
    state.counters["game_seconds"] = iterations / RecordsPerFrame * FrameSeconds;
}
BENCHMARK(BM_ColouringBurstThroughQuestsAndAchievements)->Iterations(Records)->Unit(benchmark::kMicrosecond);

}  // namespace

TINTORA_BENCHMARK_MAIN()
