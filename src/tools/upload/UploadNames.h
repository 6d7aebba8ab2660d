#pragma once
// Names that become part of a remote path or an FTP command line (picture addresses, package
// file names, catalogue file names) must each be one plain path segment: not empty, not "." or
// "..", no "/" or "\", no control character (a line break would end the FTP command and start
// another).

#include <string>
#include <string_view>

namespace Tintora::Tools::Upload {

bool IsSafeUploadName(std::string_view name);

// The reason the name is refused, for messages; empty when it is safe.
std::string UploadNameProblem(std::string_view name);

}  // namespace Tintora::Tools::Upload
