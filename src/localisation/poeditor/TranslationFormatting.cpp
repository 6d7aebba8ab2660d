/*
 * Wraps each value as a text argument and fills the translation's placeholders with them; the key
 * serves only to name the text in the error log.
 */
#include "localisation/poeditor/TranslationFormatting.h"

#include "engine/Log.h"
#include "engine/text/Format.h"

namespace Tintora::Localisation {

std::string FormatTranslation(std::string_view key, std::string text, const std::vector<std::string>& valuesForInsert) {
    std::vector<Engine::FormatArg> args;
    args.reserve(valuesForInsert.size());
    for (const std::string& value : valuesForInsert) args.push_back(Engine::FormatArg::Text(value));
    std::string formatted;
    // The formatter writes to a separate string, so a failed attempt leaves the text intact for
    // the fallback below.
    if (Engine::TryFormatArgs(formatted, text, args)) return formatted;
    Engine::Log::Error("Localisation: the translation of '" + std::string(key) + "' does not fit its " +
                       std::to_string(valuesForInsert.size()) + " values; shown unformatted: '" + text + "'");
    return text;
}

}  // namespace Tintora::Localisation
