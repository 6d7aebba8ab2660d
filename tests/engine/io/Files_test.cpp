/*
 * Exercises the file helpers on a real temporary folder: atomic writes, reading, listing,
 * deleting, moving, keeping corrupt files aside, and checking names before they become paths.
 * Failures and name collisions come from subclasses of PosixFileOps, which ScopedFileOps puts
 * beneath Files for as long as it lives. Old content is therefore written before the scope opens,
 * since that setup goes through the same Files calls. Tests that depend on ages or timestamps make
 * a SteppedClock the current clock. Results are checked three ways: the returned value, the names
 * left in the folder, and the lines caught by LogCapture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/time/Clock.h"
#include "support/TestPaths.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Real file operations, with writes cut into small pieces (so "the nth write" means something)
// and any step made to fail with a chosen errno.
class FailingFileOps final : public PosixFileOps {
public:
    static constexpr size_t BytesPerWrite = 4;
    int failWriteAt = 0;  // 1-based call number; 0 never fails
    int failFsyncAt = 0;  // the first sync is the file's, the second the folder's
    bool failClose = false;
    bool failRename = false;
    int error = EIO;

    // The call is counted before the comparison, so the first call is number 1 and a setting of 0
    // never matches. A successful call takes at most four bytes and returns that short count, so
    // the caller has to loop until everything is written.
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (++_writes == failWriteAt) return Fail<ssize_t>();
        return PosixFileOps::Write(fd, data, std::min(size, BytesPerWrite));
    }
    int Fsync(int fd) override { return ++_fsyncs == failFsyncAt ? Fail<int>() : PosixFileOps::Fsync(fd); }
    // Closes the descriptor for real before reporting the failure, so a simulated error leaks
    // nothing. A genuine failure keeps its own errno.
    int Close(int fd) override {
        int closed = PosixFileOps::Close(fd);
        return failClose && closed == 0 ? Fail<int>() : closed;
    }
    // A simulated failure skips the real rename, so both names stay as they were.
    int Rename(const char* from, const char* to) override {
        return failRename ? Fail<int>() : PosixFileOps::Rename(from, to);
    }

private:
    // Reports failure the POSIX way, with errno set and -1 returned. It is a template because
    // Write returns ssize_t and the others return int.
    template <typename R>
    R Fail() {
        errno = error;
        return -1;
    }
    int _writes = 0;
    int _fsyncs = 0;
};

// A directory iterator gives no fixed order, so the names are sorted to make them comparable with
// a list.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Uses the atomic write under test, so call it while the real operations are in place; otherwise
// it would use up the failures meant for the call being tested.
void WriteRaw(const std::filesystem::path& path, std::string_view content) {
    ASSERT_TRUE(Files::WriteTextAtomic(path, content).ok);
}

// The folder is declared before the path because the path is built from it.
class FilesTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    std::filesystem::path save = dir / "save.json";
};

}  // namespace

TEST_F(FilesTest, AtomicWriteReplacesTheContentAndLeavesNoTemporary) {
    WriteRaw(save, "old content");
    EXPECT_TRUE(Files::WriteTextAtomic(save, "new content, a little longer").ok);
    EXPECT_EQ(Files::ReadText(save).value, "new content, a little longer");
    EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json"));
}

TEST_F(FilesTest, FailedAtomicWriteKeepsTheOldFileAndRemovesTheTemporary) {
    struct Case {
        const char* name;
        std::function<void(FailingFileOps&)> setUp;
        const char* reason;
    };
    // The content written below is 37 bytes, so at four bytes a call it needs ten writes. Failing
    // the third leaves eight bytes in the temporary, which has to be removed. The reasons are the
    // system's texts for the errno values, EIO where a case sets none.
    const Case cases[] = {
        {"disk full on the third write", [](FailingFileOps& ops) { ops.failWriteAt = 3; ops.error = ENOSPC; },
         "No space left on device"},
        {"disk full on the first write", [](FailingFileOps& ops) { ops.failWriteAt = 1; ops.error = ENOSPC; },
         "No space left on device"},
        {"file sync fails", [](FailingFileOps& ops) { ops.failFsyncAt = 1; }, "Input/output error"},
        {"close reports a late error", [](FailingFileOps& ops) { ops.failClose = true; ops.error = EDQUOT; },
         "Disk quota exceeded"},
        {"rename fails", [](FailingFileOps& ops) { ops.failRename = true; ops.error = EACCES; }, "Permission denied"},
    };
    for (const Case& c : cases) {
        for (bool hadOldFile : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (hadOldFile ? ", replacing a file" : ", new file"));
            // Every round shares the same folder, so the file of the round before has to go first.
            Files::DeleteFile(save);
            if (hadOldFile) WriteRaw(save, "old content");
            FailingFileOps ops;
            c.setUp(ops);
            LogCapture log;
            FileResult result;
            {
                ScopedFileOps scoped(ops);
                result = Files::WriteTextAtomic(save, "new content that takes several writes");
            }
            EXPECT_FALSE(result.ok);
            // The same line must reach the caller in the result and the log, naming the target
            // file and not the temporary.
            const std::string expected = "Files: can't write " + save.string() + ": " + c.reason;
            EXPECT_EQ(result.error, expected);
            EXPECT_TRUE(log.Contains(expected));
            if (hadOldFile) {
                EXPECT_EQ(Files::ReadText(save).value, "old content");
                EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json"));
            } else {
                // With no earlier file, a failed write must leave nothing at all, neither a
                // partial target nor a temporary.
                EXPECT_TRUE(NamesIn(dir.Path()).empty());
            }
        }
    }
}

TEST_F(FilesTest, FailedFolderSyncIsNotReportedAsWritten) {
    WriteRaw(save, "old");
    FailingFileOps ops;
    // The second sync is the folder's and comes after the rename, so no temporary is left. The
    // write still counts as failed, because a rename whose folder was not synced may be lost in a
    // power cut.
    ops.failFsyncAt = 2;
    ScopedFileOps scoped(ops);
    LogCapture log;
    FileResult result = Files::WriteTextAtomic(save, "new");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Files: can't sync the folder of " + save.string() + ": Input/output error");
    EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json"));
}

namespace {

// Makes a file as a writer killed before its rename leaves it: written, never renamed.
void WriteLeftover(const std::filesystem::path& path) {
    // O_EXCL makes the open fail if the name already exists, so a leftover cannot overwrite
    // another file. The plain system calls bypass the installed file operations, which lets
    // CollidingFileOps::Open call this without calling itself.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, "partial", 7), 7);
    ::close(fd);
}

// Sets the file's last change to that many seconds before the clock's now.
void SetAge(const std::filesystem::path& path, const IClock& clock, int64_t seconds) {
    // Turns the clock's ticks into whole seconds since the Unix epoch. With the clock at 12:00:00
    // and an age of 3600, the file is stamped 11:00:00.
    const int64_t changed = (clock.UtcNowTicks() - UnixEpochTicks) / TicksPerSecond - seconds;
    // The first entry is the access time and the second the modification time; both get the same
    // value.
    const timespec times[2] = {{changed, 0}, {changed, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Real file operations where some exclusive creations meet a file that another writer has just
// made under the same name.
class CollidingFileOps final : public PosixFileOps {
public:
    int Open(const char* path, int flags, mode_t mode) override {
        // Only exclusive creations collide, so opens for reading pass through untouched. The rival
        // file is made just before the real open, which then fails with EEXIST as it would in a
        // true race.
        if ((flags & O_EXCL) && collisions > 0) {
            --collisions;
            WriteLeftover(path);
            taken.push_back(std::filesystem::path(path).filename().string());
        }
        return PosixFileOps::Open(path, flags, mode);
    }

    // How many more exclusive creations will collide; it counts down to zero, after which they
    // succeed.
    int collisions = 0;
    // The names the writer tried and found occupied, kept so the test can check that those files
    // were left alone.
    std::vector<std::string> taken;
};

}  // namespace

TEST_F(FilesTest, LeftoversOfAKilledRunNeverBlockAWrite) {
    // The names the writer once took next (process id and counter): a run killed between
    // creating its temporary and renaming it left them, and in a container every run is
    // process 1, so the next run would have met them.
    for (int number = 0; number < 64; ++number) {
        WriteLeftover(dir / ("save.json.tmp." + std::to_string(::getpid()) + "." + std::to_string(number)));
    }
    // A leftover in the same form from another process, here process 1.
    WriteLeftover(dir / "save.json.tmp.1.0");
    LogCapture log;
    ASSERT_TRUE(Files::WriteTextAtomic(save, "saved").ok);
    EXPECT_EQ(Files::ReadText(save).value, "saved");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Fresh leftovers may be another process's writes in flight: they stay.
    EXPECT_EQ(NamesIn(dir.Path()).size(), 66u);
}

TEST_F(FilesTest, ATemporaryNameAlreadyTakenIsReplacedByAnother) {
    struct Case {
        int collisions;
        bool written;
    };
    // One and five collisions must be survived by trying further names. A thousand is more than
    // the writer will try, so it gives up with the error of its last attempt and the old content
    // stays.
    for (const Case c : {Case{1, true}, Case{5, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.collisions);
        // Clears the rival files of the previous round, which would otherwise appear in this
        // round's listing.
        for (const std::string& name : NamesIn(dir.Path())) Files::DeleteFile(dir / name);
        WriteRaw(save, "old content");
        CollidingFileOps ops;
        ops.collisions = c.collisions;
        LogCapture log;
        FileResult result;
        {
            ScopedFileOps scoped(ops);
            result = Files::WriteTextAtomic(save, "new content");
        }
        EXPECT_EQ(result.ok, c.written);
        EXPECT_EQ(Files::ReadText(save).value, c.written ? "new content" : "old content");
        if (!c.written) {
            EXPECT_EQ(result.error, "Files: can't write " + save.string() + ": File exists");
        }
        // The files met are another writer's: left as they are.
        std::vector<std::string> expected = ops.taken;
        // The folder must hold exactly the occupied names and the target, so a temporary of the
        // writer's own would show up here.
        expected.push_back("save.json");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(NamesIn(dir.Path()), expected);
        for (const std::string& name : ops.taken) EXPECT_EQ(Files::ReadText(dir / name).value, "partial");
    }
}

TEST_F(FilesTest, TheFirstWriteOfAFileRemovesItsStaleTemporaries) {
    SteppedClock clock;
    // Makes the stepped clock current until the test ends. The clock is declared first so that it
    // outlives this scope.
    ScopedCurrentClock clockScope(clock);
    struct Leftover {
        std::string name;
        int64_t ageSeconds;
        bool removed;
    };
    // To be removed, a file must have a name in one of the writer's two forms, a pair of numbers
    // or 32 hex digits, and must have been unchanged for long enough. Eleven minutes is enough and
    // one minute is not.
    const Leftover leftovers[] = {
        {"save.json.tmp.1.0", 3600, true},                                // the old form, an hour old
        {"save.json.tmp.0123456789abcdef0123456789abcdef", 11 * 60, true},  // eleven minutes unchanged
        {"save.json.tmp.fedcba9876543210fedcba9876543210", 60, false},      // may be a write in flight
        {"save.json.tmp.notes", 3600, false},                             // not a name the writer gives
        {"save.json.tmp.", 3600, false},
        {"other.json.tmp.1.0", 3600, false},  // another file's: removed at that file's first write
    };
    for (const Leftover& leftover : leftovers) {
        WriteLeftover(dir / leftover.name);
        // The age is set after the file is written, since writing would stamp it with the real
        // time.
        SetAge(dir / leftover.name, clock, leftover.ageSeconds);
    }
    LogCapture log;
    ASSERT_TRUE(Files::WriteTextAtomic(save, "saved").ok);
    for (const Leftover& leftover : leftovers) {
        // Each removal must also be logged under the file's full path, and a file that stays must
        // not be mentioned.
        EXPECT_EQ(Files::Exists(dir / leftover.name), !leftover.removed) << leftover.name;
        EXPECT_EQ(log.Contains("Files: removed the leftover temporary file " + (dir / leftover.name).string()),
                  leftover.removed)
            << leftover.name;
    }
    // The cleanup goes by target: the first write of other.json removes the leftover that the
    // write of save.json passed over.
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "other.json", "other").ok);
    EXPECT_FALSE(Files::Exists(dir / "other.json.tmp.1.0"));
    EXPECT_EQ(Files::ReadText(save).value, "saved");
}

TEST_F(FilesTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    WriteRaw(save, "old content");
    // An atomic write creates its temporary beside the target, so it needs write permission on the
    // folder even when the target exists. The permission is given back right after the call,
    // because the later deletion of the folder's contents needs it.
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
    LogCapture log;
    FileResult result = Files::WriteTextAtomic(save, "new");
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Files: can't write " + save.string() + ": Permission denied");
    EXPECT_EQ(Files::ReadText(save).value, "old content");
    EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json"));
}

TEST_F(FilesTest, WriteIntoAMissingFolderFails) {
    LogCapture log;
    EXPECT_FALSE(Files::WriteTextAtomic(dir / "missing/save.json", "x").ok);
    // The failure is logged once, not once for each step that could not go on.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, TextRoundTripsWithAndWithoutBom) {
    const std::string text = "caf\xC3\xA9\nline two";
    ASSERT_TRUE(Files::WriteTextAtomic(save, text, Bom::With).ok);
    auto bytes = Files::ReadBytes(save);
    ASSERT_TRUE(bytes.ok);
    // The bytes on disk begin with the mark, while ReadText gives the text without it.
    EXPECT_EQ(std::string(bytes.value.begin(), bytes.value.end()), std::string(Files::Utf8Bom) + text);
    EXPECT_EQ(Files::ReadText(save).value, text);

    ASSERT_TRUE(Files::WriteTextAtomic(save, text, Bom::Without).ok);
    // Equal sizes show that no mark was added.
    EXPECT_EQ(Files::ReadBytes(save).value.size(), text.size());
    EXPECT_EQ(Files::ReadText(save).value, text);

    // Starts with the three bytes of the UTF-8 mark, then has a zero and a byte that never occurs
    // in UTF-8, so stripping, cutting at the zero or text conversion would each show up.
    const std::vector<uint8_t> binary = {0xEF, 0xBB, 0xBF, 0x00, 0xFF};
    ASSERT_TRUE(Files::WriteBytesAtomic(save, binary).ok);
    EXPECT_EQ(Files::ReadBytes(save).value, binary);  // bytes keep what text reading strips
}

TEST_F(FilesTest, ReadingAMissingFileOrAFolderFailsWithOneLine) {
    LogCapture log;
    auto missing = Files::ReadText(dir / "nothing.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "Files: can't read " + (dir / "nothing.json").string() + ": No such file or directory");
    // A folder is refused as well, although the system may let one be opened for reading.
    EXPECT_FALSE(Files::ReadBytes(dir.Path()).ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(Files::Exists(dir / "nothing.json"));
    // Exists answers for files only; a folder has its own question, DirectoryExists.
    EXPECT_FALSE(Files::Exists(dir.Path()));
    EXPECT_TRUE(Files::DirectoryExists(dir.Path()));
}

TEST_F(FilesTest, ListingIsSortedByNameAndSplitsFilesFromFolders) {
    for (const char* name : {"b.txt", "a.txt", "C.txt"}) WriteRaw(dir / name, "x");
    ASSERT_TRUE(Files::CreateDirectories(dir / "sub2/deeper").ok);
    ASSERT_TRUE(Files::CreateDirectories(dir / "sub").ok);
    ASSERT_TRUE(Files::CreateDirectories(dir / "sub").ok);  // already there is fine

    auto files = Files::ListFiles(dir.Path());
    ASSERT_TRUE(files.ok);
    // The order is by byte value, so the capital C comes before the small a.
    EXPECT_THAT(files.value, ElementsAre(dir / "C.txt", dir / "a.txt", dir / "b.txt"));
    auto folders = Files::ListDirectories(dir.Path());
    // Only direct children are listed: sub2/deeper does not appear, and neither do the files.
    EXPECT_THAT(folders.value, ElementsAre(dir / "sub", dir / "sub2"));

    LogCapture log;
    EXPECT_FALSE(Files::ListFiles(dir / "missing").ok);
    // The parent is an ordinary file, so no folder can be made inside it.
    EXPECT_FALSE(Files::CreateDirectories(dir / "a.txt/inside").ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(FilesTest, DeletingRemovesWhatIsThereAndRefusesTheWrongKind) {
    WriteRaw(dir / "file.txt", "x");
    ASSERT_TRUE(Files::CreateDirectories(dir / "folder/inner").ok);
    WriteRaw(dir / "folder/inner/deep.txt", "x");

    LogCapture log;
    // Each call refuses the other's kind: DeleteFile does not remove a folder, and DeleteDirectory
    // does not remove a file.
    EXPECT_FALSE(Files::DeleteFile(dir / "folder").ok);
    EXPECT_FALSE(Files::DeleteDirectory(dir / "file.txt").ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(Files::DeleteFile(dir / "file.txt").ok);
    // The folder goes with everything in it, including the file two levels down.
    EXPECT_TRUE(Files::DeleteDirectory(dir / "folder").ok);
    EXPECT_TRUE(NamesIn(dir.Path()).empty());
    EXPECT_TRUE(Files::DeleteFile(dir / "file.txt").ok);       // nothing to delete
    EXPECT_TRUE(Files::DeleteDirectory(dir / "folder").ok);
    // Still two: deleting something that is not there succeeds and logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(FilesTest, LastWriteTimeIsInUtcTicks) {
    WriteRaw(save, "x");
    constexpr int64_t seconds = 1'577'836'800;  // 2020-01-01 00:00:00 UTC
    // The half second shows that the fraction survives. A tick is 100 nanoseconds, so 500,000,000
    // nanoseconds are the 5,000,000 ticks added below.
    const timespec times[2] = {{seconds, 500'000'000}, {seconds, 500'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, save.c_str(), times, 0), 0);
    auto ticks = Files::LastWriteTimeUtcTicks(save);
    ASSERT_TRUE(ticks.ok);
    EXPECT_EQ(ticks.value, UnixEpochTicks + seconds * TicksPerSecond + 5'000'000);
    LogCapture log;
    EXPECT_FALSE(Files::LastWriteTimeUtcTicks(dir / "missing").ok);
}

TEST_F(FilesTest, MoveReplacesTheTarget) {
    WriteRaw(dir / "a", "from a");
    WriteRaw(dir / "b", "old b");
    EXPECT_TRUE(Files::Move(dir / "a", dir / "b").ok);
    EXPECT_EQ(Files::ReadText(dir / "b").value, "from a");
    LogCapture log;
    // The first move took the source away, so moving it again fails, and the message has to name
    // both paths.
    FileResult missing = Files::Move(dir / "a", dir / "c");
    EXPECT_EQ(missing.error,
              "Files: can't move " + (dir / "a").string() + ": to " + (dir / "c").string() + ": No such file or directory");
}

TEST_F(FilesTest, EachCorruptFileIsKeptUnderItsOwnNameAndOnlyTheNewestFewStay) {
    SteppedClock clock;  // 2026-01-01 12:00:00 UTC
    ScopedCurrentClock clockScope(clock);
    // Neither this name nor the next has the timestamp that a copy gets, so both must survive
    // every trimming below and do not count towards the copies kept.
    WriteRaw(dir / "save.json.corrupt", "kept by an older version");
    WriteRaw(dir / "save.json.corrupt.notes", "not a copy");
    LogCapture log;
    // Writes a corrupt save and moves it aside. The original name must be free afterwards, so the
    // next call starts with a new file.
    auto moveAside = [&](const std::string& content) {
        WriteRaw(save, content);
        ASSERT_TRUE(Files::MoveAsideCorrupt(save, "parse error at line 1").ok);
        EXPECT_FALSE(Files::Exists(save));
    };

    moveAside("first");
    EXPECT_TRUE(log.Contains("Files: " + save.string() +
                             " is corrupt (parse error at line 1); kept aside as save.json.corrupt.20260101-120000"));
    // The clock has not moved, so the timestamp is already taken and the copy gets the suffix -2
    // instead of replacing the first.
    moveAside("second, in the same second");
    EXPECT_EQ(Files::ReadText(dir / "save.json.corrupt.20260101-120000").value, "first");
    EXPECT_EQ(Files::ReadText(dir / "save.json.corrupt.20260101-120000-2").value, "second, in the same second");

    // Twelve in all, ten of them in the first second: the counters are ordered as numbers.
    for (int i = 3; i <= 10; ++i) moveAside("copy " + std::to_string(i));
    clock.AdvanceSeconds(1.0);
    moveAside("a second later");
    clock.AdvanceSeconds(60.0);
    moveAside("a minute later");
    // Five timestamped copies are left. Compared as text, -10 would sort before -8 and be dropped
    // as older; compared as numbers, it is the newest of its second and stays.
    EXPECT_THAT(NamesIn(dir.Path()),
                ElementsAre("save.json.corrupt", "save.json.corrupt.20260101-120000-10",
                            "save.json.corrupt.20260101-120000-8", "save.json.corrupt.20260101-120000-9",
                            "save.json.corrupt.20260101-120001", "save.json.corrupt.20260101-120101",
                            "save.json.corrupt.notes"));
    EXPECT_EQ(Files::ReadText(dir / "save.json.corrupt.20260101-120000-10").value, "copy 10");

    // A clock set back makes the newest copy's name the oldest; it is kept all the same.
    clock.SetUtcNowTicks(clock.UtcNowTicks() - 24 * 3600 * TicksPerSecond);
    moveAside("with the clock set back a day");
    // There are still five. The copy just made is kept despite having the oldest timestamp, and
    // -8, the oldest of the others, goes instead.
    EXPECT_THAT(NamesIn(dir.Path()),
                ElementsAre("save.json.corrupt", "save.json.corrupt.20251231-120101",
                            "save.json.corrupt.20260101-120000-10", "save.json.corrupt.20260101-120000-9",
                            "save.json.corrupt.20260101-120001", "save.json.corrupt.20260101-120101",
                            "save.json.corrupt.notes"));
    // Ten copies in the first second and three later ones. Dropping old copies must not be logged
    // as an error.
    EXPECT_EQ(log.Count(LogLevel::Error), 13u);  // one line per copy, nothing else
}

TEST_F(FilesTest, AFileThatStaysInUseIsCopiedAside) {
    SteppedClock clock;
    ScopedCurrentClock clockScope(clock);
    WriteRaw(save, R"({"Player":{"Player":"x"}})");
    LogCapture log;
    ASSERT_TRUE(Files::CopyAsideCorrupt(save, "the entry 'Player' does not fit").ok);
    EXPECT_TRUE(log.Contains("Files: " + save.string() +
                             " is corrupt (the entry 'Player' does not fit); a copy is kept as "
                             "save.json.corrupt.20260101-120000"));
    // Unlike the move, the copy leaves the original in place with its content unchanged.
    EXPECT_EQ(Files::ReadText(save).value, R"({"Player":{"Player":"x"}})");
    EXPECT_EQ(Files::ReadText(dir / "save.json.corrupt.20260101-120000").value, R"({"Player":{"Player":"x"}})");
    EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json", "save.json.corrupt.20260101-120000"));

    // A missing source must fail without leaving an empty or partial copy behind, which the
    // listing below confirms.
    EXPECT_FALSE(Files::CopyAsideCorrupt(dir / "missing.json", "gone").ok);
    EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json", "save.json.corrupt.20260101-120000"));
}

TEST(SafePath, RefusesNamesThatCouldLeaveTheFolder) {
    struct Case {
        std::string name;
        bool safeName;
    };
    // Dots are refused only when they are the whole name, so ..hidden and a..b pass. The backslash
    // is refused too, though POSIX allows it in names. The explicit length of 3 keeps the zero
    // byte, at which a plain literal would end.
    const Case cases[] = {
        {"picture_01.json", true}, {"..hidden", true}, {"a..b", true}, {"", false},     {".", false},
        {"..", false},             {"a/b", false},     {"/etc", false}, {"a\\b", false}, {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(SafePath::IsSafeName(c.name), c.safeName) << SafePath::Printable(c.name);
        auto joined = SafePath::Join("/data", c.name);
        EXPECT_EQ(joined.has_value(), c.safeName);
        if (joined) {
            EXPECT_EQ(*joined, std::filesystem::path("/data") / c.name);
        }
        // The name is both checked and joined above, yet a refusal logs one line in all.
        EXPECT_EQ(log.Count(LogLevel::Error), c.safeName ? 0u : 1u);
    }
    LogCapture log;
    SafePath::Join("/data", std::string("a\0b", 3));
    // The zero byte is written as a visible escape, so a hostile name cannot cut the log line
    // short.
    EXPECT_TRUE(log.Contains("SafePath: refused unsafe name 'a\\x00b'"));
}

TEST(SafePath, RelativePathsAreSafeComponentsSeparatedBySlashes) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Each part between slashes must be a safe name by itself. A doubled or trailing slash leaves
    // an empty part, a leading slash makes the path absolute, and a single dot is refused like a
    // double one.
    const Case cases[] = {
        {"ServiceConfigs/Loader", true}, {"a", true},        {"a/../b", false}, {"/etc/passwd", false},
        {"a//b", false},                 {"a/", false},      {"..", false},     {"./a", false},
        {"a\\..\\b", false},             {"", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(SafePath::IsSafeRelativePath(c.path), c.safe) << c.path;
        // Joining agrees with the check for every path and gives no value for an unsafe one.
        EXPECT_EQ(SafePath::JoinRelative("/assets", c.path).has_value(), c.safe) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Error), c.safe ? 0u : 1u) << c.path;
    }
}
