// The game in a real window: under Xvfb the game binary starts in a 540 x 960 window with a fresh
// data folder and its debug log on; real X mouse clicks (xdotool) tap a lobby cell, a palette
// colour and a segment of that colour; a close request, as a window manager sends it, quits the
// game; and the progress it saved on the way out shows the segment coloured.
//
// Click points come from the game's placement lines (where it put the cells, the palette's
// colours and the picture) and from the packed picture's own data (its segments and their inner
// points); every wait is for a line of the game's log, with a generous cap.
//
// The test runs itself again under xvfb-run; it is skipped only where xvfb-run or xdotool is
// missing.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "SeenPromos.h"
#include "GameProcess.h"
#include "app/autoplay/SegmentSpots.h"
#include "coloring/format/PatternMetaData.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "support/ShellCommand.h"
#include "support/TestPaths.h"
#include "support/ConsentAnswered.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* UnderXvfbVariable = "TINTORA_REAL_WINDOW_UNDER_XVFB";
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
using AppTests::GameLog;
using AppTests::GameProcess;
using AppTests::Groups;
constexpr auto WaitCap = AppTests::GameWaitCap;
constexpr auto PollInterval = AppTests::GamePollInterval;
// The X and GL drivers keep memory to the end of the process; this run is about the window.
const std::vector<std::string> WindowEnvironment{"SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"};

fs::path PackedPictures() { return fs::path(TINTORA_BUILD_ASSETS_DIR).parent_path() / "cdn"; }

bool OnPath(const std::string& program) {
    return TestSupport::RunShellCommand("command -v " + program + " >/dev/null 2>&1").exitCode == 0;
}

// ---- X11: the close request a window manager sends for the window's close button ----

// The client-message event of Xlib, laid out as <X11/Xlib.h> declares it (the header's macros
// would clash with the game's names).
struct CloseMessage {
    int type;
    unsigned long serial;
    int sendEvent;
    void* display;
    unsigned long window;
    unsigned long messageType;
    int format;
    long data[5];
};
union XEventBuffer {
    int type;
    CloseMessage message;
    long pad[24];
};

bool RequestClose(unsigned long window) {
    constexpr int ClientMessage = 33;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW);
    if (!xlib) return false;
    auto open = reinterpret_cast<void* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    auto atom = reinterpret_cast<unsigned long (*)(void*, const char*, int)>(dlsym(xlib, "XInternAtom"));
    auto send = reinterpret_cast<int (*)(void*, unsigned long, int, long, XEventBuffer*)>(dlsym(xlib, "XSendEvent"));
    auto flush = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XFlush"));
    auto close = reinterpret_cast<int (*)(void*)>(dlsym(xlib, "XCloseDisplay"));
    void* display = open && atom && send && flush && close ? open(nullptr) : nullptr;
    bool sent = false;
    if (display) {
        XEventBuffer event{};
        event.message.type = ClientMessage;
        event.message.display = display;
        event.message.window = window;
        event.message.messageType = atom(display, "WM_PROTOCOLS", 0);
        event.message.format = 32;
        event.message.data[0] = static_cast<long>(atom(display, "WM_DELETE_WINDOW", 0));
        event.message.data[1] = 0;  // CurrentTime
        sent = send(display, window, 0, 0, &event) != 0;
        flush(display);
        close(display);
    }
    dlclose(xlib);
    return sent;
}

float Number(const Groups& groups, size_t group) { return std::stof(groups.at(group)); }

// Where a screen point (y up) lands in the window (y down), through the logged mapping.
struct WindowMapping {
    float screenHeight = 0.0f, scale = 1.0f, offsetX = 0.0f, offsetY = 0.0f;
    std::pair<int, int> ToWindow(float x, float y) const {
        return {static_cast<int>(offsetX + x * scale), static_cast<int>(offsetY + (screenHeight - y) * scale)};
    }
};

