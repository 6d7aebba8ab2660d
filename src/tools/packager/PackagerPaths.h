#pragma once
// Source and package paths of a picture address. An address names one folder, and follows the
// rule of content-src/README.md: lower-case letters, digits and '_', nothing else. Any other
// address (empty, ".", "..", "x..y", "Upper Case", one with a separator or a control character) is
// refused with an error log, so no address can reach outside its folder; packing deletes the
// package folder first.

#include <optional>
#include <string>
#include <string_view>

namespace Tintora::Tools::Packager {

inline constexpr std::string_view ContentAddressRule = "an address is lower-case letters (a-z), digits and '_'";

// The reason an address is refused, for messages; empty when it is valid.
std::string ContentAddressProblem(std::string_view address);

// ContentFolder/<address>/<file name>; nothing (logged) for a refused address.
std::optional<std::string> SourcePath(std::string_view address, std::string_view fileName);
// PackagedFolder/<address>/<file name>; PackedPath(address, "") is the folder itself.
std::optional<std::string> PackedPath(std::string_view address, std::string_view fileName);

}  // namespace Tintora::Tools::Packager
