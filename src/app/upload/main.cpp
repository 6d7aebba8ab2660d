// tintora-upload: uploads packed pictures and the catalogue to the content server (UploadCommand.h).

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/time/Clock.h"
#include "tools/upload/UploadCommand.h"

// Parses the arguments, then runs the upload on an event loop driven by the system clock. The exit
// code is 2 with the usage for arguments that give no options, 1 when the upload returns an error
// text, and 0 after the closing line on stdout.
int main(int argc, char** argv) {
    using namespace Tintora::Tools::Upload;
    const ParsedUploadOptions parsed = ParseUploadOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "tintora-upload: %s\n%s\n", parsed.error.c_str(), UploadUsage());
        return 2;
    }
    Engine::RunContext run;
    Engine::SystemClock clock;
    Engine::Loop loop(clock);
    const std::string error = RunUpload(*parsed.options, loop, std::cout);
    if (!error.empty()) {
        std::fprintf(stderr, "tintora-upload: %s\n", error.c_str());
        return 1;
    }
    std::printf("tintora-upload: done\n");
    return 0;
}