void Click(unsigned long window, std::pair<int, int> at) {
    const auto result = TestSupport::RunShellCommand("xdotool mousemove --window " + std::to_string(window) + " " +
                                                     std::to_string(at.first) + " " + std::to_string(at.second) + " click 1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

unsigned long FindWindow(GameProcess& game) {
    const auto deadline = std::chrono::steady_clock::now() + WaitCap;
    while (std::chrono::steady_clock::now() < deadline && !game.Ended()) {
        const auto found = TestSupport::RunShellCommand("xdotool search --onlyvisible --pid " + std::to_string(game.Pid()));
        std::istringstream lines(found.output);
        unsigned long window = 0;
        if (found.exitCode == 0 && lines >> window) return window;
        std::this_thread::sleep_for(PollInterval);
    }
    return 0;
}

// A colour of the palette and its segment that stands widest in the middle of the screen, where
// neither the top bar nor the palette covers the picture.
struct Target {
    int color = -1;
    int segment = -1;
    float x = 0.0f, y = 0.0f;
    float radius = 0.0f;
};

Target WidestSegmentInTheMiddle(const std::string& picture, const std::vector<int>& colors, float originX, float originY,
                                float pixelsPerTexel) {
    Tintora::Coloring::PatternMetaData meta;
    const auto text = Engine::Files::ReadText(PackedPictures() / picture / "meta");
    EXPECT_TRUE(text.ok && meta.ReadFromText(text.value).ok);
    meta.Init();
    const auto keys = Engine::LoadImageFile(PackedPictures() / picture / "segments.png");
    EXPECT_TRUE(keys.ok) << keys.error;
    const auto spots = Tintora::App::FindSegmentSpots(meta, Tintora::Coloring::SegmentKeyMap::FromImage(keys.image));
    Target best;
    for (const int color : colors) {
        for (int i = 0; i < meta.GetSegmentsCount(color); ++i) {
            const auto& spot = spots.spots[static_cast<size_t>(meta.FlatIndexOf(color, i))];
            const float x = originX + spot.texel.x * pixelsPerTexel, y = originY + spot.texel.y * pixelsPerTexel;
            const float radius = spot.radius * pixelsPerTexel;
            if (x < 1080.0f * 0.15f || x > 1080.0f * 0.85f || y < 1920.0f * 0.35f || y > 1920.0f * 0.85f) continue;
            if (radius <= best.radius) continue;
            best = {color, i, x, y, radius};
        }
    }
    return best;
}

std::optional<fs::path> FindProgress(const fs::path& data, const std::string& picture) {
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().filename() == "progressmeta" && entry.path().parent_path().filename() == picture) return entry.path();
    }
    return std::nullopt;
}

