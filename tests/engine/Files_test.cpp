/*
 * Checks file access against a real temporary folder: atomic writes, reading, listing, deleting,
 * moving, time stamps, and the names allowed in paths. Write failures are produced by swapping in
 * file operations that fail at a chosen step for the length of a scope; the test then looks at the
 * result, the log and the folder's contents. A failed operation is expected to return an error and
 * log it once. After a failed write the folder must look as it did before, except when only the
 * folder's sync failed, which comes after the new file is in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/AtomicFile.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SafePath.h"
#include "support/TestPaths.h"

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Real file operations, with writes cut into small pieces (so "the nth write" means something)
// and any step made to fail with a chosen errno.
class FailingFileOps final : public PosixFileOps {
public:
    // Makes short writes normal, so the writer has to loop. The 37 bytes of the failing test need
    // ten writes, and a failure at the third comes after 8 bytes.
    static constexpr size_t BytesPerWrite = 4;
    int failWriteAt = 0;  // 1-based call number; 0 never fails
    int failFsyncAt = 0;  // the first sync is the file's, the second the folder's
    bool failClose = false;
    bool failRename = false;
    // The errno of whichever step fails; left alone it reads "Input/output error".
    int error = EIO;

    ssize_t Write(int fd, const void* data, size_t size) override {
        // Counts before comparing, so the first call is number 1 and a setting of 0 never matches.
        // Only that one call fails; later ones go through.
        if (++_writes == failWriteAt) return Fail<ssize_t>();
        return PosixFileOps::Write(fd, data, std::min(size, BytesPerWrite));
    }
    int Fsync(int fd) override { return ++_fsyncs == failFsyncAt ? Fail<int>() : PosixFileOps::Fsync(fd); }
    int Close(int fd) override {
        // Really closes first, so a pretended failure leaks no descriptor. A real failure is
        // passed on with its own errno.
        int closed = PosixFileOps::Close(fd);
        return failClose && closed == 0 ? Fail<int>() : closed;
    }
    int Rename(const char* from, const char* to) override {
        // A failing rename touches nothing on disk, so the temporary is still there for the writer
        // to remove.
        return failRename ? Fail<int>() : PosixFileOps::Rename(from, to);
    }

private:
    // Fails the way POSIX calls do, with errno set and -1 returned, for both return types in use.
    template <typename R>
    R Fail() {
        errno = error;
        return -1;
    }
    int _writes = 0;
    int _fsyncs = 0;
};

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // The order of directory_iterator is unspecified, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteRaw(const std::filesystem::path& path, std::string_view content) {
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(Files::WriteTextAtomic(path, content).ok);
}

class FilesTest : public ::testing::Test {
protected:
    TestSupport::TempDir dir;
    // Declared after dir because its initializer uses it; members are built in order of
    // declaration.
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
        // Arms a fresh set of operations for each run, so the call counters start from zero.
        std::function<void(FailingFileOps&)> setUp;
        const char* reason;
    };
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
            // All runs share one folder, so what the previous one left is removed first. Deleting
            // a file that is not there succeeds.
            Files::DeleteFile(save);
            if (hadOldFile) WriteRaw(save, "old content");
            FailingFileOps ops;
            c.setUp(ops);
            LogCapture log;
            FileResult result;
            {
                // Put in place only after the old file was written, and gone before the checks
                // below, so both of those use the real operations. ops is declared outside and so
                // outlives it.
                ScopedFileOps scoped(ops);
                result = Files::WriteTextAtomic(save, "new content that takes several writes");
            }
            EXPECT_FALSE(result.ok);
            const std::string expected = "Files: can't write " + save.string() + ": " + c.reason;
            EXPECT_EQ(result.error, expected);
            EXPECT_TRUE(log.Contains(expected));
            if (hadOldFile) {
                EXPECT_EQ(Files::ReadText(save).value, "old content");
                // A second name here would be a leftover temporary.
                EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json"));
            } else {
                EXPECT_TRUE(NamesIn(dir.Path()).empty());
            }
        }
    }
}

TEST_F(FilesTest, FailedFolderSyncIsNotReportedAsWritten) {
    WriteRaw(save, "old");
    FailingFileOps ops;
    // By this point the file has its final name, so the old content can't be promised any more.
    // The rename might still be lost in a power cut, so the write must not count as done.
    ops.failFsyncAt = 2;
    ScopedFileOps scoped(ops);
    LogCapture log;
    FileResult result = Files::WriteTextAtomic(save, "new");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Files: can't sync the folder of " + save.string() + ": Input/output error");
    EXPECT_THAT(NamesIn(dir.Path()), ElementsAre("save.json"));
}

TEST_F(FilesTest, WriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    WriteRaw(save, "old content");
    // Making a temporary needs write permission on the folder, which 0555 takes away; the file's
    // own permissions don't matter. The mode is put back before the checks, so a failing check
    // can't leave the folder locked.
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
    // One failure gives one line in the log, however many steps the write has.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, TextRoundTripsWithAndWithoutBom) {
    const std::string text = "caf\xC3\xA9\nline two";
    ASSERT_TRUE(Files::WriteTextAtomic(save, text, Bom::With).ok);
    auto bytes = Files::ReadBytes(save);
    ASSERT_TRUE(bytes.ok);
    // The raw bytes start with the mark, while ReadText below returns the text without it.
    EXPECT_EQ(std::string(bytes.value.begin(), bytes.value.end()), std::string(Files::Utf8Bom) + text);
    EXPECT_EQ(Files::ReadText(save).value, text);

    ASSERT_TRUE(Files::WriteTextAtomic(save, text, Bom::Without).ok);
    // Without the mark the file is exactly as long as the text; the accented letter counts as two
    // bytes.
    EXPECT_EQ(Files::ReadBytes(save).value.size(), text.size());
    EXPECT_EQ(Files::ReadText(save).value, text);

    // Starts with the three bytes of the mark, then a zero and a byte that UTF-8 never uses.
    const std::vector<uint8_t> binary = {0xEF, 0xBB, 0xBF, 0x00, 0xFF};
    ASSERT_TRUE(Files::WriteBytesAtomic(save, binary).ok);
    EXPECT_EQ(Files::ReadBytes(save).value, binary);  // bytes keep what text reading strips
}

TEST_F(FilesTest, ReadingAMissingFileOrAFolderFailsWithOneLine) {
    LogCapture log;
    auto missing = Files::ReadText(dir / "nothing.json");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "Files: can't read " + (dir / "nothing.json").string() + ": No such file or directory");
    EXPECT_FALSE(Files::ReadBytes(dir.Path()).ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_FALSE(Files::Exists(dir / "nothing.json"));
    // Exists answers for files only, so a folder gives false; DirectoryExists is the one to ask.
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
    // Names are ordered by byte value, so the capital C (0x43) comes before a (0x61).
    EXPECT_THAT(files.value, ElementsAre(dir / "C.txt", dir / "a.txt", dir / "b.txt"));
    auto folders = Files::ListDirectories(dir.Path());
    // Only direct children are listed: sub2/deeper is absent.
    EXPECT_THAT(folders.value, ElementsAre(dir / "sub", dir / "sub2"));

    LogCapture log;
    EXPECT_FALSE(Files::ListFiles(dir / "missing").ok);
    // A file stands where the path needs a folder.
    EXPECT_FALSE(Files::CreateDirectories(dir / "a.txt/inside").ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(FilesTest, DeletingRemovesWhatIsThereAndRefusesTheWrongKind) {
    WriteRaw(dir / "file.txt", "x");
    ASSERT_TRUE(Files::CreateDirectories(dir / "folder/inner").ok);
    WriteRaw(dir / "folder/inner/deep.txt", "x");

    LogCapture log;
    // Each call refuses the other's kind and leaves it untouched; the right calls below then
    // remove both, the folder with all it holds.
    EXPECT_FALSE(Files::DeleteFile(dir / "folder").ok);
    EXPECT_FALSE(Files::DeleteDirectory(dir / "file.txt").ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(Files::DeleteFile(dir / "file.txt").ok);
    EXPECT_TRUE(Files::DeleteDirectory(dir / "folder").ok);
    EXPECT_TRUE(NamesIn(dir.Path()).empty());
    EXPECT_TRUE(Files::DeleteFile(dir / "file.txt").ok);       // nothing to delete
    EXPECT_TRUE(Files::DeleteDirectory(dir / "folder").ok);
    // Still the two errors from the refusals: deleting what is already gone succeeds without a log
    // line.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(FilesTest, LastWriteTimeIsInUtcTicks) {
    WriteRaw(save, "x");
    constexpr int64_t seconds = 1'577'836'800;  // 2020-01-01 00:00:00 UTC
    // Access and modification time, in that order. The half second shows that fractions are kept:
    // 500,000,000 ns are 5,000,000 ticks of 100 ns.
    const timespec times[2] = {{seconds, 500'000'000}, {seconds, 500'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, save.c_str(), times, 0), 0);
    auto ticks = Files::LastWriteTimeUtcTicks(save);
    ASSERT_TRUE(ticks.ok);
    EXPECT_EQ(ticks.value, UnixEpochTicks + seconds * TicksPerSecond + 5'000'000);
    LogCapture log;
    EXPECT_FALSE(Files::LastWriteTimeUtcTicks(dir / "missing").ok);
}

TEST_F(FilesTest, MoveReplacesTheTargetAndCorruptFilesAreKeptAside) {
    WriteRaw(dir / "a", "from a");
    WriteRaw(dir / "b", "old b");
    EXPECT_TRUE(Files::Move(dir / "a", dir / "b").ok);
    EXPECT_EQ(Files::ReadText(dir / "b").value, "from a");
    {
        LogCapture log;
        // The first move took "a" away, so this one has no source; the error names both paths.
        FileResult missing = Files::Move(dir / "a", dir / "c");
        EXPECT_EQ(missing.error,
                  "Files: can't move " + (dir / "a").string() + ": to " + (dir / "c").string() + ": No such file or directory");
    }

    // The name for corrupt files is already taken. The newer file replaces the older one, so just
    // the latest is kept.
    WriteRaw(dir / "save.json.corrupt", "older corrupt");
    WriteRaw(save, "{broken");
    LogCapture log;
    EXPECT_TRUE(Files::MoveAsideCorrupt(save, "parse error at line 1").ok);
    EXPECT_TRUE(log.Contains("Files: " + save.string() +
                             " is corrupt (parse error at line 1); kept aside as save.json.corrupt"));
    EXPECT_FALSE(Files::Exists(save));
    EXPECT_EQ(Files::ReadText(dir / "save.json.corrupt").value, "{broken");
}

TEST(SafePath, RefusesNamesThatCouldLeaveTheFolder) {
    struct Case {
        std::string name;
        bool safeName;
    };
    // Dots are refused only when they are the whole name, so "..hidden" and "a..b" pass. Both
    // kinds of slash and a zero byte are refused; the explicit length 3 keeps the zero from ending
    // the string early.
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
        // A refused name is logged once over the check and the join together; an accepted one not
        // at all.
        EXPECT_EQ(log.Count(LogLevel::Error), c.safeName ? 0u : 1u);
    }
    LogCapture log;
    SafePath::Join("/data", std::string("a\0b", 3));
    // The zero byte is written out as \x00, so the log line stays readable and whole.
    EXPECT_TRUE(log.Contains("SafePath: refused unsafe name 'a\\x00b'"));
}

TEST(SafePath, RelativePathsAreSafeComponentsSeparatedBySlashes) {
    struct Case {
        const char* path;
        bool safe;
    };
    // The path is judged piece by piece between slashes, and an empty piece is refused:
    // "/etc/passwd" has one in front, "a//b" in the middle and "a/" at the end. A backslash is
    // refused, not taken as a separator.
    const Case cases[] = {
        {"ServiceConfigs/Loader", true}, {"a", true},        {"a/../b", false}, {"/etc/passwd", false},
        {"a//b", false},                 {"a/", false},      {"..", false},     {"./a", false},
        {"a\\..\\b", false},             {"", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(SafePath::IsSafeRelativePath(c.path), c.safe) << c.path;
        EXPECT_EQ(SafePath::JoinRelative("/assets", c.path).has_value(), c.safe) << c.path;
        EXPECT_EQ(log.Count(LogLevel::Error), c.safe ? 0u : 1u) << c.path;
    }
}
