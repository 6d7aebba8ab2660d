/*
 * Turns the command line into AtlasBuildSettings, or into an error text with no settings.
 * Arguments are read as pairs of flag and value and written straight into one settings object,
 * which starts from the defaults. Ranges are not checked here; BuildAtlas does that.
 */
#include "tools/atlas/AtlasOptions.h"

#include <charconv>

namespace Tintora::Atlas {
namespace {

// The whole text must be the number: from_chars skips no leading spaces and takes no plus sign,
// and the end test refuses "2x", or "2.5" for an integer. A value too large for the type is
// refused through ec. For a float, "inf" and "nan" do parse; CheckSettings refuses them.
template <typename Number>
bool ParseNumber(const std::string& text, Number& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

ParsedAtlasOptions Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

const char* AtlasUsage() {
    return "usage: tintora-atlas --manifest FILE --output-dir DIR [--name NAME] [--scale N] [--padding PX]\n"
           "                     [--extrude PX] [--max-page-size PX] [--pixels-per-unit N] [--rsvg PROGRAM]\n"
           "                     [--contact-sheet FILE.png]";
}

ParsedAtlasOptions ParseAtlasOptions(const std::vector<std::string>& arguments) {
    AtlasBuildSettings settings;
    struct IntegerOption {
        const char* flag;
        int* value;
    };
    // The tables point into the local settings, so a matching flag writes its field directly. A
    // new integer or path flag needs only a row here and its place in AtlasUsage.
    const IntegerOption integers[] = {{"--scale", &settings.scale},
                                      {"--padding", &settings.padding},
                                      {"--extrude", &settings.extrude},
                                      {"--max-page-size", &settings.maxPageSize}};
    struct PathOption {
        const char* flag;
        std::filesystem::path* value;
    };
    const PathOption paths[] = {{"--manifest", &settings.manifest},
                                {"--output-dir", &settings.outputDir},
                                {"--contact-sheet", &settings.contactSheet}};

    // Each round uses up two arguments, and a value is taken as it is, even if it looks like a
    // flag: "--name --scale 2" sets the name to "--scale" and then refuses "2" as an unknown
    // option. A repeated flag overwrites the earlier value.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (i + 1 >= arguments.size()) return Refuse(flag.starts_with("--") ? flag + " needs a value" : "unknown option '" + flag + "'");
        const std::string& value = arguments[++i];
        bool known = false;
        for (const IntegerOption& option : integers) {
            if (flag != option.flag) continue;
            if (!ParseNumber(value, *option.value)) return Refuse(flag + " needs a whole number, got '" + value + "'");
            known = true;
        }
        for (const PathOption& option : paths) {
            if (flag != option.flag) continue;
            *option.value = value;
            known = true;
        }
        if (flag == "--pixels-per-unit") {
            if (!ParseNumber(value, settings.pixelsPerUnit)) return Refuse(flag + " needs a number, got '" + value + "'");
            known = true;
        } else if (flag == "--name") {
            settings.atlasName = value;
            known = true;
        } else if (flag == "--rsvg") {
            settings.rsvgProgram = value;
            known = true;
        }
        if (!known) return Refuse("unknown option '" + flag + "'");
    }
    // Tests the value and not whether the flag was given, so an empty path is refused too.
    if (settings.manifest.empty()) return Refuse("--manifest is required");
    if (settings.outputDir.empty()) return Refuse("--output-dir is required");
    return {settings, ""};
}

}  // namespace Tintora::Atlas
