// The event store: its two files and their roles, the record format and its limits, damage in
// the files, crashes at any moment, delivered batches and the memory fallback.

#include "analytics/events/EventStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EventStoreFiles.h"
#include "analytics/events/EventStoreFolder.h"
#include "analytics/events/Logger.h"
#include "analytics/events/Settings.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Preferences.h"

namespace Tintora::AnalyticsTests {
namespace {

using TintoraDL::EventStore;
using Texts = std::vector<std::string>;

constexpr size_t MaxRecord = TintoraDL::EventRecords::MaxRecordBytes;

class EventStoreTest : public ::testing::Test {
protected:
    // Several tests look for logged lines. The level is a static setting, so it is set again for
    // each test.
    EventStoreTest() { TintoraDL::Logger::SetLogLevel(TintoraDL::Logger::Level::DEBUG); }

    // The store is built directly in the caller's variable, with no copy or move. Opening a second
    // one on the same files stands for a restart of the game.
    EventStore Open() { return EventStore(EventsFolder, true); }
    // What the next upload would send: a swap when the out-file is empty, then the read.
    static Texts NextBatch(EventStore& store) {
        // The result is ignored on purpose: a refused swap means that an older batch is still
        // waiting, and that batch is then the one to read.
        store.Swap();
        // A failed read becomes a text no test stores, so it can't pass for an empty batch.
        return store.Read().value_or(Texts{"<read failed>"});
    }

