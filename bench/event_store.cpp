// The event library's store: 100,000 events of a typical size pushed into the two store files,
// with an upload (swap, read of the out-file as one batch, clear) whenever the in-file is full,
// as the background upload would drain it. Reports events per second, the bytes written to disk,
// the disk syncs the store made and the batches formed (one read per swap). The second benchmark
// adds what recording costs on top: the event's general members and its JSON text.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchMain.h"
#include "analytics/events/EventRecord.h"
#include "analytics/events/EventStore.h"
#include "analytics/events/EventJson.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"

namespace {

constexpr int Events = 100'000;
constexpr std::string_view Folder = "tdlsdk/events";
constexpr size_t TypicalEventBytes = 600;

// A run with a persistent folder of its own, removed at the end.
class StoreRun {
    Engine::RunContext _run;

public:
    StoreRun() {
        Engine::Log::SetStderrEnabled(false);
        std::filesystem::remove_all(_folder);
        Engine::PersistentFolder::Set(_folder);
    }
    ~StoreRun() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / "tintora-bench-event-store";
};

struct Totals {
    int64_t batches = 0;
    int64_t batchedEvents = 0;
    int64_t bytesWritten = 0;
};

void Upload(Tintora::TintoraDL::EventStore& store, Totals& totals) {
    store.Swap();
    const auto batch = store.Read();
    if (batch && !batch->empty()) {
        ++totals.batches;
        totals.batchedEvents += static_cast<int64_t>(batch->size());
    }
    store.ClearOut();
}

// Pushes the text, uploading first when the in-file is full.
void PushOrUpload(Tintora::TintoraDL::EventStore& store, const std::string& text, Totals& totals) {
    if (!store.Push(text)) {
        Upload(store, totals);
        if (!store.Push(text)) return;
    }
    totals.bytesWritten += static_cast<int64_t>(text.size() + Tintora::TintoraDL::EventRecords::LengthFieldBytes);
}

void Report(benchmark::State& state, const Totals& totals, uint64_t fsyncs) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["events_per_s"] = benchmark::Counter(double(Events) * iterations, benchmark::Counter::kIsRate);
    state.counters["disk_bytes"] = double(totals.bytesWritten) / iterations;
    state.counters["fsyncs"] = double(fsyncs) / iterations;
    state.counters["batches"] = double(totals.batches) / iterations;
    state.counters["batched_events"] = double(totals.batchedEvents) / iterations;
}

// Pushes Events texts made by eventText(i) into a new store of a run of its own, uploading as it
// fills, and reports the totals.
template <class EventText>
void PushAndRead(benchmark::State& state, EventText eventText) {
    Totals totals;
    uint64_t fsyncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StoreRun run;
        Tintora::TintoraDL::EventStore store(Folder, true);
        state.ResumeTiming();
        for (int i = 0; i < Events; ++i) PushOrUpload(store, eventText(i), totals);
        Upload(store, totals);
        state.PauseTiming();
        fsyncs += store.FsyncCount();
        store.Dispose();
        state.ResumeTiming();
    }
    Report(state, totals, fsyncs);
}

void BM_PushAndReadEvents(benchmark::State& state) {
    const std::string text = "{\"eventName\":\"tn_event\",\"eventParams\":{\"pad\":\"" +
                             std::string(TypicalEventBytes - 48, 'x') + "\"}}";
    PushAndRead(state, [&text](int) -> const std::string& { return text; });
}
BENCHMARK(BM_PushAndReadEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RecordAndReadEvents(benchmark::State& state) {
    Tintora::TintoraDL::GeneralFields fields;
    fields.userID = "3f0c2a4e-7d5b-4c1e-9a8f-2b6d0e4c8a1f";
    fields.sessionID = "9b1e4d7a-2c5f-4e8b-a3d6-1f0c7e9b5a2d";
    fields.deviceID = "device-0123456789";
    fields.clientVersion = "1.0.0";
    fields.platform = "ANDROID";
    fields.eventTimestamp = "2026-01-01 12:00:00.000";
    PushAndRead(state, [&fields](int i) {
        fields.eventNumber = i + 1;
        Tintora::TintoraDL::Params params;
        params.AddParam("pr_level", i).AddParam("pr_picture", "picture_0042").AddParam("pr_amount", 1.5);
        const auto event = Tintora::TintoraDL::EventRecord::Compose("tn_level_complete", std::move(params), fields);
        std::string text;
        Tintora::TintoraDL::EventJson::Write(event, text);
        return text;
    });
}
BENCHMARK(BM_RecordAndReadEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

TINTORA_BENCHMARK_MAIN();
