/*
 * Turns a picture address into a path below the content folder or the packaged folder. SourcePath
 * and PackedPath differ only in that root; both go through FolderPath, which asks
 * ContentAddressProblem first and builds a path only when it has no objection.
 */
#include "tools/packager/PackagerPaths.h"

#include <algorithm>

#include "content/ContentAppConstants.h"
#include "engine/Log.h"
#include "engine/io/SafePath.h"

namespace Tintora::Tools::Packager {
namespace {

// The address rule of content-src/README.md: lower-case letters, digits and '_'.
bool IsAddressCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

std::optional<std::string> FolderPath(const std::string& folder, std::string_view address, std::string_view fileName) {
    const std::string problem = ContentAddressProblem(address);
    if (!problem.empty()) {
        Engine::Log::Error("ColoringByNumbersPackager : " + problem);
        return std::nullopt;
    }
    // The separator is added even for an empty file name: cat with no name gives folder/cat/, and
    // a caller that wants the bare folder has to cut the last character.
    std::string path = folder + "/" + std::string(address) + "/";
    path += fileName;
    return path;
}

}  // namespace

std::string ContentAddressProblem(std::string_view address) {
    // Needs its own test, because all_of is true for an empty range and would accept it.
    if (address.empty()) return "the picture address is empty";
    if (std::all_of(address.begin(), address.end(), IsAddressCharacter)) return {};
    return "the picture address '" + Engine::SafePath::Printable(address) +
           "' (the name of its folder) breaks the address rule: " + std::string(ContentAddressRule);
}

std::optional<std::string> SourcePath(std::string_view address, std::string_view fileName) {
    return FolderPath(ContentApp::ContentAppConstants::ContentFolder(), address, fileName);
}

std::optional<std::string> PackedPath(std::string_view address, std::string_view fileName) {
    return FolderPath(ContentApp::ContentAppConstants::PackagedFolder(), address, fileName);
}

}  // namespace Tintora::Tools::Packager