    StoreFolder files;
    Engine::LogCapture log;
};

TEST_F(EventStoreTest, AFreshInstallAppendsToAAndItsFirstUploadMakesBTheInFile) {
    EventStore store = Open();
    ASSERT_TRUE(store.IsInitialised());
    EXPECT_EQ(Engine::Preferences::GetString(EventStore::InFileKey), "A");
    EXPECT_EQ(Engine::Preferences::GetString(EventStore::OutFileKey), "B");
    ASSERT_TRUE(store.Push("{\"e\":1}"));
    ASSERT_TRUE(store.Push("{\"e\":2}"));
    // Each text has 7 bytes and each record 4 + 7 = 11, so the file holds 22 bytes with nothing
    // before, between or after the records.
    EXPECT_EQ(files.Read("A"), Join({Record("{\"e\":1}"), Record("{\"e\":2}")})) << "4-byte little-endian length, then the text";

    EXPECT_TRUE(store.Swap());
    EXPECT_EQ(Engine::Preferences::GetString(EventStore::InFileKey), "B");
    EXPECT_EQ(Engine::Preferences::GetString(EventStore::OutFileKey), "A");
    EXPECT_EQ(store.Read(), (Texts{"{\"e\":1}", "{\"e\":2}"}));
    ASSERT_TRUE(store.Push("{\"e\":3}"));
    EXPECT_EQ(files.Read("B"), Record("{\"e\":3}"));
}

TEST_F(EventStoreTest, APendingBatchGoesFirstAndAgainUntilItIsCleared) {
    EventStore store = Open();
    store.Push("old");
    EXPECT_EQ(NextBatch(store), Texts{"old"});
    store.Push("new");
    EXPECT_FALSE(store.Swap()) << "the out-file still holds the failed batch";
    // Reading doesn't use the batch up. Only ClearOut ends it, and until then "new" waits in the
    // in-file.
    EXPECT_EQ(store.Read(), Texts{"old"});
    store.ClearOut();
    EXPECT_EQ(NextBatch(store), Texts{"new"});
}

// Push accepts exactly what Read accepts: a text of 1 to MaxRecord bytes, while the in-file stays
// under the size limit (the length fields not counted).
TEST_F(EventStoreTest, PushRefusesWhatReadWouldTakeForDamageAndWhatWouldFillTheFile) {
    // The sizes sit on both sides of each limit. With 1,048,570 bytes in the file, 5 more make
    // 1,048,575 and are accepted; 6 more make 1,048,576 and are refused, so the sum has to stay
    // below that number.
    struct Case {
        size_t fileBytes;  // of the in-file before the push
        size_t textBytes;
        bool accepted;
    };
    const Case cases[] = {
        {0, MaxRecord, true},  {0, MaxRecord + 1, false}, {0, 0, false},
        {1'048'570, 5, true},  {1'048'570, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("file " + std::to_string(c.fileBytes) + " + text " + std::to_string(c.textBytes));
        // The filler's own length field takes 4 bytes, so the file comes to exactly fileBytes.
        const std::string filler(c.fileBytes == 0 ? 0 : c.fileBytes - 4, 'f');
        files.Write("A", c.fileBytes == 0 ? Bytes{} : Record(filler));
        files.Write("B", {});
        // Brings the default roles back, A in and B out. The swap in the round before saved them
        // the other way round, and the filler in A would then count as the pending batch.
        Engine::Preferences::DeleteAll();
        EventStore store = Open();
        const std::string text(c.textBytes, 't');
        EXPECT_EQ(store.Push(text), c.accepted);
        Texts expected;
        if (!filler.empty()) expected.push_back(filler);
        if (c.accepted) expected.push_back(text);
        EXPECT_EQ(NextBatch(store), expected);
        // The log isn't cleared between rounds, so this also covers the ones before.
        EXPECT_FALSE(log.ContainsSubstring("corruption"));
    }
}

TEST_F(EventStoreTest, DamageInTheOutFileKeepsTheWholeRecordsBeforeItForThisAndTheNextTry) {
    struct Case {
        const char* what;
        Bytes damage;
        const char* error;
    };
    const char* badLength = "[TNSDK] [ERROR] Event Store file corruption while reading event length.";
    const char* shortText = "[TNSDK] [ERROR] Event Store file corruption while reading event.";
    // The first case puts a sound record behind the damage, and it is lost: after a bad length
    // nothing tells where the next record starts. The last two differ in where the file ends,
    // inside the length field (2 of 4 bytes) or inside the text (3 of 10), and give different
    // errors.
    const Case cases[] = {
        {"length 0", Join({LengthField(0), Record("lost")}), badLength},
        {"length over the largest record", Join({LengthField(int32_t(MaxRecord + 1)), Bytes(8, 'x')}), badLength},
        {"negative length", Join({LengthField(-1), Bytes(8, 'x')}), badLength},
        {"length field cut short", Bytes{3, 0}, badLength},
        {"last record cut short", Join({LengthField(10), Bytes{'a', 'b', 'c'}}), shortText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Four cases expect the same error, so a line left over from an earlier round would
        // satisfy a later one.
        log.Clear();
        Engine::Preferences::DeleteAll();
        files.Write("A", {});
        // Goes into B because that is the out-file under default roles, and the damage is to be
        // met by Read, not when the in-file is checked on opening.
        files.Write("B", Join({Record("first"), Record("second"), c.damage}));
        EventStore store = Open();
        EXPECT_FALSE(store.Swap()) << "the out-file holds a batch";
        EXPECT_EQ(store.Read(), (Texts{"first", "second"}));
        EXPECT_TRUE(log.Contains(c.error));
        // The first read already shortens the file, so the retry below finds only whole records.
        EXPECT_EQ(files.Read("B"), Join({Record("first"), Record("second")})) << "cut back to the whole records";
        EXPECT_EQ(store.Read(), (Texts{"first", "second"})) << "a failed upload sends them again";
        store.ClearOut();
        EXPECT_TRUE(files.Read("B").empty());
    }
}

// A crash while appending leaves the in-file ending in part of a record; the store cuts it off
// when it opens, so what was appended before stays and what is appended after is readable.
TEST_F(EventStoreTest, AHalfWrittenLastRecordIsCutOffWhenTheStoreOpens) {
    const Bytes whole = Join({Record("kept 1"), Record("kept 2")});
    const Bytes cut = Record("half written");
    // The record has 4 + 12 = 16 bytes; the first 9 are the length field and "half ". If they
    // stayed, the 7 missing bytes would be taken from the next record, its length field and "aft",
    // and reading would lose its place from there on.
    const Bytes half(cut.begin(), cut.begin() + 9);
    files.Write("A", Join({whole, half}));
    EventStore store = Open();
    EXPECT_TRUE(log.ContainsSubstring("ends in a damaged record"));
    EXPECT_EQ(files.Read("A"), whole);
    store.Push("after restart");
    EXPECT_EQ(NextBatch(store), (Texts{"kept 1", "kept 2", "after restart"}));
}

// File operations that are killed (SIGKILL) in the middle of one append: part of the record is
// written, then the process dies, as it would on a kill -9 at that moment.
class KilledMidWrite final : public Engine::PosixFileOps {
public:
    // The number of writes let through before the fatal one. It equals the number of stored events
    // only while each append is a single Write call and opening the store makes none.
    explicit KilledMidWrite(int wholeWrites) : _wholeWrites(wholeWrites) {}
    ssize_t Write(int fd, const void* data, size_t size) override {
        // With 25, calls 1 to 25 pass whole and the 26th is the one cut in half.
        if (_wholeWrites-- > 0) return PosixFileOps::Write(fd, data, size);
        PosixFileOps::Write(fd, data, size / 2);
        // SIGKILL can't be caught, so no destructor or exit handler tidies up, and the return
        // below is there only for the compiler.
        std::raise(SIGKILL);
        return -1;
    }

private:
    int _wholeWrites;
};

TEST_F(EventStoreTest, AKillInTheMiddleOfAnAppendLosesNoEventStoredBeforeIt) {
    // In this style the child is forked and runs the statement at once, so it shares the parent's
    // folder. The "threadsafe" style would run the test again from its start in the child, with a
    // fixture of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    constexpr int stored = 25;
    // The loop in the child has no end of its own; only the signal stops it.
    EXPECT_EXIT(
        {
            KilledMidWrite ops(stored);
            const Engine::ScopedFileOps scoped(ops);
            EventStore store = Open();
            for (int i = 0;; ++i) store.Push("{\"event\":" + std::to_string(i) + "}");
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The parent opens the files the child left, with half a record at the end of the in-file.
    EventStore store = Open();
    Texts expected;
    for (int i = 0; i < stored; ++i) expected.push_back("{\"event\":" + std::to_string(i) + "}");
    EXPECT_EQ(NextBatch(store), expected);
    // Goes in while the 25 events are still the pending batch, so it needs the ClearOut before it
    // can be read. That it comes back whole shows the half record is gone.
    store.Push("next");
    store.ClearOut();
    EXPECT_EQ(NextBatch(store), Texts{"next"});
}

// The out-file is emptied in one synced truncation as soon as the batch was delivered, so a game
// killed right after that (its preferences, and so the roles, never saved) can't send it again.
TEST_F(EventStoreTest, ADeliveredBatchIsGoneFromDiskAtOnceWhateverTheSavedRolesSay) {
    {
        EventStore store = Open();
        store.Push("delivered");
        EXPECT_EQ(NextBatch(store), Texts{"delivered"});
        store.Push("recorded after the batch");
        store.ClearOut();
        EXPECT_TRUE(files.Read("A").empty());
        // Killed here: nothing else runs, the roles in memory are lost.
    }
    // Takes the place of roles that were never saved: the next store starts with A in and B out,
    // the reverse of what the first one had in memory.
    Engine::Preferences::DeleteAll();
    EventStore restarted = Open();
    // B holds this event and now counts as the out-file, so it is sent first. A is the in-file
    // again; had the delivered batch still been in it, the last read below would return that
    // batch.
    EXPECT_EQ(NextBatch(restarted), Texts{"recorded after the batch"});
    restarted.ClearOut();
    EXPECT_EQ(NextBatch(restarted), Texts{});
}

class CountedSyncs final : public Engine::PosixFileOps {
public:
    // Counts the call and still performs it, so the store behaves as usual.
    int Fsync(int fd) override {
        ++syncs;
        return PosixFileOps::Fsync(fd);
    }
    int syncs = 0;
};

TEST_F(EventStoreTest, PushesDoNotSyncAFlushSyncsWhatWasWrittenAndAClearSyncsOnce) {
    CountedSyncs ops;
    const Engine::ScopedFileOps scoped(ops);
    EventStore store = Open();
    for (int i = 0; i < 100; ++i) store.Push("event");
    // Unsynced writes are already with the system and survive the death of the process, but not a
    // power cut; that takes the flush.
    EXPECT_EQ(ops.syncs, 0);
    store.FlushBuffers();
    EXPECT_EQ(ops.syncs, 1) << "only the in-file was written";
    store.FlushBuffers();
    EXPECT_EQ(ops.syncs, 1) << "nothing new to sync";
    NextBatch(store);
    store.ClearOut();
    // The swap and the read in NextBatch add no sync; the second one comes from emptying the
    // out-file.
    EXPECT_EQ(ops.syncs, 2);
    // The store's own counter has to agree with what reached the file operations.
    EXPECT_EQ(store.FsyncCount(), 2u);
}

// Writes that stop part-way with a full disk.
class FullDiskWrites final : public Engine::PosixFileOps {
public:
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (!full) return PosixFileOps::Write(fd, data, size);
        PosixFileOps::Write(fd, data, size / 2);
        // Set after the real write, which could change errno itself.
        errno = ENOSPC;
        return -1;
    }
    bool full = false;
};

TEST_F(EventStoreTest, AWriteThatFailsPartWayLeavesNoHalfRecord) {
    FullDiskWrites ops;
    const Engine::ScopedFileOps scoped(ops);
    EventStore store = Open();
    store.Push("before");
    ops.full = true;
    EXPECT_FALSE(store.Push("refused by the disk"));
    EXPECT_TRUE(log.ContainsSubstring("Problem storing event"));
    // Checked with the same store still open: the half record is removed as part of the failed
    // push, not at the next start.
    EXPECT_EQ(files.Read("A"), Record("before"));
    ops.full = false;
    store.Push("after");
    EXPECT_EQ(NextBatch(store), (Texts{"before", "after"}));
}

TEST_F(EventStoreTest, RoleKeysThatNameOtherFilesAreReplacedByTheDefaults) {
    // One path that leads out of the folder, one file in both roles, and one name that isn't a
    // store file. In each case both keys are replaced, even if one alone would do.
    const std::pair<const char*, const char*> cases[] = {{"../../prefs.json", "B"}, {"A", "A"}, {"B", "C"}};
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(std::string(in) + " / " + out);
        Engine::Preferences::SetString(EventStore::InFileKey, in);
        Engine::Preferences::SetString(EventStore::OutFileKey, out);
        EventStore store = Open();
        store.Push("event");
        EXPECT_EQ(Engine::Preferences::GetString(EventStore::InFileKey), "A");
        EXPECT_EQ(Engine::Preferences::GetString(EventStore::OutFileKey), "B");
        EXPECT_TRUE(log.ContainsSubstring("are not usable"));
        // Empties the files before the next round opens a store on them.
        store.ClearAll();
    }
    std::vector<std::string> names;
    // The order of a directory listing is unspecified, hence the sort. Only A and B may be there:
    // a rejected name must not have created a file.
    for (const auto& entry : std::filesystem::directory_iterator(files.Folder())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventStoreTest, ASwapWithTheRoleKeysDeletedStillSwapsTheFilesButNotTheKeys) {
    EventStore store = Open();
    store.Push("event");
    Engine::Preferences::DeleteAll();
    // The open store keeps the roles in memory, so it can swap without the keys; it logs their
    // absence and doesn't create them again.
    EXPECT_TRUE(store.Swap());
    EXPECT_TRUE(log.ContainsSubstring("missing from the preference store"));
    EXPECT_FALSE(Engine::Preferences::HasKey(EventStore::InFileKey));
    EXPECT_EQ(store.Read(), Texts{"event"});
}

TEST_F(EventStoreTest, AStoreThatDidNotOpenRefusesEverything) {
    EventStore store("", true);
    EXPECT_FALSE(store.IsInitialised());
    EXPECT_TRUE(log.Contains("[TNSDK] [ERROR] Failed to initialise event store in "));
    EXPECT_FALSE(store.Push("event"));
    EXPECT_TRUE(log.Contains("[TNSDK] [ERROR] Event Store not initialised"));
    EXPECT_FALSE(store.Swap());
    // An empty list and not a failed read, so to the caller there is simply nothing to send.
    EXPECT_EQ(store.Read(), Texts{});
}

TEST_F(EventStoreTest, WithoutFilesEventsLiveInMemoryAndNoFolderIsMade) {
    TintoraDL::Settings settings;
    settings.UseEventStore = false;
    std::unique_ptr<EventStore> store = TintoraDL::MakeEventStore(settings);
    ASSERT_TRUE(store->IsInitialised());
    store->Push("in memory");
    EXPECT_EQ(NextBatch(*store), Texts{"in memory"});
    // Not even the parent folder may appear, as the setting has to be looked at before anything is
    // created.
    EXPECT_FALSE(std::filesystem::exists(files.Root().Path() / "tdlsdk"));
}

TEST_F(EventStoreTest, AnUnwritableFolderFallsBackToMemory) {
    // The temporary stream closes at the end of the statement, so the file is in place before the
    // store is made. A plain file of that name keeps the events folder from being created below
    // it.
    std::ofstream(files.Root().Path() / "tdlsdk") << "a file where the folder should be";
    TintoraDL::Settings settings;
    std::unique_ptr<EventStore> store = TintoraDL::MakeEventStore(settings);
    // MakeEventStore changes the caller's settings, so later code sees that events are no longer
    // kept on disk.
    EXPECT_FALSE(settings.UseEventStore);
    EXPECT_TRUE(log.Contains("[TNSDK] [WARNING] Event store path unwritable, event caching disabled."));
    ASSERT_TRUE(store->IsInitialised());
    store->Push("in memory");
    EXPECT_EQ(NextBatch(*store), Texts{"in memory"});
}

TEST_F(EventStoreTest, TheEventsFolderIsUsedWhenItCanBeWritten) {
    TintoraDL::Settings settings;
    std::unique_ptr<EventStore> store = TintoraDL::MakeEventStore(settings);
    EXPECT_TRUE(settings.UseEventStore);
    store->Push("on disk");
    EXPECT_EQ(files.Read("A"), Record("on disk"));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(files.Folder())) left.push_back(entry.path().filename());
    // The two are A and B; whatever the check wrote to try the folder has to be removed again.
    EXPECT_EQ(left.size(), 2u) << "the write check leaves no file behind";
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
