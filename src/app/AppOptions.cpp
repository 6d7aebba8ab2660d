/*
 * Turns the command line into an AppOptions, or into an error text and no options. ParseAppOptions
 * walks the arguments once: bare flags are compared in place, and flags with a value are looked up
 * in the ValueFlags table, whose parser receives the next argument. The parsers share one
 * convention: an empty string accepts the value, and any other string is the message that ends the
 * parse. AppUsage is written by hand beside them, with assertions tying some of its numbers to the
 * constants.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "analytics/events/Utils.h"
#include "engine/text/Format.h"
#include "platform/notifications/DesktopFirebaseMessaging.h"

namespace Tintora::App {
namespace {

// Succeeds only when from_chars reads the whole text as a number that fits and is not negative:
// "12" gives 12, while "", "12a", "+5" and "-1" fail. "12a" and "-1" have written to out by then,
// so its value counts only after true.
template <class Number>
bool ParseWhole(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// "540x960"
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    // Splits at the first 'x': "540x960x2" leaves "960x2" as the height, which ParseWhole refuses.
    // Zero passes ParseWhole, hence the separate tests above 0.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

// Empty when the size is accepted. A size over the limit has already been written to width and
// height; ParseAppOptions drops the options on any error.
std::string SizeProblem(std::string_view flag, const std::string& text, int& width, int& height) {
    if (!ParseWindowSize(text, width, height)) return std::string(flag) + " needs WIDTHxHEIGHT, got '" + text + "'";
    if (width > AppOptions::MaxWindowSide || height > AppOptions::MaxWindowSide) {
        return Engine::Format("{0} takes at most {1}x{1}, got '{2}'", flag, AppOptions::MaxWindowSide, text);
    }
    return {};
}

// "x,y,width,height"
bool ParseSafeArea(std::string_view text, Engine::Rect& area) {
    float values[4];
    for (int i = 0; i < 4; ++i) {
        // The first three rounds cut at the next comma and the fourth takes all that is left.
        // "0,100,1080,1720" gives four values; with ",5" added, the last part is "1720,5" and
        // fails the end check.
        const size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return false;
        auto part = text.substr(0, comma);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        // from_chars also reads "inf" and "nan" as floats, and nan would pass the test below 0, so
        // finiteness is checked apart.
        if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(values[i]) || values[i] < 0) {
            return false;
        }
        text = i < 3 ? text.substr(comma + 1) : std::string_view();
    }
    area = {values[0], values[1], values[2], values[3]};
    // x and y may be 0, width and height may not. The area is already written, so callers use it
    // only after true.
    return area.width > 0 && area.height > 0;
}

// Empty when path names an existing folder.
std::string FolderProblem(std::string_view flag, const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failure through the status instead of throwing. It follows
    // links, so a link to a folder is accepted; an empty path does not exist and is refused by the
    // first test.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return Engine::Format("{0} needs an existing folder, '{1}' does not exist", flag, path);
    }
    if (!std::filesystem::is_directory(status)) {
        return Engine::Format("{0} needs a folder, '{1}' is not one", flag, path);
    }
    return {};
}

// A picture's address: lower-case letters, digits and '_'.
bool IsPictureID(const std::string& text) {
    // all_of is true for an empty text, so that is refused apart: an empty autoplayPicture would
    // mean the first unfinished picture.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// An event collector's base address: https, or http on this machine's loopback only, since
// events must never cross a network in the clear; a host, no blanks, no query of its own.
std::string CollectorUrlProblem(const std::string& url) {
    const bool https = url.starts_with("https://");
    const bool allowedScheme = https || TintoraDL::Utils::IsLoopbackHttpURL(url);
    // A '?' or '#' in the base would turn the path appended to it for uploads into part of a query
    // or fragment.
    const bool wellFormed = TintoraDL::Utils::NamesHost(url) && url.find_first_of(" \t\r\n?#") == std::string::npos;
    if (allowedScheme && wellFormed) return {};
    return "--collector-url needs an https address, or http on 127.0.0.1, localhost or [::1], without a query; got '" +
           url + "'";
}

using ValueParser = std::function<std::string(AppOptions&, const std::string&)>;

// Built on the first call and shared by later ones. A parser may store a value before checking it,
// since an error discards the options whole. A new flag with a value needs an entry here and a
// line in AppUsage.
const std::map<std::string, ValueParser>& ValueFlags() {
    static const std::map<std::string, ValueParser> flags = {
        {"--frames",
         [](AppOptions& o, const std::string& v) {
             // 0 is accepted and means the same as leaving the flag out.
             return ParseWhole(std::string_view(v), o.frames) ? "" : "--frames needs a whole number of frames, got '" + v + "'";
         }},
        // An empty name would leave the run on the default folder without a word.
        {"--data-dir",
         [](AppOptions& o, const std::string& v) {
             o.dataDir = v;
             return v.empty() ? std::string("--data-dir needs a folder name") : std::string();
         }},
        // The game can't start without its built-in assets.
        {"--assets-dir",
         [](AppOptions& o, const std::string& v) {
             o.assetsDir = v;
             return FolderProblem("--assets-dir", v);
         }},
        {"--cdn-dir",
         [](AppOptions& o, const std::string& v) {
             o.cdnDir = v;
             return FolderProblem("--cdn-dir", v);
         }},
        {"--collector-url",
         [](AppOptions& o, const std::string& v) {
             o.collectorUrl = v;
             return CollectorUrlProblem(v);
         }},
        {"--push-message",
         [](AppOptions& o, const std::string& v) {
             o.pushMessage = v;
             std::string error;
             // Parsed here only to check it, so that a bad message stops the start; the text is
             // kept and parsed again when the message is delivered.
             if (Core::Platform::DesktopFirebaseMessaging::MessageFromJson(v, error)) return std::string();
             return "--push-message needs a JSON object of texts, like {\"deeplink\":\"daily\"}: " + error;
         }},
        {"--screenshot",
         [](AppOptions& o, const std::string& v) {
             o.screenshotPath = v;
             return v.empty() ? std::string("--screenshot needs a file name") : std::string();
         }},
        {"--window", [](AppOptions& o, const std::string& v) { return SizeProblem("--window", v, o.windowWidth, o.windowHeight); }},
        {"--autoplay-picture",
         [](AppOptions& o, const std::string& v) {
             // Turns the autoplay on by itself, so --autoplay need not be given too.
             o.autoplay = true;
             o.autoplayPicture = v;
             return IsPictureID(v) ? std::string()
                                   : "--autoplay-picture needs a picture ID of lower-case letters, digits and '_', got '" +
                                         v + "'";
         }},
        {"--screen", [](AppOptions& o, const std::string& v) { return SizeProblem("--screen", v, o.screenWidth, o.screenHeight); }},
        {"--safe-area",
         [](AppOptions& o, const std::string& v) {
             // Read into a local first: a filled safeArea makes the run override the screen's own
             // area.
             Engine::Rect area;
             if (!ParseSafeArea(v, area)) return "--safe-area needs x,y,width,height in screen pixels, got '" + v + "'";
             o.safeArea = area;
             return std::string();
         }},
    };
    return flags;
}

}  // namespace

// The usage spells these numbers out, so changing a constant stops the build here until the text
// and the assertion are changed with it.
static_assert(AppOptions::MaxWindowSide == 16384, "the usage names the largest window side");
static_assert(AppOptions::DefaultAutoplayFrameCap == 60000, "the usage names the autoplay's frame cap");
static_assert(AppOptions::ScreenshotSettleFrameCap == 600, "the usage names the frames a screenshot waits");

// The default window and screen sizes are written out here as well, without an assertion, so a
// change to them has to be repeated in this text.
const char* AppUsage() {
    return "usage: tintora [OPTION ...]\n"
           "  --headless           run without a window\n"
           "  --frames N           run N frames as fast as they go, then quit (default: until the window\n"
           "                       closes, or headless until the home screen, at 60 frames a second)\n"
           "  --window WxH         the window's size in pixels, each side at most 16384 (default 540x960)\n"
           "  --screen WxH         the size of the screen the game draws, shown in the window, each side\n"
           "                       at most 16384 (default 1080x1920; 2732x2048 is a tablet held sideways)\n"
           "  --screenshot FILE    once the screen the run reached (the lobby, where N frames brought it,\n"
           "                       or where the autoplay ended) is shown and settled, write it as PNG,\n"
           "                       then exit; exit 1 when it does not settle within 600 frames\n"
           "  --safe-area x,y,w,h  the screen's safe area in screen pixels, y up from the bottom\n"
           "  --data-dir DIR       the persistent folder (default $TINTORA_DATA_DIR, else\n"
           "                       $XDG_DATA_HOME/tintora, else ~/.local/share/tintora)\n"
           "  --assets-dir DIR     the built-in asset folder, an existing one (default ./assets)\n"
           "  --cdn-dir DIR        the content CDN as an existing local folder (default the build's\n"
           "                       packed pictures)\n"
           "  --autoplay           go through the lobby to the first unfinished picture, open it and colour it\n"
           "                       to the end by itself, print one summary line and exit: 0 once it is\n"
           "                       completed and saved; with --frames N, unfinished after N frames (default\n"
           "                       60000)\n"
           "  --autoplay-picture ID\n"
           "                       the same with the picture ID\n"
           "  --debug-log          log the developer lines too, and where the lobby's cells, the palette's\n"
           "                       colours and the open picture are placed on the screen\n"
           "  --mock-ads           fake full-screen ads, closed by their button after 5 s, in place of the\n"
           "                       ads service\n"
           "  --collector-url URL  the event collector the game's events are uploaded to, its base address\n"
           "                       (https, or http on 127.0.0.1, localhost or [::1]); the events go as\n"
           "                       POSTs to URL/stat_core/tdlqueue.php\n"
           "  --push-message JSON  a push message that reached the game as it started, its data as a JSON\n"
           "                       object of texts; {\"deeplink\":\"daily\"} opens the lobby on its daily page\n"
           "  --editor             the content editor in place of the game: the picture source folders of\n"
           "                       DATA_DIR/Content, packed (one, or all) into DATA_DIR/Packaged, the edit\n"
           "                       scene with each picture's figures, and the upload to TINTORA_FTP_URL\n"
           "                       with TINTORA_FTP_USER and TINTORA_FTP_PASSWORD\n"
           "  --help               print this and exit";
}

// A repeated flag overwrites its earlier value: "--frames 10 --frames 20" runs 20 frames. The
// first error ends the parse.
ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        if (flag == "--debug-log") {
            options.debugLog = true;
            continue;
        }
        if (flag == "--mock-ads") {
            options.mockAds = true;
            continue;
        }
        if (flag == "--editor") {
            options.editor = true;
            continue;
        }
        // What came before has been checked by now, so a wrong argument ahead of --help still ends
        // in its error.
        if (flag == "--help") {  // the rest of the line is not read
            options.helpRequested = true;
            return {options, ""};
        }
        auto parser = ValueFlags().find(flag);
        if (parser == ValueFlags().end()) return {std::nullopt, "unknown option '" + flag + "'"};
        if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
        // Steps over the value as it is read. The next argument is taken whatever it looks like:
        // "--data-dir --headless" names a folder "--headless" and leaves the run with its window.
        if (std::string error = parser->second(options, arguments[++i]); !error.empty()) return {std::nullopt, error};
    }
    return {options, ""};
}

}  // namespace Tintora::App
