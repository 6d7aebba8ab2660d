#include "tools/packager/PackagerPaths.h"

#include <algorithm>

#include "content/ContentAppConstants.h"
#include "engine/Log.h"
#include "engine/SafePath.h"

namespace Tintora::Tools::Packager {
namespace {

bool IsControlCharacter(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
}

std::optional<std::string> FolderPath(const std::string& folder, std::string_view address, std::string_view fileName) {
    const std::string problem = ContentAddressProblem(address);
    if (!problem.empty()) {
        Engine::Log::Error("ColoringByNumbersPackager : " + problem);
        return std::nullopt;
    }
    std::string path = folder + "/" + std::string(address) + "/";
    path += fileName;
    return path;
}

}  // namespace

std::string ContentAddressProblem(std::string_view address) {
    std::string shown = "'";
    shown.append(Engine::SafePath::Printable(address)).append("'");
    if (address.empty()) return "the picture address is empty";
    if (std::any_of(address.begin(), address.end(), IsControlCharacter)) {
        return "the picture address " + shown + " holds a control character";
    }
    if (address == "." || address == "..") return "the picture address " + shown + " names no folder of its own";
    if (address.find_first_of("/\\") != std::string_view::npos) {
        return "the picture address " + shown + " holds a path separator";
    }
    return {};
}

std::optional<std::string> SourcePath(std::string_view address, std::string_view fileName) {
    return FolderPath(ContentApp::ContentAppConstants::ContentFolder(), address, fileName);
}

std::optional<std::string> PackedPath(std::string_view address, std::string_view fileName) {
    return FolderPath(ContentApp::ContentAppConstants::PackagedFolder(), address, fileName);
}

}  // namespace Tintora::Tools::Packager
