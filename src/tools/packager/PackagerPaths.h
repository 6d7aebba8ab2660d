#pragma once
// Source and package paths of a picture address. An address names one folder: it is refused
// (with an error log) when it is empty, ".", "..", holds a '/' or '\', or a control character,
// so that no address can reach outside its folder; packing deletes the package folder first.

#include <optional>
#include <string>
#include <string_view>

namespace Tintora::Tools::Packager {

// The reason an address is refused, for messages; empty when it is valid.
std::string ContentAddressProblem(std::string_view address);

// ContentFolder/<address>/<file name>; nothing (logged) for a refused address.
std::optional<std::string> SourcePath(std::string_view address, std::string_view fileName);
// PackagedFolder/<address>/<file name>; PackedPath(address, "") is the folder itself.
std::optional<std::string> PackedPath(std::string_view address, std::string_view fileName);

}  // namespace Tintora::Tools::Packager
