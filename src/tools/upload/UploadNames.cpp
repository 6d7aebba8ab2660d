/*
 * Checks that a name is a single plain path segment and, for a refused one, builds a message that
 * quotes it in printable form.
 */
#include "tools/upload/UploadNames.h"

#include "engine/io/SafePath.h"

namespace Tintora::Tools::Upload {

bool IsSafeUploadName(std::string_view name) { return Engine::SafePath::IsPlainName(name); }

std::string UploadNameProblem(std::string_view name) {
    if (IsSafeUploadName(name)) return {};
    return "the name '" + Engine::SafePath::Printable(name) +
           "' is not one path segment (empty, \".\", \"..\", a separator or a control character)";
}

}  // namespace Tintora::Tools::Upload
