#pragma once
// Command-line options of the game executable.

#include <optional>
#include <string>
#include <vector>

#include "engine/Rect.h"

namespace Tintora::App {

struct AppOptions {
    static constexpr int DefaultWindowWidth = 540;
    static constexpr int DefaultWindowHeight = 960;
    static constexpr int DefaultScreenWidth = 1080;
    static constexpr int DefaultScreenHeight = 1920;
    // SDL makes no window with a longer side.
    static constexpr int MaxWindowSide = 16384;
    // Frames an autoplay run may take without --frames: over sixteen minutes at 60 a second.
    static constexpr long DefaultAutoplayFrameCap = 60000;
    // Frames a screenshot run waits for its screen to settle: ten seconds at 60 a second.
    static constexpr long ScreenshotSettleFrameCap = 600;

    bool headless = false;
    // Frames to run before exiting, back to back; 0 runs until the window closes (headless:
    // until the main scene is up), at the loop's target frame rate.
    long frames = 0;
    std::string dataDir;            // persistent folder; empty: the default location
    std::string assetsDir;          // built-in asset folder; empty: "assets" in the working directory
    std::string generatedAssetsDir; // assets made by the build (fonts, UI atlas); set by main
    std::string cdnDir;             // the content CDN as a local folder; main sets the build's packed pictures
    int windowWidth = DefaultWindowWidth;
    int windowHeight = DefaultWindowHeight;
    // The screen the game draws (its framebuffer), shown scaled in the window.
    int screenWidth = DefaultScreenWidth;
    int screenHeight = DefaultScreenHeight;
    // Written once the screen the run reached has settled (an autoplay that did not complete its
    // picture: as it stopped); the run then exits.
    std::string screenshotPath;
    std::optional<Engine::Rect> safeArea;  // in screen pixels, y-up
    bool helpRequested = false;     // --help: print the usage and exit
    // --autoplay: the game opens a picture from the lobby and colours it to the end by itself;
    // --frames is then the most frames it may take.
    bool autoplay = false;
    std::string autoplayPicture;    // --autoplay-picture: that picture; empty: the first unfinished one
    // --debug-log: the debug build's log lines, and where the game placed what a player taps.
    bool debugLog = false;
    // --editor: the content editor (the developer mode) in place of the game: the source folders of
    // the persistent folder's Content, packing them, the edit scene and uploads.
    bool editor = false;
    // --mock-ads: the mock ads service with its fake full-screen ads in place of the ads service.
    bool mockAds = false;
    // --collector-url: the base address of the event collector the data lake uploads to; empty:
    // the build's own (none on the desktop).
    std::string collectorUrl;
    // --push-message: the data of a push message that reached the game as it started, a JSON
    // object of texts; empty: none.
    std::string pushMessage;
};

struct ParsedOptions {
    std::optional<AppOptions> options;  // empty when the command line is wrong
    std::string error;
};

// Checks each value as it is read; a --cdn-dir and an --assets-dir must name an existing folder,
// a --data-dir may be one the run makes but not an empty name.
ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments);
// Every flag with a line about it, as --help prints it.
const char* AppUsage();

}  // namespace Tintora::App
