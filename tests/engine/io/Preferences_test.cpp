/*
 * Takes the key-value store through setting, saving and reading back in a later run. The fixture
 * holds one temporary folder and the current run; StartNextRun drops that run and points a new one
 * at the same folder, so values read afterwards come from prefs.json and not from memory. Most
 * tests set values, call Save, start the next run and read. Others write the file by hand first,
 * to see what the store makes of content that is broken or of a type it doesn't hold.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "engine/time/Clock.h"
#include "support/NestedJson.h"
#include "support/TestPaths.h"

using namespace Engine;

namespace {

// Each run of the game reads the store anew from its persistent folder.
class PreferencesTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so dir is ready when the first run is given
    // it.
    PreferencesTest() { StartNextRun(); }

    // Ends the current run, if any, and starts the next one over the same folder.
    void StartNextRun() {
        run.reset();
        run.emplace();
        // A new run knows no folder, so it must be given one before the store is used; otherwise
        // it would fall back to the environment's.
        PersistentFolder::Set(dir.Path());
    }

    // The order of these members matters: file is built from dir, and run, declared last, is
    // destroyed first, while the folder still exists.
    TestSupport::TempDir dir;
    std::filesystem::path file = dir / "prefs.json";
    std::optional<RunContext> run;
};

}  // namespace

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossASaveAndReload) {
    Preferences::SetInt("coins", -42);
    // The float is written as 0.1, not as the longer digits of its value as a double, and must
    // read back to the same float.
    Preferences::SetFloat("volume", 0.1f);
    // A whole float keeps its ".0" in the file; this is what tells it from an int after the
    // reload.
    Preferences::SetFloat("whole", 2.0f);
    Preferences::SetString("name", "caf\xC3\xA9");
    Preferences::SetString("empty", "");
    ASSERT_TRUE(Preferences::Save().ok);
    // Keys come out sorted, not in the order they were set, and the UTF-8 bytes of the name are
    // written unescaped.
    EXPECT_EQ(Files::ReadText(file).value,
              "{\n  \"coins\": -42,\n  \"empty\": \"\",\n  \"name\": \"caf\xC3\xA9\",\n  \"volume\": 0.1,\n"
              "  \"whole\": 2.0\n}");

    StartNextRun();
    EXPECT_EQ(Preferences::GetInt("coins"), -42);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Preferences::GetString("name"), "caf\xC3\xA9");
    EXPECT_TRUE(Preferences::HasKey("empty"));
    // A stored empty text is a value, so the fallback is not used.
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");
}

TEST_F(PreferencesTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("ratio", 0.5f);
    Preferences::SetString("text", "7");
    EXPECT_EQ(Preferences::GetInt("absent", 11), 11);
    // Nothing is converted between types: 0.5 is not cut to 0, the text "7" is not parsed, and the
    // int 3 is not widened to a float. Each gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("ratio", 11), 11);
    EXPECT_EQ(Preferences::GetInt("text", 11), 11);
    EXPECT_EQ(Preferences::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetString("count", "d"), "d");
    EXPECT_EQ(Preferences::GetInt("absent"), 0);
    EXPECT_EQ(Preferences::GetString("absent"), "");

    Preferences::SetString("count", "now text");  // a key can change type
    EXPECT_EQ(Preferences::GetString("count"), "now text");
    // The key holds one value of one type, so the int 3 is gone once the text is set.
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllAreSavedToo) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save().ok);
    Preferences::DeleteKey("a");
    // Deleting a key that doesn't exist is allowed and leaves the others alone.
    Preferences::DeleteKey("never there");
    EXPECT_FALSE(Preferences::HasKey("a"));
    ASSERT_TRUE(Preferences::Save().ok);
    StartNextRun();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save().ok);
    StartNextRun();
    EXPECT_FALSE(Preferences::HasKey("b"));
    // An emptied store still writes its file, as an empty object.
    EXPECT_EQ(Files::ReadText(file).value, "{}");
}

TEST_F(PreferencesTest, DeletingByPrefixLeavesEveryOtherKey) {
    Preferences::SetInt("C_TUTORIAL_first", 1);
    Preferences::SetInt("C_TUTORIAL_first_pick", 1);
    // One character short of the prefix, it must survive; the two keys above both begin with the
    // whole prefix.
    Preferences::SetString("C_TUTORIA", "short of the prefix");
    Preferences::SetInt("volume", 7);
    ASSERT_TRUE(Preferences::Save().ok);
    Preferences::DeleteKeysWithPrefix("C_TUTORIAL_");
    ASSERT_TRUE(Preferences::Save().ok);
    StartNextRun();
    EXPECT_FALSE(Preferences::HasKey("C_TUTORIAL_first"));
    EXPECT_FALSE(Preferences::HasKey("C_TUTORIAL_first_pick"));
    EXPECT_EQ(Preferences::GetString("C_TUTORIA"), "short of the prefix");
    EXPECT_EQ(Preferences::GetInt("volume"), 7);
}

TEST_F(PreferencesTest, UnsavedChangesAreNotOnDiskAndAFailedSaveIsRetried) {
    Preferences::SetInt("level", 5);
    // The run ends without a Save, so the value is dropped: ending a run doesn't write the store
    // by itself.
    StartNextRun();
    EXPECT_FALSE(Preferences::HasKey("level"));

    Preferences::SetInt("level", 6);
    {
        // Each write fails as on a full disk, while the other file operations stay the real ones.
        struct FullDisk final : PosixFileOps {
            ssize_t Write(int, const void*, size_t) override {
                errno = ENOSPC;
                return -1;
            }
        } fullDisk;
        // The failing operations last until the end of this block, so the second Save below writes
        // normally.
        ScopedFileOps scoped(fullDisk);
        LogCapture log;
        EXPECT_FALSE(Preferences::Save().ok);
    }
    EXPECT_FALSE(Files::Exists(file));
    // Nothing was set since the failed Save, so this writes the file only if the store still
    // counts its changes as unsaved.
    ASSERT_TRUE(Preferences::Save().ok);
    StartNextRun();
    EXPECT_EQ(Preferences::GetInt("level"), 6);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    SteppedClock clock;  // every copy in the same second: 2026-01-01 12:00:00 UTC
    ScopedCurrentClock clockScope(clock);
    struct Case {
        std::string content;
        std::string copy;
        std::string reason;
    };
    // With the clock standing still the copies would share one name, so the first has no number
    // and the later ones get -2, -3 and -4.
    const Case cases[] = {
        {"{\"coins\": 5,", "prefs.json.corrupt.20260101-120000", "parse error"},
        {"[1, 2]", "prefs.json.corrupt.20260101-120000-2", "not a JSON object"},
        // The value of a key would be printed, level by level, in the warning that drops it.
        {"{\"coins\": 5, \"deep\": " + TestSupport::NestedJsonObjects(100'000) + "}", "prefs.json.corrupt.20260101-120000-3",
         "nested deeper than 256 levels"},
        {TestSupport::NestedJsonObjects(100'000), "prefs.json.corrupt.20260101-120000-4", "nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        ASSERT_TRUE(Files::WriteTextAtomic(file, c.content).ok);
        StartNextRun();
        // The store reads its file on first use, not when the run starts, so a capture made here
        // still sees the error that HasKey sets off.
        LogCapture log;
        EXPECT_FALSE(Preferences::HasKey("coins"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsSubstring("prefs.json is corrupt ("));
        EXPECT_TRUE(log.ContainsSubstring(c.reason));
        EXPECT_TRUE(log.ContainsSubstring("; kept aside as " + c.copy));
        // The corrupt file is moved, not copied, which leaves the name free for the next save.
        EXPECT_FALSE(Files::Exists(file));
        // The copy must hold the full content as it was, even 100,000 levels of nesting.
        EXPECT_EQ(Files::ReadText(dir / c.copy).value, c.content);
    }
    // Every copy is kept, and the store saves from defaults as on quit.
    for (const Case& c : cases) EXPECT_TRUE(Files::Exists(dir / c.copy)) << c.copy;
    Preferences::SetInt("coins", 1);
    ASSERT_TRUE(Preferences::Save().ok);
    EXPECT_EQ(Files::ReadText(file).value, "{\n  \"coins\": 1\n}");
}

// Values of a type the store does not hold (perhaps written by a newer version) can't be read,
// but are not lost: the next save writes them back as they were; a Set or Delete replaces them.
TEST_F(PreferencesTest, UnsupportedValuesAreKeptAsTheyWereWithAWarning) {
    // The number for "huge" is valid JSON but beyond an int's 2147483647, so it counts as
    // unreadable like the array and the boolean.
    ASSERT_TRUE(Files::WriteTextAtomic(file, R"({"ok": 1, "list": [1], "huge": 99999999999, "flag": true, "gone": [2]})").ok);
    StartNextRun();
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("ok"), 1);
    // To callers a kept value looks like a missing key.
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_FALSE(Preferences::HasKey("huge"));
    EXPECT_FALSE(Preferences::HasKey("flag"));
    // One warning each for list, huge, flag and gone, though gone was not asked for: the whole
    // file is checked when it is loaded.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
    EXPECT_TRUE(log.Contains("Preferences: key 'list' holds a value the store can't read (array); it is kept as it is"));
    EXPECT_TRUE(Files::Exists(file));

    Preferences::SetInt("ok", 2);
    Preferences::SetString("flag", "now a text");
    // The key can be deleted although HasKey would not report it.
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save().ok);
    // huge and list come back unchanged, flag holds its new text, and gone is left out.
    EXPECT_EQ(Files::ReadText(file).value,
              "{\n  \"flag\": \"now a text\",\n  \"huge\": 99999999999,\n  \"list\": [\n    1\n  ],\n  \"ok\": 2\n}");
}
