#include "app/AppOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace Tintora::App {
namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

// "540x960"
bool ParseWindowSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseWhole(text.substr(0, x), width) && ParseWhole(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

// "x,y,width,height"
bool ParseSafeArea(std::string_view text, Engine::Rect& area) {
    float values[4];
    for (int i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return false;
        auto part = text.substr(0, comma);
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        if (ec != std::errc() || end != part.data() + part.size() || values[i] < 0) return false;
        text = i < 3 ? text.substr(comma + 1) : std::string_view();
    }
    area = {values[0], values[1], values[2], values[3]};
    return area.width > 0 && area.height > 0;
}

using ValueParser = std::function<std::string(AppOptions&, const std::string&)>;

const std::map<std::string, ValueParser>& ValueFlags() {
    static const std::map<std::string, ValueParser> flags = {
        {"--frames",
         [](AppOptions& o, const std::string& v) {
             return ParseWhole(std::string_view(v), o.frames) ? "" : "--frames needs a whole number of frames, got '" + v + "'";
         }},
        {"--data-dir", [](AppOptions& o, const std::string& v) { o.dataDir = v; return std::string(); }},
        {"--assets-dir", [](AppOptions& o, const std::string& v) { o.assetsDir = v; return std::string(); }},
        {"--cdn-dir", [](AppOptions& o, const std::string& v) { o.cdnDir = v; return std::string(); }},
        {"--screenshot", [](AppOptions& o, const std::string& v) { o.screenshotPath = v; return std::string(); }},
        {"--window",
         [](AppOptions& o, const std::string& v) {
             return ParseWindowSize(v, o.windowWidth, o.windowHeight) ? "" : "--window needs WIDTHxHEIGHT, got '" + v + "'";
         }},
        {"--safe-area",
         [](AppOptions& o, const std::string& v) {
             Engine::Rect area;
             if (!ParseSafeArea(v, area)) return "--safe-area needs x,y,width,height in screen pixels, got '" + v + "'";
             o.safeArea = area;
             return std::string();
         }},
    };
    return flags;
}

}  // namespace

const char* AppUsage() {
    return "usage: tintora [--headless] [--frames N] [--window WxH] [--screenshot FILE] [--safe-area x,y,w,h]\n"
           "               [--data-dir DIR] [--assets-dir DIR] [--cdn-dir DIR]";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        auto parser = ValueFlags().find(flag);
        if (parser == ValueFlags().end()) return {std::nullopt, "unknown option '" + flag + "'"};
        if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
        if (std::string error = parser->second(options, arguments[++i]); !error.empty()) return {std::nullopt, error};
    }
    return {options, ""};
}

}  // namespace Tintora::App
