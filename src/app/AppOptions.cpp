#include "app/AppOptions.h"

#include <charconv>

namespace Tintora::App {
namespace {

bool ParseFrameCount(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

}  // namespace

const char* AppUsage() {
    return "usage: tintora [--headless] [--frames N] [--data-dir DIR] [--assets-dir DIR]";
}

ParsedOptions ParseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--frames" || flag == "--data-dir" || flag == "--assets-dir") {
            if (!hasValue) return {std::nullopt, flag + " needs a value"};
            const std::string& value = arguments[++i];
            if (flag == "--frames") {
                if (!ParseFrameCount(value, options.frames))
                    return {std::nullopt, "--frames needs a whole number of frames, got '" + value + "'"};
            } else if (flag == "--data-dir") {
                options.dataDir = value;
            } else {
                options.assetsDir = value;
            }
        } else {
            return {std::nullopt, "unknown option '" + flag + "'"};
        }
    }
    return {options, ""};
}

}  // namespace Tintora::App
