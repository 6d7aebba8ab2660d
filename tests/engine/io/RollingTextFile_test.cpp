// The appended text file: a line cut by a killed process is ended before the next one, and the
// file rolls over to ".1" past its bound, keeping the one before.

#include "engine/io/RollingTextFile.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "support/TestPaths.h"

namespace EngineTests {
namespace {

std::string Read(const std::filesystem::path& path) {
    const auto read = Engine::Files::ReadText(path);
    return read ? read.value : "<missing>";
}

TEST(RollingTextFile, ALineCutByAKilledProcessIsEndedBeforeTheNextOne) {
    TestSupport::TempDir dir;
    const auto path = dir.Path() / "Analytics" / "events.jsonl";
    Engine::Files::CreateDirectories(path.parent_path());
    ASSERT_TRUE(Engine::Files::WriteTextAtomic(path, "{\"event\":\"whole\"}\n{\"event\":\"cu"));
    Engine::RollingTextFile file(path, 1024);
    ASSERT_TRUE(file.Append("{\"event\":\"next\"}\n"));
    EXPECT_EQ(Read(path), "{\"event\":\"whole\"}\n{\"event\":\"cu\n{\"event\":\"next\"}\n");
}

TEST(RollingTextFile, PastItsBoundItRollsOverKeepingTheFileBefore) {
    TestSupport::TempDir dir;
    const auto path = dir.Path() / "log.txt";
    Engine::RollingTextFile file(path, 10);
    ASSERT_TRUE(file.Append("first 123\n"));
    ASSERT_TRUE(file.Append("second 12\n"));  // past 10 bytes: rolled over after it
    ASSERT_TRUE(file.Append("third\n"));
    ASSERT_TRUE(file.Append("fourth 12\n"));
    EXPECT_EQ(Read(file.RolledPath()), "third\nfourth 12\n");
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(file.Append("fifth\n"));
    EXPECT_EQ(Read(path), "fifth\n");
}

}  // namespace
}  // namespace EngineTests
