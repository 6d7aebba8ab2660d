/*
 * Wraps the values as text arguments in their given order, so the first fills "{0}", and leaves
 * parsing and failure to Engine::TryFormatArgs.
 */
#include "localisation/package/TranslationFormat.h"

#include "engine/text/Format.h"

namespace Tintora::Localisation {

bool TryFormatTranslation(std::string& out, std::string_view text, const std::vector<std::string>& values) {
    std::vector<Engine::FormatArg> args;
    args.reserve(values.size());
    for (const std::string& value : values) args.push_back(Engine::FormatArg::Text(value));
    return Engine::TryFormatArgs(out, text, args);
}

}  // namespace Tintora::Localisation
