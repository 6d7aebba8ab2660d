/*
 * Checks how the folder for persistent data is chosen: a folder set by the program comes first,
 * then the environment variables in a fixed order. Guards change the variables for one scope and
 * put them back. The chosen folder is shared static state, so a test that sets it must also reset
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/Files.h"
#include "engine/PersistentFolder.h"
#include "support/TestPaths.h"

using namespace Engine;

namespace {

// Sets or clears an environment variable for the life of the guard.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string because setenv may invalidate the pointer from
        // getenv. The optional keeps "was not set" apart from "was set but empty".
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard. The string literals used here
    // do.
    const char* _name;
    std::optional<std::string> _old;
};

}  // namespace

TEST(PersistentFolder, EnvironmentIsReadInOrder) {
    ScopedEnvironment home("HOME", "/home/player");
    {
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, nullptr);
        ScopedEnvironment xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(PersistentFolder::ResolveDefault(), "/home/player/.local/share/tintora");
    }
    {
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, nullptr);
        // A relative path here is passed over, and the result falls back to the folder under HOME.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/ignored");
        EXPECT_EQ(PersistentFolder::ResolveDefault(), "/home/player/.local/share/tintora");
    }
    {
        // An empty variable counts as not set, so the next one decides.
        ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, "");
        ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
        EXPECT_EQ(PersistentFolder::ResolveDefault(), "/xdg/tintora");
    }
    // With both set, this variable wins, and its value is used as it stands, with no subfolder
    // added.
    ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, "/games/data");
    ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(PersistentFolder::ResolveDefault(), "/games/data");
}

TEST(PersistentFolder, GivenFolderWinsAndIsCreatedOnFirstUse) {
    TestSupport::TempDir dir;
    ScopedEnvironment dataDir(PersistentFolder::DataDirVariable, (dir / "from-env").c_str());
    PersistentFolder::Set(dir / "given/data");
    // Set only remembers the path. The folder, including its missing parent "given", is made by
    // the first call of Path.
    EXPECT_FALSE(Files::DirectoryExists(dir / "given/data"));
    EXPECT_EQ(PersistentFolder::Path(), dir / "given/data");
    EXPECT_TRUE(Files::DirectoryExists(dir / "given/data"));

    PersistentFolder::ResetForTests();
    EXPECT_EQ(PersistentFolder::Path(), dir / "from-env");
    EXPECT_TRUE(Files::DirectoryExists(dir / "from-env"));
    // Without this second reset the path into this test's temporary folder would stay in force for
    // later tests in the same process.
    PersistentFolder::ResetForTests();
}
