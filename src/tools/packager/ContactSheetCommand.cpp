/*
 * Turns a contact-sheet command line into options and runs them: it gathers package folders, reads
 * a picture from each, renders the list and writes one PNG. Parsing and running meet only in
 * ContactSheetOptions, and parsing touches no file. RunContactSheet handles trouble in two ways: a
 * missing CDN folder, an unusable font or a failed encode or write sets the summary's error and
 * ends the run, while an unreadable picture is noted and stays in the list.
 */
#include "tools/packager/ContactSheetCommand.h"

#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "engine/io/SafePath.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "tools/packager/PictureContactSheet.h"

namespace Tintora::Tools::Packager {
namespace {

constexpr std::string_view SheetFontName = "SheetFont";

// Gives bare folder names, not paths, because RunContactSheet joins each address back onto the CDN
// folder.
std::vector<std::string> AllAddresses(const std::filesystem::path& cdnDir) {
    std::vector<std::string> addresses;
    for (const auto& folder : Engine::Files::ListDirectories(cdnDir).value) addresses.push_back(folder.filename().string());
    return addresses;
}

// Empty when a value follows the option, else the message.
std::string TakeValue(const std::vector<std::string>& arguments, size_t& i, std::filesystem::path& value) {
    // With a value present, i moves on to it, so the caller's loop does not read it again as an
    // address. When the option is the last argument, nothing is stored and i stays put.
    if (i + 1 >= arguments.size()) return arguments[i] + " needs a value";
    value = arguments[++i];
    return {};
}

}  // namespace

const char* ContactSheetUsage() {
    return "usage: contact-sheet --cdn-dir DIR --font FILE --output FILE.png [ADDRESS ...]";
}

ParsedContactSheetOptions ParseContactSheetOptions(const std::vector<std::string>& arguments) {
    ContactSheetOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        std::string problem;
        if (argument == "--cdn-dir") problem = TakeValue(arguments, i, options.cdnDir);
        else if (argument == "--font") problem = TakeValue(arguments, i, options.fontFile);
        else if (argument == "--output") problem = TakeValue(arguments, i, options.output);
        else if (argument.starts_with("--")) problem = "unknown option " + argument;
        else options.addresses.push_back(argument);
        // The first problem ends parsing, and the options gathered so far are dropped.
        if (!problem.empty()) return {std::nullopt, problem};
    }
    // An empty path means the option was left out or got an empty value. An option given twice
    // keeps its last value.
    if (options.cdnDir.empty()) return {std::nullopt, "--cdn-dir is required"};
    if (options.fontFile.empty()) return {std::nullopt, "--font is required"};
    if (options.output.empty()) return {std::nullopt, "--output is required"};
    return {options, {}};
}

ContactSheetSummary RunContactSheet(const ContactSheetOptions& options, std::ostream& out) {
    ContactSheetSummary summary;
    if (!Engine::Files::DirectoryExists(options.cdnDir)) {
        summary.error = "no CDN folder " + options.cdnDir.string();
        return summary;
    }
    Engine::FontLibrary fonts;
    if (!fonts.RegisterFont(SheetFontName, options.fontFile)) {
        summary.error = "can't read the font " + options.fontFile.string();
        return summary;
    }
    const std::vector<std::string> addresses = options.addresses.empty() ? AllAddresses(options.cdnDir) : options.addresses;
    std::vector<SheetPicture> pictures;
    pictures.reserve(addresses.size());
    for (const std::string& address : addresses) {
        const std::optional<std::filesystem::path> folder = Engine::SafePath::Join(options.cdnDir, address);
        // When Join gives no path, a picture with no image and a reason is made on the spot, so
        // the address goes through the same handling as an unreadable package.
        SheetPicture picture = folder ? ReadSheetPicture(*folder) : SheetPicture{address, {}, 0, 0, "not a folder name"};
        if (!picture.problem.empty()) {
            summary.unreadable.push_back(address + ": " + picture.problem);
            out << "contact sheet: can't show " << summary.unreadable.back() << "\n";
        }
        // Added even when there is a problem, so the pictures match the addresses in number and
        // order.
        pictures.push_back(std::move(picture));
    }
    summary.pictures = static_cast<int>(pictures.size());

    Engine::GlyphCache glyphs(fonts);
    const Engine::ImageEncodeResult png = Engine::EncodePng(RenderPictureSheet(pictures, glyphs));
    if (!png) {
        summary.error = png.error;
        return summary;
    }
    if (const Engine::FileResult written = Engine::Files::WriteBytesAtomic(options.output, png.bytes); !written) {
        summary.error = written.error;
        return summary;
    }
    out << "contact sheet: " << summary.pictures << " pictures in " << options.output.string() << "\n";
    return summary;
}

}  // namespace Tintora::Tools::Packager
