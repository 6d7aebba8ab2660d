// The include check of scripts/test on a small planted tree: every way an include can reach a folder
// above its own (a "../" path, an angle-bracket project path, an outside SDK behind its folder name)
// fails with the file, the line and the include, and a tree whose includes all point down passes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ShellCommand.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Layers =
    "engine\n"
    "coloring engine\n"
    "lobby coloring\n"
    "sdk SDL | SDL.h SDL_ | engine\n";

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A tree with one header in each folder and a coloring file whose second line is `include`.
void PlantTree(const fs::path& repo, const std::string& include) {
    WriteFile(repo / "cmake/Layers.txt", Layers);
    WriteFile(repo / "src/engine/Kernel.h", "#pragma once\n");
    WriteFile(repo / "src/coloring/Field.h", "#pragma once\n#include \"engine/Kernel.h\"\n");
    WriteFile(repo / "src/lobby/Lobby.h", "#pragma once\n#include \"coloring/Field.h\"\n");
    WriteFile(repo / "src/coloring/Planted.cpp", "#include \"coloring/Field.h\"\n" + include + "\n");
}

TestSupport::CommandResult CheckIncludes(const fs::path& repo) {
    return TestSupport::RunShellCommand(
        TestSupport::ShellWords({TINTORA_SOURCE_DIR "/scripts/check-includes", repo.string()}));
}

struct PlantedInclude {
    std::string include;
    std::string why;
};

}  // namespace

TEST(CheckIncludes, EveryIncludeThatReachesAHigherFolderFailsWithItsFileLineAndInclude) {
    const PlantedInclude cases[] = {
        {"#include \"lobby/Lobby.h\"", "coloring may not use lobby"},
        {"#include \"../lobby/Lobby.h\"", "coloring may not use lobby"},
        {"#include <lobby/Lobby.h>", "coloring may not use lobby"},
        {"#include <SDL2/SDL.h>", "coloring may not include the SDL SDK"},
        {"#include <SDL_timer.h>", "coloring may not include the SDL SDK"},
        {"#include \"coloring/Missing.h\"", "no such file"},
    };
    for (const PlantedInclude& planted : cases) {
        TestSupport::TempDir repo;
        PlantTree(repo.Path(), planted.include);
        const TestSupport::CommandResult result = CheckIncludes(repo.Path());
        EXPECT_EQ(result.exitCode, 1) << planted.include << "\n" << result.output;
        EXPECT_NE(result.output.find("src/coloring/Planted.cpp:2: " + planted.include + ": " + planted.why),
                  std::string::npos)
            << planted.include << "\n" << result.output;
    }
}

TEST(CheckIncludes, IncludesThatPointDownOrOutsideTheProjectPass) {
    const std::string includes[] = {
        "#include \"engine/Kernel.h\"",
        "#include \"../engine/Kernel.h\"",
        "#include \"Field.h\"",
        "#include <engine/Kernel.h>",
        "#include <vector>",
    };
    for (const std::string& include : includes) {
        TestSupport::TempDir repo;
        PlantTree(repo.Path(), include);
        const TestSupport::CommandResult result = CheckIncludes(repo.Path());
        EXPECT_EQ(result.exitCode, 0) << include << "\n" << result.output;
    }
}

TEST(CheckIncludes, ATableLineNamingAFolderNotAboveItIsRefused) {
    TestSupport::TempDir repo;
    PlantTree(repo.Path(), "");
    WriteFile(repo / "cmake/Layers.txt", "engine\ncoloring engine lobby\nlobby coloring\n");
    const TestSupport::CommandResult result = CheckIncludes(repo.Path());
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("coloring uses lobby, which is not listed above it"), std::string::npos)
        << result.output;
}
