/*
 * Checks how a run of the game settles on the folder for its data, keeps it, and claims it against
 * other runs. The choice belongs to the current RunContext: a folder passed to Set comes first,
 * then the environment, and a new run starts without the last one's choice. The first use creates
 * the folder and fixes it for the rest of that run. The tests therefore nest or follow RunContext
 * scopes and change the environment through guards that put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/io/Files.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/SafePath.h"
#include "support/TestPaths.h"

using namespace Engine;

namespace {

// Sets or clears an environment variable for the life of the guard.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied before the variable changes, as the pointer from getenv may not
        // survive a setenv. An empty _old means the variable was not set, which differs from set
        // to an empty text.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Guards in one scope end in reverse order, so two guards on the same variable would also
    // unwind to the first value.
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // The pointer is kept, not the text, so the name must outlive the guard. The value may be a
    // temporary, since setenv copies it.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(PersistentFolder, EnvironmentIsReadInOrder) {
    // HOME is fixed so that the fallback paths below are the same on every machine.
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, nullptr);
        ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(PersistentFolder::ResolveDefault(), "/home/player/.local/share/tintora");
    }
    {
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, nullptr);
        // A relative XDG_DATA_HOME is passed over, and the result is the same as with none set.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(PersistentFolder::ResolveDefault(), "/home/player/.local/share/tintora");
    }
    {
        // An empty variable counts as unset, so the XDG folder is next in line and gets the game's
        // own subfolder.
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, "");
        ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(PersistentFolder::ResolveDefault(), "/xdg/tintora");
    }
    // The game's own variable beats XDG_DATA_HOME and is taken as it stands, with no subfolder
    // added.
    ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, "/games/data");
    ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(PersistentFolder::ResolveDefault(), "/games/data");
}

TEST(PersistentFolder, GivenFolderWinsAndIsCreatedOnFirstUse) {
    TestSupport::TempDir dir;
    ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, (dir / "from-env").c_str());
    {
        RunContext run;
        PersistentFolder::Set(dir / "given/data");
        // Set notes the path without touching the disk; the call to Root() below is what creates
        // the folder, parents included.
        EXPECT_FALSE(Files::DirectoryExists(dir / "given/data"));
        EXPECT_EQ(PersistentFolder::Root(), dir / "given/data");
        EXPECT_TRUE(Files::DirectoryExists(dir / "given/data"));
    }
    // The next run was given no folder: the environment's.
    RunContext next;
    EXPECT_EQ(PersistentFolder::Root(), dir / "from-env");
    EXPECT_TRUE(Files::DirectoryExists(dir / "from-env"));
}

TEST(PersistentFolder, TheRunKeepsTheFolderItWasGivenOrHasUsed) {
    TestSupport::TempDir dir;
    // One capture spans both runs, so the error count at the end covers the two refused moves
    // together.
    LogCapture log;
    {
        RunContext run;
        EXPECT_TRUE(PersistentFolder::Set(dir / "first"));
        EXPECT_TRUE(PersistentFolder::Set(dir / "first"));  // the same folder again is no move
        // Root() has not been called yet: being given a folder is enough to bind the run to it.
        EXPECT_FALSE(PersistentFolder::Set(dir / "second"));
        EXPECT_EQ(PersistentFolder::Root(), dir / "first");
    }
    {
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, (dir / "from-env").c_str());
        RunContext run;
        // No Set came before this, so At() settles on the environment's folder, and the Set after
        // it comes too late.
        EXPECT_EQ(PersistentFolder::At("save.json"), dir / "from-env/save.json");
        EXPECT_FALSE(PersistentFolder::Set(dir / "later"));
        EXPECT_EQ(PersistentFolder::Root(), dir / "from-env");
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("PersistentFolder: the run's folder is " + (dir / "first").string() + "; it can't move to " +
                             (dir / "second").string() + ": a run is given its folder once"));
    EXPECT_TRUE(log.Contains("PersistentFolder: the run's folder is " + (dir / "from-env").string() +
                             "; it can't move to " + (dir / "later").string() + " once the run has used it"));
}

TEST(PersistentFolder, NamesFromOutsideAreCheckedBeforeTheyBecomePaths) {
    TestSupport::TempDir dir;
    PersistentFolder::Set(dir.Path());
    EXPECT_EQ(PersistentFolder::Resolve("Cache/database"), dir / "Cache/database");
    // An empty name stands for the folder itself.
    EXPECT_EQ(PersistentFolder::Resolve(""), dir.Path());
    LogCapture log;
    // The length of 3 is spelled out because a view made from the bare literal would stop at the
    // zero byte and see just "a".
    const std::string_view names[] = {"..", "../x", "/etc/passwd", "a//b", std::string_view("a\0b", 3), "a/../../b"};
    for (std::string_view name : names) {
        SCOPED_TRACE(SafePath::Printable(name));
        EXPECT_EQ(PersistentFolder::Resolve(name), std::nullopt);
    }
    // One error for each of the six names; the two good ones above were resolved before the
    // capture began.
    EXPECT_EQ(log.Count(LogLevel::Error), 6u);
    // Names written in the code are checked when they are compiled.
    static_assert(SafePath::IsSafeRelativePath("Cache/database"));
    static_assert(!SafePath::IsSafeRelativePath("../save.json"));
}

TEST(PersistentFolder, ARunClaimsItsFolderUntilItEnds) {
    TestSupport::TempDir dir;
    {
        RunContext first;
        PersistentFolder::Set(dir.Path());
        ASSERT_TRUE(PersistentFolder::Claim().ok);
        EXPECT_TRUE(PersistentFolder::Claim().ok);  // again: it is this run's already
        {
            // The second run starts while the first is still alive and holding its claim, so the
            // same folder must be refused.
            RunContext second;
            PersistentFolder::Set(dir.Path());
            const FileResult refused = PersistentFolder::Claim();
            EXPECT_FALSE(refused.ok);
            EXPECT_EQ(refused.error,
                      "can't use the persistent folder " + dir.Path().string() + ": another run of the game is using it");
        }
    }
    // Both runs have ended here, and the first one's claim went with it.
    RunContext next;
    PersistentFolder::Set(dir.Path());
    EXPECT_TRUE(PersistentFolder::Claim().ok);
}
