/*
 * Turns an SVG into pixels by running an external program and decoding the PNG it leaves in the
 * work folder. RasterizeSvg runs the program first, reads back its messages, and then accepts the
 * image only if its size is the SVG's declared size times the scale. The declared size comes from
 * ReadSvgSize, which parses the root element on its own. Errors are returned in the results, and
 * RasterizeSvg's all name the SVG through Failure.
 */
#include "tools/atlas/SvgRasterizer.h"

#include <charconv>
#include <string_view>

#include <pugixml.hpp>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "tools/atlas/AtlasText.h"
#include "tools/atlas/ChildProcess.h"

namespace Tintora::Atlas {
namespace {

constexpr std::string_view PixelUnit = "px";

// Accepts "48" and "48px"; "0", "100%" and an empty text are refused. `pixels` may already be
// overwritten when this returns false.
bool ParseWholePixels(std::string_view text, int& pixels) {
    if (text.ends_with(PixelUnit)) text.remove_suffix(PixelUnit.size());
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    // from_chars stops at the first character it can't use, so checking `end` is what refuses
    // "48.5" instead of reading it as 48.
    return ec == std::errc() && end == text.data() + text.size() && pixels > 0 && pixels <= Engine::Image::MaxSide;
}

// What the program said, on one line: its first non-empty line.
std::string FirstLineOf(const std::filesystem::path& path) {
    const auto text = Engine::Files::ReadText(path);
    // An unreadable file counts as nothing said, so a missing message file never hides the real
    // outcome.
    if (!text) return {};
    // Skips blank lines and the indentation of the first line that has text.
    size_t start = text.value.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    const size_t end = text.value.find_first_of("\r\n", start);
    return text.value.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

RasterResult Failure(const std::filesystem::path& svg, const std::string& reason) {
    RasterResult result;
    result.error = "can't rasterise " + PathText(svg) + ": " + reason;
    return result;
}

}  // namespace

SvgSizeRead ReadSvgSize(const std::filesystem::path& svg) {
    SvgSizeRead read;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(svg.c_str());
    if (!parsed) {
        read.error = PathText(svg) + " is not readable XML: " + parsed.description();
        return read;
    }
    const pugi::xml_node root = document.document_element();
    // The name is compared as written, prefix included, so a root called svg:svg is refused.
    if (std::string_view(root.name()) != "svg") {
        read.error = PathText(svg) + " has no svg element at its root";
        return read;
    }
    // pugixml gives an empty string for a missing attribute, which then fails the parse and
    // appears as '' in the error.
    const char* width = root.attribute("width").value();
    const char* height = root.attribute("height").value();
    if (!ParseWholePixels(width, read.size.width) || !ParseWholePixels(height, read.size.height)) {
        read.error = PathText(svg) + " must declare its width and height in whole pixels, got width '" +
                     std::string(width) + "' and height '" + std::string(height) + "'";
        return read;
    }
    read.ok = true;
    return read;
}

RasterResult RasterizeSvg(const std::filesystem::path& svg, const RasterSettings& settings) {
    const std::string stem = svg.stem().string();
    // Both work files take the SVG's stem: star.svg gives star.png and star.stderr. Calls that
    // overlap in time therefore need different stems or work folders.
    const std::filesystem::path png = settings.workDir / (stem + ".png");
    const std::filesystem::path messages = settings.workDir / (stem + ".stderr");
    const std::vector<std::string> arguments{settings.program, "--zoom", IntText(settings.scale),
                                             "--output", png.string(), svg.string()};
    const ProcessOutcome outcome = RunProcess(arguments, messages);
    // Read before the outcome is checked because both branches use it, as the reason for a failure
    // or as a warning after success.
    const std::string said = FirstLineOf(messages);
    if (!outcome.Succeeded()) {
        return Failure(svg, settings.program + " " + outcome.Describe() + (said.empty() ? "" : ": " + said));
    }
    // Messages from a successful run don't reject the image; the checks below decide that.
    if (!said.empty()) Engine::Log::Warning("tintora-atlas: " + settings.program + " on " + PathText(svg) + ": " + said);

    const SvgSizeRead declared = ReadSvgSize(svg);
    if (!declared.ok) return Failure(svg, declared.error);
    const auto bytes = Engine::Files::ReadBytes(png);
    if (!bytes) return Failure(svg, bytes.error);
    auto decoded = Engine::DecodePng(bytes.value, Engine::ImageDecodeFormat::RGBA32, png.string());
    if (!decoded) return Failure(svg, decoded.error);

    // A 48 x 24 SVG at scale 2 must come out as exactly 96 x 48, so a program that sizes the
    // drawing differently is caught here.
    const int expectedWidth = declared.size.width * settings.scale;
    const int expectedHeight = declared.size.height * settings.scale;
    if (decoded.image.Width() != expectedWidth || decoded.image.Height() != expectedHeight) {
        return Failure(svg, settings.program + " made " + SizeText(decoded.image.Width(), decoded.image.Height()) +
                                " pixels where " + SizeText(expectedWidth, expectedHeight) + " were expected");
    }
    RasterResult result;
    result.ok = true;
    result.image = std::move(decoded.image);
    // This is the unscaled declared size, while the image beside it is `scale` times larger on
    // each side.
    result.size = declared.size;
    return result;
}

}  // namespace Tintora::Atlas