void ClickCellPaletteAndSegmentThenClose() {
    TestSupport::TempDir dir;
    // The clicks are about the window's input: the day's daily bonus is taken as seen.
    AppTests::DailyBonusAlreadySeen(dir / "data");
    TestSupport::AnswerConsent(dir / "data");
    const fs::path output = dir / "game-output.txt";
    GameProcess game({TINTORA_GAME_EXECUTABLE, "--window", std::to_string(WindowWidth) + "x" + std::to_string(WindowHeight),
                      "--data-dir", (dir / "data").string(), "--assets-dir", TINTORA_ASSETS_DIR, "--cdn-dir",
                      PackedPictures().string(), "--debug-log"},
                     output, WindowEnvironment);
    ASSERT_TRUE(game.Started());
    GameLog log(output, game);

    const Groups screen = log.WaitFor(R"(Placement: screen (\d+)x(\d+) shown in window (\d+)x(\d+) at scale ([\d.]+) offset ([\d.-]+),([\d.-]+))");
    ASSERT_FALSE(screen.empty()) << "the game did not open a window";
    const WindowMapping mapping{Number(screen, 2), Number(screen, 5), Number(screen, 6), Number(screen, 7)};
    const unsigned long window = FindWindow(game);
    ASSERT_NE(window, 0u) << "no window of the game";

    const Groups cell = log.WaitFor(R"(Placement: cell (\w+) at ([\d.]+),([\d.]+) size ([\d.]+)x([\d.]+))");
    ASSERT_FALSE(cell.empty());
    const std::string picture = cell.at(1);
    Click(window, mapping.ToWindow(Number(cell, 2) + Number(cell, 4) / 2, Number(cell, 3) + Number(cell, 5) / 2));

    // The picture as it opens, with the colour selected then; the palette's colours in view.
    const Groups opened = log.WaitFor("Placement: picture " + picture +
                                           R"( colour (-?\d+) texel 0,0 at ([\d.-]+),([\d.-]+) with ([\d.]+) pixels per texel)");
    ASSERT_FALSE(opened.empty());
    const int selected = std::stoi(opened.at(1));
    std::vector<int> colors;
    std::map<int, Groups> cells;
    for (const Groups& line : log.All(R"(Placement: palette colour (\d+) number \d+ at ([\d.]+),([\d.]+) size ([\d.]+)x([\d.]+))")) {
        const int color = std::stoi(line.at(1));
        if (color != selected && cells.emplace(color, line).second) colors.push_back(color);
    }
    const Target target = WidestSegmentInTheMiddle(picture, colors, Number(opened, 2), Number(opened, 3), Number(opened, 4));
    ASSERT_GE(target.segment, 0) << "no colour in view of " << picture << " has a segment in the middle";

    const Groups& colour = cells.at(target.color);
    Click(window, mapping.ToWindow(Number(colour, 2) + Number(colour, 4) / 2, Number(colour, 3) + Number(colour, 5) / 2));
    EXPECT_FALSE(log.WaitFor("Placement: picture " + picture + " colour " + std::to_string(target.color) + " ").empty());
    Click(window, mapping.ToWindow(target.x, target.y));
    const std::string touched = "ColoringController : Touch : SCIndex " + std::to_string(target.color) + " \\| SIndex " +
                                std::to_string(target.segment) + " ";
    EXPECT_FALSE(log.WaitFor(touched).empty());
    const int color = target.color;

    ASSERT_TRUE(RequestClose(window));
    EXPECT_FALSE(log.WaitFor("GameApp: quit after \\d+ frames").empty());
    const auto deadline = std::chrono::steady_clock::now() + WaitCap;
    while (!game.Ended() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(PollInterval);
    ASSERT_TRUE(game.Ended());
    EXPECT_EQ(game.ExitCode(), 0);

    const std::optional<fs::path> progress = FindProgress(dir / "data", picture);
    ASSERT_TRUE(progress) << "no saved progress of " << picture;
    const auto saved = nlohmann::json::parse(Engine::Files::ReadText(*progress).value);
    const auto& colored = saved.at("_segmentsColored").at(static_cast<size_t>(color)).at("SegmentsID");
    EXPECT_NE(std::find(colored.begin(), colored.end(), target.segment), colored.end()) << saved.dump();
}

}  // namespace

TEST(RealWindow, ClicksOnACellAColourAndASegmentAreSavedWhenTheWindowIsClosed) {
    if (std::getenv(UnderXvfbVariable)) return ClickCellPaletteAndSegmentThenClose();
    if (!OnPath("xvfb-run") || !OnPath("xdotool")) {
        GTEST_SKIP() << "xvfb-run or xdotool is missing (scripts/setup installs xvfb and xdotool)";
    }
    if (!fs::exists(PackedPictures() / "animal_cat" / "manifest")) GTEST_SKIP() << "the build packed no pictures";
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const auto run = TestSupport::RunShellCommand(std::string(UnderXvfbVariable) + "=1 xvfb-run -a -s '-screen 0 800x1100x24' " +
                                                  TestSupport::ShellWords({self.string(), "--gtest_filter=RealWindow.*"}));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos) << run.output;
}
