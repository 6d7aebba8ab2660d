// tintora-atlas: the build step that turns the UI sprites (SVG) into the atlas pages and their
// description. See AtlasBuilder.h.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "tools/atlas/AtlasOptions.h"
#include "tools/atlas/AtlasText.h"

// Exit codes tell a calling build script what happened: 2 when the arguments give no settings,
// with the parse error and the usage text on stderr, 1 when the atlas build fails, and 0 once the
// description's sprite and page counts are logged.
int main(int argc, char** argv) {
    using namespace Tintora::Atlas;
    // Lives until main returns, so it spans the parsing, the build and the final log line.
    Engine::RunContext run;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const ParsedAtlasOptions parsed = ParseAtlasOptions(arguments);
    if (!parsed.settings) {
        std::fprintf(stderr, "tintora-atlas: %s\n%s\n", parsed.error.c_str(), AtlasUsage());
        return 2;
    }
    const AtlasBuildResult built = BuildAtlas(*parsed.settings);
    if (!built.ok) return 1;
    Engine::Log::Info("tintora-atlas: " + IntText(static_cast<int64_t>(built.description.sprites.size())) +
                      " sprites on " + IntText(static_cast<int64_t>(built.description.pages.size())) + " page(s) in " +
                      PathText(DescriptionPath(*parsed.settings)));
    return 0;
}
